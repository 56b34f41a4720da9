#pragma once

#include "evaluation/results.h"

namespace ostralim {

/// The way to the shear strength through the unit square: τ/τf over (u - u0)/(uf - u0).
struct NormalisedCurve {
    std::vector<float> x, y;
};

/// The stored curve from its first point to that of the shear strength, with displacement and shear stress
/// only. Failures are thrown.
ShearCurve readCurveToPeak(const Project& project, int id);

/// Repeated shearing is measured by its first maximum. Without a shear strength there are no points.
/// Throws DivisionByZero when the strength is reached without any displacement, and Overflow.
NormalisedCurve normalisedCurve(const ShearCurve& toPeak, const Results& results, TestKind kind);

} // namespace ostralim
