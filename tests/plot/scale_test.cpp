#include "platform/error.h"
#include "platform/numbers.h"
#include "plot/scale.h"
#include "support/printing.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace ostralim {
namespace {

QString listed(const std::vector<float>& values) {
    QStringList texts;
    for (const float value : values)
        texts << formatNumber(value);
    return texts.join(' ');
}

const Axis linear{.EBOMIN = true,
                  .EBOMAX = true,
                  .ELMIN = {0, 1, 2, 5, 10, 20, 50},
                  .ELDIFF = {2, 5, 10, 20, 50},
                  .ELIT = {4, 5, 5, 4, 5},
                  .ELGIT = {1},
                  .ELZL = {2, 5, 5, 4, 5}};

TEST(LinearScale, CoversTheDataWithAnAdmissibleRange) {
    const struct {
        std::vector<float> data;
        const char* numbers;
    } cases[]{
        {{7.2f, 0.3f}, "0 2 4 6 8 10"},
        {{3.2f, 17.5f}, "2 7 12 17 22"},
        {{0, 20}, "0 5 10 15 20"},
        {{-4, -1}, "0 1 2"},
        {{}, "0 1 2"},
        {{0, 1e30f}, "0 10 20 30 40 50"},
    };
    for (const auto& [data, numbers] : cases) {
        const Scale scale = ACHSENSKALA(linear, {-99, 99}, data, Scaling::FromData);
        EXPECT_EQ(listed(scale.numbers), numbers);
        EXPECT_EQ(scale.gridLines, (std::vector{scale.limits.MIN, scale.limits.MAX})) << numbers;
    }
}

TEST(LinearScale, TakesStoredLimitsIntoAccountAsAsked) {
    const std::vector data{3.2f, 17.5f};
    EXPECT_EQ(ACHSENSKALA(linear, {1, 50}, data, Scaling::FromStored).limits, (Limits{1, 51}));
    EXPECT_EQ(ACHSENSKALA(linear, {1, 50}, data, Scaling::LimitsFromStored).limits, (Limits{1, 50}));
    EXPECT_EQ(ACHSENSKALA(linear, {1, 50}, data, Scaling::LimitsFromData).limits, (Limits{2, 20}));

    Axis fixed = linear;
    fixed.EBOMIN = fixed.EBOMAX = false;
    EXPECT_EQ(ACHSENSKALA(fixed, {0.5, 7}, data, Scaling::FromData).limits, (Limits{0.5, 10.5}));
}

TEST(LinearScale, IsNotMisledBySinglePrecision) {
    const Axis axis{.EBOMIN = true,
                    .EBOMAX = true,
                    .ELMIN = {0, 0.3f, 0.6f, 0.7f, 1, 1.2f},
                    .ELDIFF = {0.3f, 0.6f, 1.2f},
                    .ELIT = {10}};
    const auto scaleFor = [&](std::vector<float> data) {
        return ACHSENSKALA(axis, {}, data, Scaling::FromData);
    };
    EXPECT_EQ(listed(scaleFor({0, 0.6f}).ticks), "0 0,06 0,12 0,18 0,24 0,3 0,36 0,42 0,48 0,54 0,6");
    EXPECT_EQ(scaleFor({0.7f, 1}).limits, (Limits{0.7f, 1}));

    const Axis across{.ELMIN = {-0.1f, 0.2f}, .ELDIFF = {0.2f + 0.1f}, .ELIT = {6}};
    EXPECT_EQ(listed(ACHSENSKALA(across, {-0.1f, 0.2f}, {}, Scaling::FromStored).ticks),
              "-0,1 -0,05 0 0,05 0,1 0,15 0,2");
}

TEST(LinearScale, RoundsAGridStepThatDoesNotDivideTheTicks) {
    const Axis axis{.ELMIN = {0, 5}, .ELDIFF = {5}, .ELIT = {5}, .ELGIT = {2}};
    const Scale scale = ACHSENSKALA(axis, {0, 5}, {}, Scaling::FromStored);
    EXPECT_EQ(listed(scale.gridLines), "0 2 4");
    EXPECT_EQ(scale.numbers, scale.gridLines);
}

TEST(LinearScale, RefusesListsThatDoNotFit) {
    for (const std::vector<int>& intervals : {std::vector{4, 5}, std::vector{0}}) {
        Axis axis = linear;
        axis.ELIT = intervals;
        EXPECT_THROW(ACHSENSKALA(axis, {}, std::vector{0.f, 40.f}, Scaling::FromData), Error);
    }
}

TEST(LogarithmicScale, NumbersTheLimitsAndThePowersOfTen) {
    Axis axis{.EBOMIN = true,
              .EBOMAX = true,
              .ESKT = ScaleType::Logarithmic,
              .ELMIN = {0.01f, 0.02f, 0.1f, 0.2f, 0.5f, 1, 3, 10},
              .ELIT = {10},
              .ELGIT = {1}};
    const Scale scale = ACHSENSKALA(axis, {}, std::vector{0.02f, 3.f}, Scaling::FromData);
    EXPECT_EQ(listed(scale.numbers), "0,02 0,1 1 3");
    EXPECT_EQ(listed(scale.ticks),
              "0,02 0,03 0,04 0,05 0,06 0,07 0,08 0,09 0,1 0,2 0,3 0,4 0,5 0,6 0,7 0,8 0,9 1 2 3");

    // Stored limits snap as well, and within one decade no tick lies outside them.
    axis.EBOMIN = axis.EBOMAX = false;
    EXPECT_EQ(listed(ACHSENSKALA(axis, {0.25f, 0.45f}, {}, Scaling::FromStored).ticks), "0,2 0,3 0,4 0,5");
    // A stored limit of 0 has no logarithm: it stands where 1 does, and is numbered so.
    EXPECT_EQ(listed(ACHSENSKALA(axis, {0, 10}, {}, Scaling::FromStored).numbers), "1 10");
}

} // namespace
} // namespace ostralim
