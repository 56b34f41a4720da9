#pragma once

#include "statistics/matrix.h"

#include <span>

/// Least-squares fits that show no box: a fit that cannot be made is an empty result, and a level that
/// the t table lacks counts as t = 2. They throw Overflow for values beyond single precision.
///
/// The half-widths and F are this program's own measures, not the textbook's (docs/evaluation.md).
namespace ostralim {

struct HalfWidths {
    float intercept = 0;
    float slope = 0;
};

/// The line y = intercept + slope * x.
struct LineFit {
    float intercept = 0;
    float slope = 0;
    HalfWidths halfWidths;
    std::vector<float> residuals; ///< Observed minus fitted.
};

/// The line through pairs of x and y; one point is joined to the origin. Nothing without points, and
/// when the x values are equal or so close that the slope would be rounding noise.
std::optional<LineFit> fitLine(std::span<const float> x, std::span<const float> y, float level);

/// The half-widths of any line, fitted or not, from its residuals at x; 0 for fewer than three points.
/// Throws DivisionByZero when every x is 0.
HalfWidths halfWidths(std::span<const float> x, std::span<const float> residuals, float level);

/// The plane y = constant + coefficients[0] * x0 + coefficients[1] * x1 + ...
struct PlaneFit {
    float constant = 0;
    std::vector<float> coefficients;
    float constantHalfWidth = 0;
    std::vector<float> coefficientHalfWidths;
    std::vector<float> residuals; ///< Observed minus fitted.
    std::optional<float> R;       ///< The multiple correlation coefficient; none when y does not vary.
    std::optional<float> F;       ///< The F value; none without R, and for a perfect least-squares fit.
};

/// The plane through observations {x0, x1, ..., y}. Nothing for fewer observations than columns, and when
/// an x does not vary or follows from the others.
std::optional<PlaneFit> fitPlane(const Matrix& observations, float level);

} // namespace ostralim
