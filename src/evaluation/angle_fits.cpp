#include "evaluation/angle_fits.h"

#include "platform/numbers.h"
#include "statistics/dispersion.h"
#include "statistics/regression.h"

#include <algorithm>

namespace ostralim {
namespace {

constexpr std::size_t pointsOfALine = 2;
constexpr std::size_t pointsOfAPlane = 3;

/// Stresses or void ratios within this share of each other are the same one. A slope over so short a
/// base would be nothing but the noise of the readings, magnified.
constexpr float sameValue = 0.001f;

std::vector<AnglePoint> normalised(const std::vector<MeasuredAngle>& tests, const FitPresets& presets) {
    std::vector<AnglePoint> points;
    for (int number = 0; const auto& [stress, voidRatio, angle] : tests) {
        if (stress > 0 && angle > 0) {
            const float y = voidRatio > 0 ? toSingle(voidRatio / presets.EB) : 0;
            points.push_back({.test = number, .x = toSingle(stress / presets.SIB), .y = y, .angle = angle});
        }
        ++number;
    }
    return points;
}

bool varies(const std::vector<AnglePoint>& points, float AnglePoint::*coordinate) {
    const auto [least, greatest] = std::ranges::minmax(points, {}, coordinate);
    return greatest.*coordinate > least.*coordinate * (1 + sameValue);
}

AngleFit hindered(AngleFit fit, FitObstacle obstacle) {
    fit.obstacle = obstacle;
    return fit;
}

Coefficient coefficient(float value, float halfWidth, bool hasScatter) {
    return {value, hasScatter ? std::optional(halfWidth) : std::nullopt};
}

void noteResiduals(AngleFit& fit, const std::vector<float>& residuals) {
    for (std::size_t i = 0; i < residuals.size(); ++i)
        fit.points[i].residual = residuals[i];
}

} // namespace

const AnglePoint* AngleFit::pointOf(int test) const {
    const auto point = std::ranges::find(points, test, &AnglePoint::test);
    return point == points.end() ? nullptr : &*point;
}

AngleFit fitAngleLine(const std::vector<MeasuredAngle>& tests, const FitPresets& presets) {
    AngleFit fit{.points = normalised(tests, presets)};
    if (fit.points.size() < pointsOfALine)
        return hindered(fit, FitObstacle::TooFewTests);

    std::vector<float> logarithms, angles;
    for (const AnglePoint& point : fit.points) {
        logarithms.push_back(LOG10(point.x));
        angles.push_back(point.angle);
    }
    const auto line = fitLine(logarithms, angles, presets.AL);
    if (!line || !varies(fit.points, &AnglePoint::x))
        return hindered(fit, FitObstacle::OneStress);

    const bool hasScatter = fit.points.size() > pointsOfALine;
    fit.A = coefficient(line->intercept, line->halfWidths.intercept, hasScatter);
    fit.C = coefficient(line->slope, line->halfWidths.slope, hasScatter);
    noteResiduals(fit, line->residuals);
    return fit;
}

AngleFit fitAnglePlane(const std::vector<MeasuredAngle>& tests, const FitPresets& presets) {
    AngleFit fit{.points = normalised(tests, presets)};
    std::erase_if(fit.points, [](const AnglePoint& point) { return point.y == 0; });
    if (fit.points.size() < pointsOfAPlane)
        return hindered(fit, FitObstacle::TooFewTests);
    if (!varies(fit.points, &AnglePoint::x))
        return hindered(fit, FitObstacle::OneStress);
    if (!varies(fit.points, &AnglePoint::y))
        return hindered(fit, FitObstacle::OneVoidRatio);

    Matrix observations;
    for (const AnglePoint& point : fit.points)
        observations.push_back({LOG10(point.y), LOG10(point.x), point.angle});
    const auto plane = fitPlane(observations, presets.AL);
    if (!plane)
        return hindered(fit, FitObstacle::PointsInLine);

    const bool hasScatter = fit.points.size() > pointsOfAPlane;
    fit.A = coefficient(plane->constant, plane->constantHalfWidth, hasScatter);
    fit.B = coefficient(plane->coefficients[0], plane->coefficientHalfWidths[0], hasScatter);
    fit.C = coefficient(plane->coefficients[1], plane->coefficientHalfWidths[1], hasScatter);
    if (hasScatter)
        fit.R = plane->R;
    noteResiduals(fit, plane->residuals);
    return fit;
}

} // namespace ostralim
