#include "plot3d/space_scale.h"

#include "platform/error.h"

#include <algorithm>

namespace ostralim {
namespace {

/// The limits, or when they leave no range, the interval of the list that is nearest to the lower one.
Limits withRange(Limits limits, const std::vector<float>& list) {
    if (limits.MAX > limits.MIN)
        return limits;
    if (list.size() < 2)
        throw Error(ErrorNumber::Index);
    const auto upper = std::upper_bound(list.begin() + 1, list.end() - 1, limits.MIN);
    return {*(upper - 1), *upper};
}

} // namespace

Axis defaultSpaceAxis() {
    return {.ELMIN = {0, 1, 2, 5, 10, 20, 50, 100},
            .ELDIFF = {1, 2, 5, 10, 20, 50, 100},
            .ELIT = {2, 2, 5, 10, 10, 10, 10},
            .ELGIT = {1},
            .ESKZ = "##0"};
}

Scale spaceScale(const Axis& axis, Limits stored, std::span<const float> data, Scaling NR) {
    if (!axis.isLogarithmic()) {
        Scale scale = ACHSENSKALA(axis, stored, data, NR);
        scale.limits = withRange(scale.limits, axis.ELMIN);
        return scale;
    }
    const Limits limits = withRange(snappedLimits(axis, stored, data, NR), axis.ELMIN);
    const std::vector ends{limits.MIN, limits.MAX};
    Scale scale{.limits = limits, .gridLines = ends, .numbers = ends, .GIT = 1, .ZL = 1};
    std::ranges::copy_if(axis.ELMIN, std::back_inserter(scale.ticks),
                         [&](float entry) { return entry >= limits.MIN && entry <= limits.MAX; });
    return scale;
}

} // namespace ostralim
