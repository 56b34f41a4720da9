#pragma once

#include <optional>
#include <vector>

/// How the friction and dilatancy angles of a series depend on normal stress and void ratio:
///
///     angle = A + B lg y + C lg x,   x = stress / SIB,   y = void ratio / EB
///
/// A series that allows no fit is common, so that is a result here and no failure.
namespace ostralim {

/// An angle of one test in degrees, with the normal stress in kN/m² at which it was found.
struct MeasuredAngle {
    float stress = 0;
    float voidRatio = 0;
    float angle = 0;
};

/// The presets of the series that the fits use.
struct FitPresets {
    float SIB = 1; ///< The reference stress in kN/m², above 0.
    float EB = 1;  ///< The reference void ratio, above 0.
    float AL = 0;  ///< The level of the half-widths.
};

/// Why there is no fit.
enum class FitObstacle {
    None,
    TooFewTests,
    OneStress,
    OneVoidRatio,
    /// The void ratio follows from the stress, so their effects cannot be told apart.
    PointsInLine,
};

/// A test that has an angle, and a place on the logarithmic axes.
struct AnglePoint {
    int test = 0; ///< Its number in the series, from 0.
    float x = 0;
    float y = 0; ///< 0 for a test without a void ratio, which only a line takes.
    float angle = 0;
    std::optional<float> residual; ///< Observed minus fitted.

    std::optional<float> fitted() const { return residual ? std::optional(angle - *residual) : std::nullopt; }
};

struct Coefficient {
    float value = 0;
    /// None when the fit has only as many points as it needs, which say nothing of their scatter.
    std::optional<float> halfWidth;
};

struct AngleFit {
    std::vector<AnglePoint> points;
    FitObstacle obstacle = FitObstacle::None;
    Coefficient A, B, C;    ///< In degrees. All 0 with an obstacle.
    std::optional<float> R; ///< The multiple correlation coefficient of a plane with scatter.

    bool found() const { return obstacle == FitObstacle::None; }
    /// The point of a test; null when it takes no part.
    const AnglePoint* pointOf(int test) const;
};

/// The line over lg x, with B = 0, through the tests whose stress and angle are above 0.
AngleFit fitAngleLine(const std::vector<MeasuredAngle>& tests, const FitPresets& presets);

/// The plane through the tests whose stress, void ratio and angle are above 0.
AngleFit fitAnglePlane(const std::vector<MeasuredAngle>& tests, const FitPresets& presets);

} // namespace ostralim
