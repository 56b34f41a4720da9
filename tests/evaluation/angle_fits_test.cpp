#include "evaluation/angle_fits.h"

#include <gtest/gtest.h>

namespace ostralim {
namespace {

constexpr FitPresets presets{.SIB = 100, .EB = 0.5f, .AL = 0.95f};

/// The expected values are from numpy's least squares and scipy's t. The third test has no angle.
const std::vector<MeasuredAngle> sand{{50, 0.55f, 41.5f},  {100, 0.70f, 34.2f}, {0, 0.6f, 0},
                                      {200, 0.58f, 37.9f}, {400, 0.66f, 33.0f}, {150, 0.62f, 36.1f}};

void expectCoefficient(const Coefficient& found, double value, double halfWidth) {
    EXPECT_NEAR(found.value, value, 1e-3);
    EXPECT_NEAR(found.halfWidth.value(), halfWidth, 5e-3);
}

TEST(AngleFits, ThePlaneAgreesWithAnIndependentFit) {
    const AngleFit fit = fitAnglePlane(sand, presets);
    ASSERT_TRUE(fit.found());
    expectCoefficient(fit.A, 42.7166, 0.8834);
    expectCoefficient(fit.B, -59.2758, 23.5069);
    expectCoefficient(fit.C, -4.1917, 2.9328);
    EXPECT_NEAR(fit.R.value(), 0.99764, 1e-5);

    EXPECT_EQ(fit.pointOf(2), nullptr);
    const AnglePoint& last = *fit.pointOf(5);
    EXPECT_FLOAT_EQ(last.x, 1.5f);
    EXPECT_FLOAT_EQ(last.y, 1.24f);
    EXPECT_NEAR(last.residual.value(), -0.3408, 1e-3);
    EXPECT_NEAR(last.fitted().value(), 36.4408, 1e-3);
}

TEST(AngleFits, TheLineAgreesWithAnIndependentFit) {
    const AngleFit fit = fitAngleLine(sand, presets);
    ASSERT_TRUE(fit.found());
    expectCoefficient(fit.A, 37.6696, 6.4838);
    expectCoefficient(fit.C, -7.2583, 9.5622);
    EXPECT_NEAR(fit.pointOf(1)->residual.value(), -3.4696, 1e-3);
}

TEST(AngleFits, AnExactFitClaimsNoHalfWidths) {
    const AngleFit line = fitAngleLine({sand[0], sand[1]}, presets);
    const AngleFit plane = fitAnglePlane({sand[0], sand[1], sand[3]}, presets);
    EXPECT_NEAR(line.A.value, 34.2, 1e-4);
    EXPECT_TRUE(plane.found());
    EXPECT_FALSE(line.C.halfWidth || plane.B.halfWidth || plane.R);
}

TEST(AngleFits, SayWhatIsMissingAndKeepThePoints) {
    using enum FitObstacle;
    const struct {
        std::vector<MeasuredAngle> tests;
        FitObstacle line, plane;
        std::size_t planePoints;
    } cases[] = {
        {{sand[0], sand[2]}, TooFewTests, TooFewTests, 1},
        {{sand[0], sand[1], {200, 0, 35}}, None, TooFewTests, 2},
        {{{100, 0.5f, 40}, {100.02f, 0.6f, 37}, {100, 0.7f, 33}}, OneStress, OneStress, 3},
        {{{50, 0.6f, 40}, {100, 0.6001f, 37}, {400, 0.6f, 33}}, None, OneVoidRatio, 3},
        {{{50, 0.8f, 40}, {100, 0.4f, 37}, {200, 0.2f, 33}, {50, 0.8f, 39}}, None, PointsInLine, 4},
    };
    for (int number = 0; const auto& expected : cases) {
        SCOPED_TRACE(number++);
        EXPECT_EQ(fitAngleLine(expected.tests, presets).obstacle, expected.line);
        const AngleFit plane = fitAnglePlane(expected.tests, presets);
        EXPECT_EQ(plane.obstacle, expected.plane);
        EXPECT_EQ(plane.points.size(), expected.planePoints);
    }
}

} // namespace
} // namespace ostralim
