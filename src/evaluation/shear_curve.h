#pragma once

#include "evaluation/sample.h"

#include <span>

/// From raw readings to the shear curve. Stresses are in kN/m², lengths in mm. A result beyond single
/// precision throws Overflow.
namespace ostralim {

/// The first reading whose shear force is above the error bound.
std::optional<std::size_t> startOfShearing(std::span<const Reading> readings, const SetUp& setUp);

/// The readings inside shear phases, renumbered from 0. Displacement and heave count from the first.
struct ShearCurve {
    std::vector<float> displacement, shearStress, normalStress, heave;

    int size() const { return static_cast<int>(displacement.size()); }
};

/// The curve of the readings from the start of shearing on.
ShearCurve shearCurve(std::span<const Reading> readings, const SetUp& setUp,
                      const EvaluationPresets& presets);

/// -1, 0 or 1: whether a force or stress shears backwards, not at all, or forwards.
inline float direction(float shear) {
    return shear > 0 ? 1.0f : shear < 0 ? -1.0f : 0.0f;
}

} // namespace ostralim
