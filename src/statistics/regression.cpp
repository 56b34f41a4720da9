#include "statistics/regression.h"

#include "platform/error.h"
#include "platform/numbers.h"
#include "statistics/student.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ostralim {
namespace {

/// The relative rounding error of a stored value.
constexpr double singleNoise = std::numeric_limits<float>::epsilon();

/// What is left of a zero pivot when points that lie in a line were rounded to single precision.
constexpr double collinearNoise = 8 * singleNoise;

/// The F value of a plane that has just as many observations as it needs.
constexpr float exactF = 1e6f;

double studentT(float level, double degreesOfFreedom) {
    return tabledT(level, toInteger(degreesOfFreedom)).value_or(assumedT);
}

// The sums of a line are kept in single precision: results already issued have these last digits.
float sum(std::span<const float> values) {
    float total = 0;
    for (const float value : values)
        total = toSingle(total + value);
    return total;
}

float sumOfProducts(std::span<const float> first, std::span<const float> second) {
    float total = 0;
    for (std::size_t i = 0; i < first.size(); ++i)
        total = toSingle(total + double{first[i]} * second[i]);
    return total;
}

/// The plane through just as many observations as it has unknowns.
std::optional<PlaneFit> exactPlane(Matrix observations) {
    for (auto& row : observations)
        row.insert(row.end() - 1, 1.0); // The factor of the constant.
    const auto solution = GAUSSJORDAN(observations, collinearNoise);
    if (!solution)
        return std::nullopt;

    PlaneFit fit{.constant = toSingle(solution->back()), .R = 1.0f, .F = exactF};
    std::transform(solution->begin(), solution->end() - 1, std::back_inserter(fit.coefficients), toSingle);
    fit.coefficientHalfWidths.resize(fit.coefficients.size());
    fit.residuals.resize(observations.size());
    return fit;
}

/// Constant and coefficients from the standardised normal equations: the correlations of each x with
/// the others and, as the right-hand side, with y.
std::optional<PlaneFit> leastSquaresPlane(const Moments& moments) {
    const auto standardised = GAUSSJORDAN({moments.correlations.begin(), moments.correlations.end() - 1});
    if (!standardised)
        return std::nullopt;

    PlaneFit fit;
    double constant = moments.means.back();
    for (std::size_t j = 0; j < standardised->size(); ++j) {
        const double scale = moments.deviations.back() / moments.deviations[j];
        fit.coefficients.push_back(toSingle(scale * (*standardised)[j]));
        constant -= fit.coefficients[j] * moments.means[j];
    }
    fit.constant = toSingle(constant);
    return fit;
}

/// Adds the residuals and the half-widths.
void addScatter(PlaneFit& fit, const Matrix& observations, const Moments& moments, float level) {
    double squares = 0;
    for (const auto& row : observations) {
        double fitted = fit.constant;
        for (std::size_t j = 0; j < fit.coefficients.size(); ++j)
            fitted += fit.coefficients[j] * row[j];
        const double residual = fit.residuals.emplace_back(toSingle(row.back() - fitted));
        squares += residual * residual;
    }
    const auto n = static_cast<double>(observations.size());
    const auto k = static_cast<double>(moments.means.size());
    const double scatter = studentT(level, n - k) * std::sqrt(squares);
    fit.constantHalfWidth = toSingle(scatter / std::sqrt(n));
    for (std::size_t j = 0; j < fit.coefficients.size(); ++j)
        fit.coefficientHalfWidths.push_back(toSingle(scatter / moments.deviations[j] / std::sqrt(n - 1)));
}

/// Adds R and F, as far as they exist, to a fit that has its residuals.
void addGoodness(PlaneFit& fit, const Moments& moments) {
    const double deviation = moments.deviations.back();
    if (deviation == 0)
        return;
    double explained = 0;
    for (std::size_t j = 0; j < fit.coefficients.size(); ++j)
        explained += fit.coefficients[j] * moments.covariances.back()[j];
    // The rounded coefficients can carry the share just past its ends.
    fit.R = toSingle(std::sqrt(std::clamp(explained / (deviation * deviation), 0.0, 1.0)));

    const auto n = static_cast<double>(fit.residuals.size());
    const auto k = static_cast<double>(moments.means.size());
    if (const double share = double{*fit.R} * *fit.R; share < 1)
        fit.F = toSingle(share * (n - k - 2) / ((1 - share) * (k - 1)));
}

} // namespace

std::optional<LineFit> fitLine(std::span<const float> x, std::span<const float> y, float level) {
    if (y.size() < x.size())
        throw Error(ErrorNumber::Index);
    if (x.empty())
        return std::nullopt;
    if (x.size() == 1)
        return LineFit{.slope = x[0] != 0 ? toSingle(y[0] / x[0]) : 0, .residuals = {0}};

    const auto n = static_cast<double>(x.size());
    const double sumX = sum(x);
    const double sumY = sum(y.first(x.size()));
    const double squares = n * sumOfProducts(x, x);
    const double spread = squares - sumX * sumX;
    if (spread <= 2 * n * singleNoise * squares) // What n roundings can leave of a zero.
        return std::nullopt;

    LineFit fit;
    fit.slope = toSingle((n * sumOfProducts(x, y) - sumX * sumY) / spread);
    fit.intercept = toSingle(sumY / n - sumX * fit.slope / n);
    for (std::size_t i = 0; i < x.size(); ++i)
        fit.residuals.push_back(toSingle(y[i] - (double{fit.slope} * x[i] + fit.intercept)));
    fit.halfWidths = halfWidths(x, fit.residuals, level);
    return fit;
}

HalfWidths halfWidths(std::span<const float> x, std::span<const float> residuals, float level) {
    const auto n = static_cast<double>(x.size());
    if (n < 3)
        return {};
    const double squares = sumOfProducts(x, x);
    if (squares == 0)
        throw Error(ErrorNumber::DivisionByZero);
    const double scatter = studentT(level, n - 2) * std::sqrt(double{sumOfProducts(residuals, residuals)});
    return {.intercept = toSingle(scatter / std::sqrt(n)),
            .slope = toSingle(scatter / std::sqrt(squares) / std::sqrt(n - 1))};
}

std::optional<PlaneFit> fitPlane(const Matrix& observations, float level) {
    const auto moments = KORRELATION(observations);
    if (!moments || observations.size() < moments->means.size())
        return std::nullopt;
    if (observations.size() == moments->means.size())
        return exactPlane(observations);

    auto fit = leastSquaresPlane(*moments);
    if (fit) {
        addScatter(*fit, observations, *moments, level);
        addGoodness(*fit, *moments);
    }
    return fit;
}

} // namespace ostralim
