#include "evaluation/characteristic_points.h"

#include <algorithm>
#include <cmath>

namespace ostralim {
namespace {

// The name of the first point tells the two kinds of test apart.
constexpr auto peakName = "Scherfestigkeit";
constexpr auto firstPeakName = "Scherfestigkeit - 1.Maximum";

/// Picks the named points from one of the curve's diagrams.
struct Diagram {
    const std::vector<float>& x;
    const std::vector<float>& y;

    CharacteristicPoint at(const char* name, std::optional<int> number) const {
        return number ? CharacteristicPoint{name, *number, x[*number], y[*number]}
                      : CharacteristicPoint{name};
    }
};

/// From point `from` on, the last point before the curve passes a displacement.
std::optional<int> pointBefore(float displacement, const ShearCurve& curve, int from = 0) {
    for (int next = from + 1; next < curve.size(); ++next)
        if (curve.displacement[next] > displacement)
            return next - 1;
    return std::nullopt;
}

// Single shearing.

/// What ends the search along the slopes of the shear stress.
struct Limit {
    enum { SlopeBelow, DisplacementAbove } kind;
    float value;

    bool reachedAt(const Derivative& slopes, int k) const {
        return kind == SlopeBelow ? slopes.y[k] < value : slopes.x[k] > value;
    }
};

/// The displacement of the last slope before a limit is reached, searched from slope `from` on.
/// A limit that is not reached at a positive displacement hands over to the next.
std::optional<float> displacementBefore(const std::vector<Limit>& limits, const Derivative& slopes,
                                        int from) {
    for (const Limit& limit : limits) {
        int k = std::max(from, 1); // Slope 0 has none before it.
        while (k < slopes.size() && !limit.reachedAt(slopes, k))
            ++k;
        if (k < slopes.size() && slopes.x[k - 1] > 0)
            return slopes.x[k - 1];
    }
    return std::nullopt;
}

/// The point that the first effective limit marks, from point `from` on; without one, the last point.
int pointAtLimit(const std::vector<Limit>& limits, const ShearCurve& curve, const Derivative& slopes,
                 int from) {
    const auto displacement = displacementBefore(limits, slopes, from);
    return displacement ? pointBefore(*displacement, curve, from).value_or(0) : curve.size() - 1;
}

/// The limit of the chosen criterion, followed by those of the later criteria.
std::vector<Limit> peakLimits(const EvaluationPresets& presets) {
    std::vector<Limit> limits;
    if (presets.CF <= PeakCriterion::Maximum)
        limits.push_back({Limit::SlopeBelow, 0});
    if (presets.CF <= PeakCriterion::Slope)
        limits.push_back({Limit::SlopeBelow, presets.KF});
    if (presets.CF <= PeakCriterion::Displacement)
        limits.push_back({Limit::DisplacementAbove, presets.UF});
    return limits;
}

std::vector<Limit> residualLimits(const EvaluationPresets& presets) {
    std::vector<Limit> limits;
    if (presets.CR <= ResidualCriterion::Slope)
        limits.push_back({Limit::SlopeBelow, presets.KR});
    if (presets.CR <= ResidualCriterion::Displacement)
        limits.push_back({Limit::DisplacementAbove, presets.UR});
    return limits;
}

// Repeated shearing.

/// Walks along the shear stresses, stroke by stroke, and stops short of the point at the far end.
class StrokeWalk {
public:
    enum Way { Forwards = 1, Backwards = -1 };

    StrokeWalk(const std::vector<float>& stresses, Way way) : stresses_(stresses), way_(way) {
        const int last = static_cast<int>(stresses.size()) - 1;
        at_ = way == Forwards ? 0 : last;
        end_ = way == Forwards ? last : 0;
    }

    /// Walks on until the stress acts against `sign`, and returns the point where it was greatest.
    std::optional<int> maximumTowards(float sign) {
        return maximumWhile([sign](float stress) { return sign * stress >= 0; });
    }

    /// Walks over the next run of stresses of one sign, and returns the point where it was greatest.
    std::optional<int> maximumOfNextRun() {
        while (at_ != end_ && stresses_[at_] == 0)
            at_ += way_;
        const float sign = direction(stresses_[at_]);
        return maximumWhile([sign](float stress) { return direction(stress) == sign; });
    }

private:
    std::optional<int> maximumWhile(const auto& belongs) {
        std::optional<int> maximum;
        for (float greatest = 0; at_ != end_ && belongs(stresses_[at_]); at_ += way_) {
            if (std::abs(stresses_[at_]) > greatest) {
                greatest = std::abs(stresses_[at_]);
                maximum = at_;
            }
        }
        return maximum;
    }

    const std::vector<float>& stresses_;
    Way way_;
    int at_, end_;
};

} // namespace

CharacteristicPoints strengthPoints(const ShearCurve& curve, const EvaluationPresets& presets) {
    const Derivative slopes = ABLEITUNGEN(curve.displacement, curve.shearStress, 1, presets.N);
    const int peak = pointAtLimit(peakLimits(presets), curve, slopes, 0);
    const int residual = pointAtLimit(residualLimits(presets), curve, slopes, peak);

    const Diagram diagram{curve.displacement, curve.shearStress};
    return {diagram.at(peakName, peak), diagram.at("Restfestigkeit", residual),
            diagram.at("Anfangsverschiebung", 0)};
}

Derivative dilatancyAngles(const ShearCurve& curve, int N) {
    Derivative angles = ABLEITUNGEN(curve.displacement, curve.heave, 1, N);
    for (float& slope : angles.y)
        slope = static_cast<float>(std::atan(double{slope}));
    return angles;
}

CharacteristicPoints dilatancyPoints(const ShearCurve& curve, int N) {
    const Derivative angles = dilatancyAngles(curve, N);
    const std::vector<float>& psi = angles.y;

    // Backwards, so that of several turns from contraction to dilation the first remains.
    int lowest = 0;
    int turning = 0;
    int highest = angles.size() - 1;
    for (int k = angles.size() - 1; k >= N; --k) {
        if (psi[k] < psi[lowest])
            lowest = k;
        else if (psi[k - N] < 0 && psi[k] >= 0)
            turning = k;
        else if (psi[k] > psi[highest])
            highest = k;
    }

    // Where the curve never passes the middle of a slope, the point keeps the number of that slope.
    const auto pointOf = [&](const char* name, int k) {
        const auto number = pointBefore(angles.x[k], curve);
        return number ? Diagram{curve.displacement, curve.heave}.at(name, number)
                      : CharacteristicPoint{name, k};
    };
    return {pointOf("Minimaler Kontraktanz", lowest), pointOf("Nullkontraktanz", turning),
            pointOf("Dilatanz", highest)};
}

CharacteristicPoints strokeMaxima(const ShearCurve& curve) {
    StrokeWalk fromStart(curve.shearStress, StrokeWalk::Forwards);
    const auto firstPeak = fromStart.maximumTowards(+1);
    const auto secondPeak = fromStart.maximumTowards(-1);

    StrokeWalk fromEnd(curve.shearStress, StrokeWalk::Backwards);
    fromEnd.maximumOfNextRun(); // The last stroke takes no part: it may have been broken off.
    const auto secondResidual = fromEnd.maximumOfNextRun();
    const auto firstResidual = fromEnd.maximumOfNextRun();

    const Diagram diagram{curve.displacement, curve.shearStress};
    return {diagram.at(firstPeakName, firstPeak), diagram.at("Scherfestigkeit - 2.Maximum", secondPeak),
            diagram.at("Restfestigkeit - 1.Maximum", firstResidual),
            diagram.at("Restfestigkeit - 2.Maximum", secondResidual), diagram.at("Anfangsverschiebung", 0)};
}

std::optional<TestKind> kindOf(const CharacteristicPoints& strength) {
    const QString name = strength.empty() ? QString() : strength.front().TXT;
    if (name == peakName)
        return TestKind::SingleShearing;
    if (name == firstPeakName)
        return TestKind::RepeatedShearing;
    return std::nullopt;
}

} // namespace ostralim
