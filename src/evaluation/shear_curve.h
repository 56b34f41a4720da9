#pragma once

#include "evaluation/inputs.h"

#include <span>

/// From raw readings to the shear curve. Stresses are in kN/m², lengths in mm. A result beyond single
/// precision throws Overflow.
namespace ostralim {

/// An area, stress or length below this counts as none.
inline constexpr float negligible = 1e-7f;

/// The area of the shear plane [m²]; 0 for an unknown shape.
float shearArea(const SetUp& setUp);

/// The void ratio as built in; 0 when the densities give none.
float initialVoidRatio(const SetUp& setUp);

/// The degree of saturation as built in [%], from the water content as a ratio and the dry and solid
/// density [g/cm³]. Nothing when a density is not known.
std::optional<float> saturation(float WG, float RHD, float RHS);

/// The sample at one reading.
struct SampleState {
    float normalStress = 0;
    float shearStress = 0;
    float displacement = 0;
    float heave = 0;  ///< The mean change of height; settlement is negative.
    float strain = 0; ///< The vertical strain; compression is positive.
    float voidRatio = 0;
};

/// For a set-up that has a shear area and a height.
SampleState sampleState(const Reading& reading, const SetUp& setUp);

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
