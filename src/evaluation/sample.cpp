#include "evaluation/sample.h"

#include "platform/numbers.h"

#include <algorithm>

namespace ostralim {
namespace {

constexpr double metresPerMillimetre = 1e-3;
/// Cut after seven decimals, as in the results already issued.
constexpr double quarterPi = 0.7853981;

/// The first gauge always counts; one of the others that reads 0 is taken to be absent.
float meanHeave(const Reading& reading, const SetUp& setUp) {
    float sum = reading.WU1;
    float gauges = 1;
    for (const float further : {reading.WU2, reading.WU3, reading.WU4}) {
        if (further != 0) {
            sum += further;
            ++gauges;
        }
    }
    return toSingle(sum * setUp.FW / gauges);
}

} // namespace

float shearArea(const SetUp& setUp) {
    const double width = setUp.DP * metresPerMillimetre;
    switch (setUp.PF) {
    case SampleShape::Circle:
        return toSingle(width * width * quarterPi);
    case SampleShape::Square:
        return toSingle(width * width);
    }
    return 0;
}

float initialVoidRatio(const SetUp& setUp) {
    return setUp.RHD > 0 ? std::max(toSingle(setUp.RHS / setUp.RHD) - 1, 0.0f) : 0;
}

std::optional<float> saturation(float WG, float RHD, float RHS) {
    if (RHD == 0 || RHS == 0)
        return std::nullopt;
    if (RHD == RHS)
        return 100.0f; // No pores.
    return toSingle(100 * roundTo(WG / (1.0 / RHD - 1.0 / RHS), 3));
}

SampleState sampleState(const Reading& reading, const SetUp& setUp) {
    const float area = shearArea(setUp);
    const float e0 = initialVoidRatio(setUp);
    const float heave = meanHeave(reading, setUp);
    const float strain = toSingle(-heave / setUp.HP);
    return {.normalStress = toSingle((reading.NU * setUp.FN + setUp.ZN) / area),
            .shearStress = toSingle(reading.TU * setUp.FT / area),
            .displacement = toSingle(reading.UU * setUp.FU),
            .heave = heave,
            .strain = strain,
            .voidRatio = toSingle(e0 - (1 + e0) * strain)};
}

} // namespace ostralim
