#pragma once

#include "evaluation/results.h"

namespace ostralim {

/// The way to the shear strength through the unit square: τ/τf over (u - u0)/(uf - u0).
struct NormalisedCurve {
    std::vector<float> x, y;
};

/// Repeated shearing is measured by its first maximum. Without a shear strength there are no points.
/// Throws DivisionByZero when the strength is reached without any displacement, and Overflow.
NormalisedCurve normalisedCurve(const ShearCurve& toPeak, const Results& results, TestKind kind);

} // namespace ostralim
