#include "plot3d/space_scale.h"

#include <gtest/gtest.h>

namespace ostralim {
namespace {

Axis followingTheData(ScaleType type) {
    Axis axis = defaultSpaceAxis();
    axis.EBOMIN = axis.EBOMAX = true;
    axis.ESKT = type;
    if (type == ScaleType::Logarithmic) {
        // 0.08, 0.09, 0.1, 0.2, ..., 0.9, 1, 2, ..., 10, 20, ..., 100
        axis.ELMIN = {0.08f, 0.09f};
        for (const float decade : {0.1f, 1.f, 10.f})
            for (int multiple = 1; multiple < 10; ++multiple)
                axis.ELMIN.push_back(decade * multiple);
        axis.ELMIN.push_back(100);
    }
    return axis;
}

TEST(SpaceScale, SnapsToTheListsAndAlwaysLeavesARange) {
    using enum ScaleType;
    const struct {
        ScaleType type;
        std::vector<float> data;
        Limits limits;
        std::size_t intervals;
    } cases[] = {
        {Linear, {3.2f, 17.5f}, {2, 22}, 10},
        {Linear, {3.2f, 3.2f}, {2, 7}, 5},
        {Linear, {5, 5}, {5, 6}, 2},
        {Linear, {-4, -1}, {0, 1}, 2},
        {Linear, {0, 250}, {0, 100}, 10},
        {Logarithmic, {0.35f, 4.2f}, {0.3f, 5}, 11},
        {Logarithmic, {0.3f, 400}, {0.3f, 100}, 25},
        {Logarithmic, {2, 2}, {2, 3}, 1},
        {Logarithmic, {100, 100}, {90, 100}, 1},
        {Logarithmic, {200, 400}, {90, 100}, 1},
        {Logarithmic, {0.01f, 0.02f}, {0.08f, 0.09f}, 1},
    };
    for (const auto& [type, data, limits, intervals] : cases) {
        SCOPED_TRACE(testing::PrintToString(data));
        const Scale scale = spaceScale(followingTheData(type), {}, data, Scaling::FromData);
        EXPECT_EQ(scale.limits, limits);
        EXPECT_EQ(scale.ticks.size(), intervals + 1);
    }
    const std::vector onAnEntry{5.f, 5.f};
    EXPECT_EQ(spaceScale(followingTheData(Linear), {}, onAnEntry, Scaling::LimitsFromData).limits,
              (Limits{5, 10}));
}

} // namespace
} // namespace ostralim
