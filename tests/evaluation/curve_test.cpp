#include "evaluation/characteristic_points.h"
#include "support/scripted_prompts.h"

#include <gmock/gmock.h>

#include <numeric>

namespace ostralim::test {
namespace {

using Values = std::vector<float>;
using Numbers = std::vector<int>;

auto near(const Values& expected) {
    return testing::Pointwise(testing::FloatNear(1e-4f), expected);
}

/// A curve with a point at every millimetre.
ShearCurve curveOf(const Values& series) {
    Values displacement(series.size());
    std::iota(displacement.begin(), displacement.end(), 0.0f);
    return {.displacement = displacement, .shearStress = series, .heave = series};
}

Numbers numbersOf(const CharacteristicPoints& points) {
    Numbers numbers;
    for (const auto& point : points)
        numbers.push_back(point.IPKT);
    return numbers;
}

TEST(SampleState, FollowsFromTheReadingAndTheSetUp) {
    const ostralim::SetUp round{.PF = SampleShape::Circle,
                                .DP = 50,
                                .HP = 20,
                                .RHS = 2.65f,
                                .RHD = 1.6f,
                                .ZN = 0.1f,
                                .FN = 0.001f,
                                .FT = 0.002f,
                                .FW = 2,
                                .FU = 0.01f};
    const SampleState state = sampleState({.NU = 100, .TU = -25, .WU1 = 0.2f, .WU3 = 0.3f, .UU = 150}, round);
    EXPECT_THAT((Values{state.normalStress, state.shearStress, state.displacement, state.heave, state.strain,
                        state.voidRatio}),
                near({101.85917f, -25.46479f, 1.5f, 0.5f, -0.025f, 0.69766f}));
    EXPECT_FLOAT_EQ(sampleState({.WU1 = 0, .WU4 = 0.3f}, round).heave, 0.3f) << "gauge 1 counts at 0";
}

TEST(ShearCurve, DropsTheReversalsAndTakesOutThePlay) {
    std::vector<Reading> readings;
    for (auto [force, displacement] :
         {std::pair{5.f, 1.f}, {2, 3}, {1, 3.5f}, {-1, 3}, {-2, 2}, {-6, 0}, {0, 0.5f}, {4, 2.5f}})
        readings.push_back({.TU = force, .WU1 = displacement, .UU = displacement});
    const ostralim::SetUp setUp{
        .PF = SampleShape::Square, .DP = 1000, .HP = 20, .FT = 1, .FW = 1, .FU = 1, .FST = 2};

    const ShearCurve unrolled =
        shearCurve(readings, setUp, {.UTYP = DisplacementView::Unrolled, .DEU = 0.1f});
    EXPECT_THAT(unrolled.shearStress, near({5, 2, -2, -6, 4}));
    EXPECT_THAT(unrolled.heave, near({0, 2, 1, -1, 1.5f}));
    EXPECT_THAT(unrolled.displacement, near({0, 2, 2.9f, 4.9f, 6.8f}));
    EXPECT_THAT(shearCurve(readings, setUp, {.UTYP = DisplacementView::Hysteresis, .DEU = 0.1f}).displacement,
                near({0, 2, 1.1f, -0.9f, 1}));
}

TEST(StrengthPoints, FollowTheCriteriaAndFallBackOnTheLaterOnes) {
    using Peak = PeakCriterion;
    using Residual = ResidualCriterion;
    const Values peaked{10, 40, 60, 70, 65, 55, 50, 50};
    const Values rising{10, 40, 60, 70, 75, 77, 78, 79};
    struct Case {
        Values stresses;
        EvaluationPresets presets;
        int peak, residual;
    };
    const Case cases[] = {
        {peaked, {.N = 1, .CF = Peak::Maximum, .CR = Residual::LastValue}, 2, 7},
        {peaked, {.N = 2, .CF = Peak::Maximum, .CR = Residual::LastValue}, 3, 7},
        {peaked, {.N = 1, .CF = Peak::Slope, .KF = 15, .CR = Residual::Slope, .KR = -7}, 1, 3},
        {peaked, {.N = 1, .CF = Peak::Displacement, .UF = 5, .CR = Residual::Displacement, .UR = 6}, 4, 5},
        {peaked, {.N = 1, .CF = Peak::LastValue, .CR = Residual::Slope, .KR = 1}, 7, 7},
        {peaked, {.N = 1, .CF = Peak::Maximum, .CR = Residual::Slope, .KR = -20, .UR = 6}, 2, 5},
        {peaked, {.N = 1, .CF = Peak::Maximum, .CR = Residual::Slope, .KR = -20, .UR = 10}, 2, 7},
        {rising, {.N = 1, .CF = Peak::Maximum, .KF = 3, .UF = 2, .CR = Residual::LastValue}, 3, 7},
        {rising, {.N = 1, .CF = Peak::Maximum, .KF = 0.05f, .UF = 2, .CR = Residual::LastValue}, 1, 7},
        {rising, {.N = 1, .CF = Peak::Maximum, .KF = 0.05f, .UF = 9, .CR = Residual::LastValue}, 7, 7},
        // A peak at point 0, where the search for the residual strength has no slope before it.
        {{70, 60, 59, 40}, {.N = 1, .CF = Peak::Maximum, .CR = Residual::Slope, .KR = -5}, 0, 1},
    };
    for (const Case& each : cases)
        EXPECT_EQ(numbersOf(strengthPoints(curveOf(each.stresses), each.presets)),
                  (Numbers{each.peak, each.residual, 0}))
            << "case " << &each - cases;
}

TEST(DilatancyPoints, MarkContractionTurnAndDilation) {
    const std::tuple<Values, int, Numbers> cases[] = {
        {{0, -1, -4, -5, -4, -1, -2, -1}, 1, {1, 3, 4}}, // Of two turns the first.
        {{0, -4, -7, -9, -10}, 1, {0, 0, 3}},            // No turn.
        {{0, -1, -5, 3}, 2, {1, 1, 2}},                  // Too short to be searched.
    };
    for (const auto& [heave, N, numbers] : cases)
        EXPECT_EQ(numbersOf(dilatancyPoints(curveOf(heave), N)), numbers);
}

TEST(StrokeMaxima, LieInTheFirstTwoStrokesAndTheTwoBeforeTheLast) {
    const std::pair<Values, Numbers> cases[] = {
        {{40, 80, 80, -50, -75, 60, 0, -55, -55, -20, 0, 52, 30, -99, 0}, {1, 4, 8, 11, 0}},
        {{40, 0, 80, -50, -75}, {2, 3, 0, 2, 0}},
        {{-10, -20, 30, 40}, {0, 1, 0, 1, 0}},
    };
    for (const auto& [stresses, numbers] : cases)
        EXPECT_EQ(numbersOf(strokeMaxima(curveOf(stresses))), numbers);
    EXPECT_EQ(strokeMaxima(curveOf({-10, -20, 30, 40}))[point::FirstPeak].YP, 0) << "not found";
}

TEST(Derivative, IsFormedAsFarAsThePointsGo) {
    const Values x{0, 1, 2, 3, 4}, y{0, 1, 4, 9, 16};
    struct Case {
        int order, distance;
        Derivative expected;
        QString box;
    };
    const Case cases[] = {
        {1, 1, {{0.5, 1.5, 2.5, 3.5}, {1, 3, 5, 7}, 1}},
        {2, 1, {{1, 2, 3}, {2, 2, 2}, 2}},
        {1, 2, {{1, 2, 3}, {2, 4, 6}, 1}},
        {5, 1, {{2}, {0}, 4}, "Ableitungen: Bei Punktabstand 1 ist die höchste Ableitung 4-ter Ordnung."},
        {1, 5, {x, y, 0}, "Ableitungen: Bei Punktabstand 5 ist die höchste Ableitung 0-ter Ordnung."},
        {0, 1, {{0.5, 1.5, 2.5, 3.5}, {0.5, 2.5, 6.5, 12.5}, 0}},
        {0, 0, {x, y, 0}},
        {0, 5, {x, y, 0}, "Ableitungen: Max. Punktabstand überschritten: 5 > 4"},
        {-1, 1, {x, y, -1}},
    };
    ScriptedPrompts prompts;
    for (const auto& [order, distance, expected, box] : cases) {
        const Derivative view = derivedView(prompts, x, y, order, distance).value();
        EXPECT_EQ(std::tie(view.x, view.y, view.order), std::tie(expected.x, expected.y, expected.order));
        EXPECT_EQ(prompts.take(), box);
    }
    for (auto [order, distance] : {std::pair{0, -1}, {1, -1}, {1, 0}}) {
        EXPECT_FALSE(derivedView(prompts, x, y, order, distance));
        EXPECT_THAT(prompts.take().toStdString(), testing::StartsWith("Ableitungen: Unzulässig"));
    }
    EXPECT_EQ(ABLEITUNGEN(Values{0, 5e-8f, 5e-8f}, Values{0, -1, -1}, 1, 1).y, (Values{1e6f, 1e6f}));
}

} // namespace
} // namespace ostralim::test
