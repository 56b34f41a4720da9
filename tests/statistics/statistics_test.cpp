#include "statistics/dispersion.h"
#include "statistics/prompting.h"
#include "statistics/student.h"
#include "support/scoped_locale.h"
#include "support/scripted_prompts.h"

#include <gmock/gmock.h>

#include <cmath>

namespace ostralim::test {
namespace {

using Values = std::vector<float>;

auto near(const Values& expected) {
    return testing::Pointwise(testing::FloatNear(1e-4f), expected);
}

class Statistics : public testing::Test {
protected:
    static QString divisionByZero(const QString& title) {
        return title + ": FehlerNr.:11\nDivision durch Null";
    }

    const QString unknownLevel = "Student t-Verteilung: unbekanntes Signifikanzniveau!\nAnnahme:  t = 2.00";
    const Matrix scattered{{0, 0, 1}, {1, 0, 2}, {0, 1, 2}, {1, 1, 4}, {2, 0, 4}, {0, 2, 3}};
    ScopedLocale german{"de_DE"};
    ScriptedPrompts prompts;
};

TEST_F(Statistics, StudentTComesFromTheNearestLineOfTheTable) {
    const std::tuple<float, int, float> cases[] = {
        {0.95f, 2, 4.303f},
        {0.95f, 29, 2.045f},
        {0.95f, 34, 2.042f},
        {0.95f, 35, 2.021f},
        {0.95f, 49, 2.021f},
        {0.95f, 50, 2.000f},
        {0.95f, 89, 2.000f},
        {0.95f, 90, 1.980f},
        {0.95f, 179, 1.980f},
        {0.95f, 180, 1.960f},
        {0.95f, 0, 1.960f},
        {0.95f, -5, 1.960f},
        {0.1f, 1, 0.158f},
        {0.5f, 13, 0.694f},
        {0.7f, 60, 1.046f},
        {0.9504f, 3, 3.182f},
        {0.99f, 10, 3.169f},
        {0.995f, 1, 636.619f},
        {0.995f, 200, 3.291f},
        {0.95f, 30, 2.042f},
        {0.95f, 120, 1.980f},
        {0.95f, 1000, 1.960f},
        {0.5f, 1, 1.000f},
        // Lines that are not printed, as a statistics package gives them rounded to three decimals.
        {0.98f, 4, 3.747f},
        {0.6f, 17, 0.863f},
        {0.9f, 7, 1.895f},
        {0.3f, 26, 0.390f},
        {0.8f, 11, 1.363f},
        {0.99f, 24, 2.797f},
        {0.4f, 8, 0.546f},
    };
    for (auto [level, degrees, t] : cases)
        EXPECT_EQ(STUDENTT(prompts, level, degrees), t) << level << ' ' << degrees;
    for (const float level : significanceLevels)
        EXPECT_TRUE(tabledT(level, 1)) << level;
    EXPECT_EQ(prompts.take(), "");

    EXPECT_EQ(STUDENTT(prompts, 0.975f, 3), 2);
    EXPECT_EQ(prompts.take(), unknownLevel);
}

TEST_F(Statistics, FitsALine) {
    struct Case {
        Values x, y, line, residuals; // The line: intercept, slope and their half-widths.
    };
    const Case cases[] = {
        {{0, 1, 2}, {1, 1, 3}, {0.66667f, 1, 5.98967f, 3.28068f}, {0.33333f, -0.66667f, 0.33333f}},
        {{1, 2, 3}, {2, 4, 6}, {0, 2, 0, 0}, {0, 0, 0}},
        {{100, 101, 102}, {50, 51, 52}, {-50, 1, 0, 0}, {0, 0, 0}},
        {{1, 3}, {1, 2}, {0.5f, 0.5f, 0, 0}, {0, 0}},
        {{2}, {3}, {0, 1.5f, 0, 0}, {0}},
        {{0}, {3}, {0, 0, 0, 0}, {0}},
    };
    for (const auto& [x, y, line, residuals] : cases) {
        const LineFit fit = LINEAREREGRESSION(prompts, x, y, 0.95f).value();
        EXPECT_THAT((Values{fit.intercept, fit.slope, fit.halfWidths.intercept, fit.halfWidths.slope}),
                    near(line));
        EXPECT_THAT(fit.residuals, near(residuals));
    }
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(Statistics, EqualAbscissaeGiveNoLine) {
    for (const Values& x : {Values(3, 1), Values(3, 100.1f), Values(2, 0), Values(12, 333.3f)}) {
        Values y(x.size(), 60);
        y.back() = 70;
        EXPECT_FALSE(LINEAREREGRESSION(prompts, x, y, 0.95f)) << x[0];
        EXPECT_EQ(prompts.take(), divisionByZero("Lineare Regression"));
    }
}

TEST_F(Statistics, AnUnknownLevelIsReportedForEachHalfWidthAndCountsAsTwo) {
    const auto line = LINEAREREGRESSION(prompts, Values{0, 1, 2}, Values{1, 1, 3}, 0.975f);
    EXPECT_NEAR(line.value().halfWidths.intercept, 0.94281, 1e-5);
    EXPECT_EQ(prompts.take().count(unknownLevel), 2);

    EXPECT_NEAR(MULTIPLEREGRESSION(prompts, scattered, 0.97f).value().constantHalfWidth, 0.5164, 1e-4);
    EXPECT_EQ(prompts.take().count(unknownLevel), 3);

    EXPECT_TRUE(LINEAREREGRESSION(prompts, Values{1, 3}, Values{1, 2}, 0));
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(Statistics, FitsAPlane) {
    const PlaneFit fit = MULTIPLEREGRESSION(prompts, scattered, 0.95f).value();
    EXPECT_THAT(fit.coefficients, near({1.6f, 1.2f}));
    EXPECT_THAT(fit.coefficientHalfWidths, near({0.34641f * 3.182f, 0.34641f * 3.182f}));
    EXPECT_THAT(fit.residuals, near({0.2f, -0.4f, 0, 0.4f, 0, -0.2f}));
    EXPECT_THAT((Values{fit.constant, fit.constantHalfWidth, fit.R.value(), fit.F.value()}),
                near({0.8f, 0.2582f * 3.182f, 0.97234f, 8.66667f}));

    const PlaneFit exact = MULTIPLEREGRESSION(prompts, {{0, 0, 1}, {1, 0, 3}, {0, 1, 4}}, 0.95f).value();
    EXPECT_THAT(exact.coefficients, near({2, 3}));
    EXPECT_THAT(exact.coefficientHalfWidths, near({0, 0}));
    EXPECT_THAT(exact.residuals, near({0, 0, 0}));
    EXPECT_THAT((Values{exact.constant, exact.R.value(), exact.F.value()}), near({1, 1, 1e6f}));

    // F has the factor n - 5: R² = 18/19 on four observations gives -9, and five give 0.
    EXPECT_NEAR(fitPlane({scattered.begin(), scattered.begin() + 4}, 0.95f).value().F.value(), -9, 1e-4);
    EXPECT_EQ(fitPlane({scattered.begin(), scattered.begin() + 5}, 0.95f).value().F, 0);
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(Statistics, APlaneWithoutScatterHasNoF) {
    const Matrix perfect{{0, 0, 1}, {1, 0, 3}, {0, 1, 4}, {1, 1, 6}, {2, 1, 8}, {2, 2, 11}};
    const PlaneFit fit = MULTIPLEREGRESSION(prompts, perfect, 0.95f).value();
    EXPECT_THAT(fit.coefficients, near({2, 3}));
    EXPECT_EQ(fit.R, 1);
    EXPECT_FALSE(fit.F);
    EXPECT_EQ(prompts.take(), divisionByZero("Multiple lineare Regression"));

    const PlaneFit level = fitPlane({{0, 0, 0.1}, {1, 0, 0.1}, {0, 1, 0.1}, {2, 3, 0.1}}, 0.95f).value();
    EXPECT_THAT((Values{level.constant, level.coefficients[0], level.coefficients[1]}), near({0.1f, 0, 0}));
    EXPECT_FALSE(level.R);
}

TEST_F(Statistics, DependentVariablesGiveNoPlane) {
    const std::pair<Matrix, QString> cases[] = {
        {{{0, 0, 1}, {1, 0, 3}}, ""},
        {{{0.1f, 0.7f, 1}, {0.2f, 1.0f, 3}, {0.3f, 1.3f, 4}}, divisionByZero("Gauß-Jordan")},
        {{{0.1f, 0.7f, 1}, {0.2f, 1.0f, 3}, {0.3f, 1.3f, 4}, {0.7f, 2.5f, 2}}, divisionByZero("Gauß-Jordan")},
        {{{100.1, 1, 1}, {100.1, 2, 3}, {100.1, 4, 4}, {100.1, 5, 2}}, divisionByZero("Korrelation")},
    };
    for (const auto& [observations, box] : cases) {
        EXPECT_FALSE(MULTIPLEREGRESSION(prompts, observations, 0.95f));
        EXPECT_EQ(prompts.take(), box);
    }
}

TEST_F(Statistics, MomentsAndElimination) {
    const Moments moments = KORRELATION({{1, 2}, {3, 5}}).value();
    EXPECT_EQ(moments.means, (std::vector{2.0, 3.5}));
    EXPECT_EQ(moments.covariances, (Matrix{{2, 3}, {3, 4.5}}));
    EXPECT_DOUBLE_EQ(moments.correlations[0][1], 1);
    EXPECT_FALSE(KORRELATION({{1, 2}}));

    EXPECT_EQ(GAUSSJORDAN({{0, 1, 2}, {1, 1, 3}}), (std::vector{1.0, 2.0}));
    EXPECT_FALSE(GAUSSJORDAN({{1, 1, 1}, {2, 2, 2}}));
    EXPECT_EQ(GAUSSJORDAN({{4, 2}}), (std::vector{0.5}));
}

TEST_F(Statistics, DispersionAndLogarithm) {
    const std::pair<Values, Values> cases[] = {
        {{2, 4, 4, 4, 5, 5, 7, 9}, {5, 2.13809f, 0.42762f}},
        {{1, 2, 3}, {2, 1, 0.5f}},
        {{5, 5, 5}, {5, 0, 0}},
        {{4}, {4, 0, 0}},
        {{-1, 1}, {0, 1.41421f, 0}},
        {{1000.1f, 1000.2f, 1000.3f}, {1000.2f, 0, 0}},
    };
    for (const auto& [values, expected] : cases) {
        const auto [mean, deviation, variation] = STREUUNG(values);
        EXPECT_THAT((Values{mean, deviation, variation}), near(expected));
    }
    for (auto [x, logarithm] : {std::pair{1000.0f, 3.0f}, {0.01f, -2}, {0, 0}, {-3, 0}, {NAN, 0}})
        EXPECT_EQ(LOG10(x), logarithm) << x;
}

} // namespace
} // namespace ostralim::test
