#include "evaluation/shear_curve.h"

#include "platform/numbers.h"

#include <cmath>

namespace ostralim {
namespace {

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
