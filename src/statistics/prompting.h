#pragma once

#include "statistics/regression.h"

/// The table and the fits for callers that want the user to be told what went wrong. A level that the
/// table lacks is reported once for each half-width that rests on it.
namespace ostralim {

class Prompts;

/// Student's t from the table; for an unknown level a warning, and then 2.
float STUDENTT(Prompts& prompts, float level, int degreesOfFreedom);

/// halfWidths() with its warnings.
HalfWidths halfWidths(Prompts& prompts, std::span<const float> x, std::span<const float> residuals,
                      float level);

/// The linear regression: fitLine() with its boxes. Nothing when the fit failed, whatever the user answered.
std::optional<LineFit> LINEAREREGRESSION(Prompts& prompts, std::span<const float> x, std::span<const float> y,
                                         float level);

/// The multiple linear regression: fitPlane() with its boxes. Nothing when the fit failed, and without a
/// box for too few observations. A plane that lacks only R or F is reported, and returned after OK.
std::optional<PlaneFit> MULTIPLEREGRESSION(Prompts& prompts, const Matrix& observations, float level);

} // namespace ostralim
