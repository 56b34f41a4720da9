#include "plot/scale.h"

#include "platform/error.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace ostralim {
namespace {

/// The last entry not above the value; the value itself outside the list.
float snappedDown(float value, const std::vector<float>& list) {
    const auto above = std::ranges::upper_bound(list, value);
    return above == list.begin() || above == list.end() ? value : *(above - 1);
}

/// The first entry not below the value; the value itself outside the list.
float snappedUp(float value, const std::vector<float>& list) {
    const auto entry = std::ranges::lower_bound(list, value);
    return entry == list.begin() || entry == list.end() ? value : *entry;
}

int countFor(const std::vector<int>& counts, std::size_t range) {
    if (counts.size() != 1 && range >= counts.size())
        throw Error(ErrorNumber::Index);
    return counts[counts.size() == 1 ? 0 : range];
}

/// A scale with the grid and number counts of a range, but no divisions yet.
Scale undivided(const Axis& axis, Limits limits, std::size_t range) {
    return {.limits = limits,
            .GIT = countFor(axis.ELGIT, range),
            .ZL = countFor(axis.ELZL.empty() ? axis.ELGIT : axis.ELZL, range)};
}

/// The ticks that part an axis into about that many intervals, beginning with the first.
std::vector<float> spreadOver(const std::vector<float>& ticks, int intervals) {
    std::vector<float> chosen;
    const int last = static_cast<int>(ticks.size()) - 1;
    for (int i = 0, next = 0; i <= last && intervals != 0; ++i) {
        if (i == next) {
            chosen.push_back(ticks[i]);
            next = toInteger(i + static_cast<double>(last) / intervals);
        }
    }
    return chosen;
}

Scale linearScale(const Axis& axis, Limits limits, Scaling NR) {
    if (axis.ELDIFF.empty())
        throw Error(ErrorNumber::Index);
    // The difference of two single-precision limits is off by this much, which must not cost a larger range.
    const double noise = 2e-7 * std::max(std::abs(limits.MIN), std::abs(limits.MAX));
    const double needed = static_cast<double>(limits.MAX) - limits.MIN;
    const auto entry = std::lower_bound(axis.ELDIFF.begin(), axis.ELDIFF.end() - 1, needed - noise);
    const std::size_t index = entry - axis.ELDIFF.begin();
    const double range = *entry;
    const int intervals = countFor(axis.ELIT, index);
    if (intervals <= 0 || !(range > 0))
        throw Error(ErrorNumber::DivisionByZero);

    // Six digits of the range drop the noise that would label 0.06 as 0.05999997, and 0 as 2E-09.
    const int decimals = 5 - toInteger(std::floor(std::log10(range)));
    Scale scale = undivided(axis, limits, index);
    scale.ticks = {limits.MIN};
    for (int i = 1; i <= intervals; ++i)
        scale.ticks.push_back(toSingle(roundTo(limits.MIN + range * i / intervals, decimals)));
    if (std::abs(needed - range) <= noise)
        scale.ticks.back() = limits.MAX;
    if (!onlyFindsLimits(NR))
        scale.limits.MAX = scale.ticks.back();
    scale.gridLines = spreadOver(scale.ticks, scale.GIT);
    scale.numbers = spreadOver(scale.ticks, scale.ZL);
    return scale;
}

/// A limit without a logarithm stands where 1 does, and is numbered as 1.
float standing(float limit) {
    return limit > 0 ? limit : 1;
}

/// The limits, and between them the powers of ten (count 1) or their multiples as well (count 10).
std::vector<float> decades(Limits limits, int count) {
    constexpr int largestExponent = 10;
    if (count != 1 && count != 10)
        return {};
    std::vector<float> values{standing(limits.MIN)};
    for (int exponent = -largestExponent; exponent <= largestExponent; ++exponent) {
        for (int multiple = 1; multiple <= (count == 1 ? 1 : 9); ++multiple) {
            const auto value = static_cast<float>(multiple * std::pow(10.0, exponent));
            if (value > values.front() && value < limits.MAX)
                values.push_back(value);
        }
    }
    values.push_back(standing(limits.MAX));
    return values;
}

Scale logarithmicScale(const Axis& axis, Limits limits) {
    Scale scale = undivided(axis, limits, 0);
    const int IT = countFor(axis.ELIT, 0);
    scale.ticks = IT == 0 ? std::vector{standing(limits.MIN)} : decades(limits, IT);
    if (scale.GIT <= IT)
        scale.gridLines = decades(limits, scale.GIT);
    if (scale.ZL == scale.GIT)
        scale.numbers = scale.gridLines;
    return scale;
}

} // namespace

Limits snappedLimits(const Axis& axis, Limits stored, std::span<const float> data, Scaling NR) {
    if (axis.ELMIN.empty())
        throw Error(ErrorNumber::Index);
    auto [lowest, highest] = data.empty() ? std::ranges::minmax_result<float>{} : std::ranges::minmax(data);
    if (NR != Scaling::FromData && NR != Scaling::LimitsFromData) {
        lowest = std::min(lowest, stored.MIN);
        highest = std::max(highest, stored.MAX);
    }

    Limits limits{axis.EBOMIN ? std::max(lowest, axis.ELMIN.front()) : stored.MIN,
                  axis.EBOMAX ? std::min(highest, axis.ELMIN.back()) : stored.MAX};
    if (axis.EBOMIN || axis.isLogarithmic())
        limits.MIN = snappedDown(limits.MIN, axis.ELMIN);
    if (axis.EBOMAX || axis.isLogarithmic())
        limits.MAX = snappedUp(limits.MAX, axis.ELMIN);
    return limits;
}

Scale ACHSENSKALA(const Axis& axis, Limits stored, std::span<const float> data, Scaling NR) {
    const Limits limits = snappedLimits(axis, stored, data, NR);
    return axis.isLogarithmic() ? logarithmicScale(axis, limits) : linearScale(axis, limits, NR);
}

} // namespace ostralim
