#include "evaluation/shear_curve.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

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

/// The displacement of the next point of the curve. After a reversal the drive first takes up its play,
/// which the gauge has measured but the sample has not felt.
float advanced(float displacement, float step, float shearForce, bool afterReversal,
               const EvaluationPresets& presets) {
    const float play = afterReversal ? presets.DEU : 0;
    if (presets.UTYP == DisplacementView::Unrolled)
        return toSingle(displacement + step * direction(shearForce) - play);
    return toSingle(displacement + step - play * direction(shearForce));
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

std::optional<std::size_t> startOfShearing(std::span<const Reading> readings, const SetUp& setUp) {
    for (std::size_t i = 0; i < readings.size(); ++i)
        if (readings[i].TU > setUp.FST)
            return i;
    return std::nullopt;
}

ShearCurve shearCurve(std::span<const Reading> readings, const SetUp& setUp,
                      const EvaluationPresets& presets) {
    ShearCurve curve;
    if (readings.empty())
        return curve;
    const SampleState start = sampleState(readings.front(), setUp);

    SampleState previous = start;
    bool wasShearing = true;
    float displacement = 0;
    for (const Reading& reading : readings) {
        const SampleState state = sampleState(reading, setUp);
        const bool shearing = std::abs(reading.TU) >= setUp.FST;
        if (shearing) {
            const float step = state.displacement - previous.displacement;
            displacement = advanced(displacement, step, reading.TU, !wasShearing, presets);
            curve.displacement.push_back(displacement);
            curve.shearStress.push_back(state.shearStress);
            curve.normalStress.push_back(state.normalStress);
            curve.heave.push_back(toSingle(state.heave - start.heave));
        }
        previous = state;
        wasShearing = shearing;
    }
    return curve;
}

} // namespace ostralim
