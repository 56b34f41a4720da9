#include "evaluation/results.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace ostralim {
namespace {

// Angles are in radians up to the moment they go into the results.
float degrees(float angle) {
    return toSingle(angle / radiansPerDegree);
}

float valueAt(const std::vector<float>& series, const CharacteristicPoint& point) {
    return point.IPKT >= 0 && point.IPKT < std::ssize(series) ? series[point.IPKT] : 0;
}

float mean(float first, float second) {
    return toSingle((first + second) / 2);
}

std::optional<float> brittleness(float strength, float residualStrength) {
    if (strength == 0)
        return std::nullopt;
    return toSingle((strength - residualStrength) / strength);
}

// Friction angles.

struct Stress {
    float shear, normal;
};

/// tan φ = τ / σ; nothing without a normal stress.
std::optional<float> conventionalAngle(Stress stress) {
    if (stress.normal < negligible)
        return std::nullopt;
    return toSingle(std::atan(double{stress.shear} / stress.normal));
}

/// The conventional angle at a strength, which is never stored as 0 for want of a normal stress.
float strengthAngle(Stress stress) {
    return conventionalAngle(stress).value_or(negligible);
}

/// The arc sine; nothing for a magnitude of 1 or more, even if only single precision makes it 1.
std::optional<float> ARCSIN(double sine) {
    if (!(std::abs(sine) < 1) || std::abs(toSingle(sine)) == 1)
        return std::nullopt;
    return toSingle(std::asin(double{toSingle(sine)}));
}

/// sin φ = τ / (σ cos ψ + τ sin ψ); nothing where that is no sine.
std::optional<float> angleWithDilatancy(Stress stress, double psi) {
    const double denominator = stress.normal * std::cos(psi) + stress.shear * std::sin(psi);
    return denominator != 0 ? ARCSIN(stress.shear / denominator) : std::nullopt;
}

/// Friction angles by the chosen method. Where dilatancy gives none, the conventional one stands in.
struct Friction {
    FrictionMethod method;
    QStringList& remarks;

    float atStrength(Stress stress, float psi, const QString& name) const {
        return byMethod(stress, psi, strengthAngle(stress), name);
    }

    float atDilatancyPoint(Stress stress, float psi) const {
        if (method == FrictionMethod::WithDilatancy && stress.normal + stress.shear <= negligible)
            return 0;
        return byMethod(stress, psi, conventionalAngle(stress).value_or(0),
                        "Scherwinkels an einem Dilatanzpunkt");
    }

    /// `name` is that of the angle in the remark, in the genitive.
    float byMethod(Stress stress, float psi, float conventional, const QString& name) const {
        if (method == FrictionMethod::Conventional)
            return conventional;
        const auto angle = angleWithDilatancy(stress, psi);
        const QString remark = "Berechnung des " + name + " mit Dilatanz nicht möglich!";
        if (!angle && !remarks.contains(remark))
            remarks << remark;
        return angle.value_or(conventional);
    }
};

// Dilatancy angles.

struct Dilatancy {
    float peak = 0, contraction = 0, turning = 0, dilation = 0;
};

/// Each point takes the first angle other than 0 at or beyond its displacement, or else the last angle.
/// An angle serves only one point; they choose in the order of the list.
Dilatancy dilatancyAt(const Results& points, const Derivative& angles) {
    Dilatancy psi;
    const std::pair<float&, float> seekers[] = {{psi.peak, points.UF},
                                                {psi.contraction, points.UPSMIN},
                                                {psi.turning, points.UPS0},
                                                {psi.dilation, points.UPSMAX}};
    for (int i = 0; i < angles.size(); ++i) {
        for (const auto& [angle, displacement] : seekers) {
            if (angle == 0 && angles.x[i] >= displacement) {
                angle = angles.y[i];
                break;
            }
        }
    }
    for (const auto& [angle, displacement] : seekers)
        if (angle == 0)
            angle = angles.y.back();

    psi.contraction = std::min(psi.contraction, 0.0f);
    psi.dilation = std::max(psi.dilation, 0.0f);
    return psi;
}

/// What can be read off the points of a single shearing.
Results coordinatesOf(const CharacteristicPoints& strength, const CharacteristicPoints& dilatancy,
                      const ShearCurve& curve) {
    const auto sigma = [&](const CharacteristicPoint& point) { return valueAt(curve.normalStress, point); };
    const auto& peak = strength[point::Peak];
    const auto& residual = strength[point::Residual];
    const auto& contraction = dilatancy[point::Contraction];
    const auto& turning = dilatancy[point::Turning];
    const auto& dilation = dilatancy[point::Dilation];
    // clang-format off
    return {.U0 = strength[point::Start].XP,
            .TAF = peak.YP,     .TAR = residual.YP,
            .SIF = sigma(peak), .SIR = sigma(residual),
            .UF = peak.XP,      .UR = residual.XP,
            .SIPSMIN = sigma(contraction), .SIPS0 = sigma(turning), .SIPSMAX = sigma(dilation),
            .UPSMIN = contraction.XP,      .UPS0 = turning.XP,      .UPSMAX = dilation.XP,
            .W2PSMIN = contraction.YP,     .W2PS0 = turning.YP,     .W2PSMAX = dilation.YP};
    // clang-format on
}

} // namespace

Findings singleShearingResults(const ShearCurve& curve, CharacteristicPoints strength,
                               CharacteristicPoints dilatancy, const EvaluationPresets& presets) {
    strength.resize(point::Start + 1);
    dilatancy.resize(point::Dilation + 1);
    Results results = coordinatesOf(strength, dilatancy, curve);
    results.IB = brittleness(results.TAF, results.TAR);

    const Dilatancy psi = dilatancyAt(results, dilatancyAngles(curve, presets.N));
    results.PSF = degrees(psi.peak);
    results.PSMIN = degrees(psi.contraction);
    results.PS0 = degrees(psi.turning);
    results.PSMAX = degrees(psi.dilation);

    QStringList remarks;
    const Friction friction{presets.BVERF, remarks};
    const auto frictionAt = [&](point::OfDilatancy place, float angle) {
        const Stress stress{valueAt(curve.shearStress, dilatancy[place]),
                            valueAt(curve.normalStress, dilatancy[place])};
        return degrees(friction.atDilatancyPoint(stress, angle));
    };
    results.PHF = degrees(friction.atStrength({results.TAF, results.SIF}, psi.peak, "Scherwinkels"));
    results.PHR = degrees(friction.atStrength({results.TAR, results.SIR}, 0, "Restscherwinkels"));
    results.PHPSMIN = frictionAt(point::Contraction, psi.contraction);
    results.PHPS0 = frictionAt(point::Turning, psi.turning);
    results.PHPSMAX = frictionAt(point::Dilation, psi.dilation);

    if (results.PHR > results.PHF) {
        remarks << "Physikalische Inkonsistenz: Restscherwinkel ist größer Scherwinkel!";
        results.PHR = results.PHF;
    }
    return {results, remarks};
}

Results repeatedShearingResults(const ShearCurve& curve, CharacteristicPoints maxima) {
    using namespace point;
    maxima.resize(RepeatedStart + 1);
    const auto u = [&](OfRepeatedShearing place) { return valueAt(curve.displacement, maxima[place]); };
    const auto tau = [&](OfRepeatedShearing place) { return valueAt(curve.shearStress, maxima[place]); };
    const auto sigma = [&](OfRepeatedShearing place) { return valueAt(curve.normalStress, maxima[place]); };

    Results results{.U0 = maxima[RepeatedStart].XP,
                    .SIF = mean(sigma(FirstPeak), sigma(SecondPeak)),
                    .SIR = mean(sigma(FirstResidual), sigma(SecondResidual)),
                    .TAF1 = tau(FirstPeak),
                    .TAF2 = tau(SecondPeak),
                    .TAR1 = tau(FirstResidual),
                    .TAR2 = tau(SecondResidual),
                    .UF1 = u(FirstPeak),
                    .UF2 = u(SecondPeak),
                    .UR1 = u(FirstResidual),
                    .UR2 = u(SecondResidual)};
    results.TAF = mean(std::abs(results.TAF1), std::abs(results.TAF2));
    results.TAR = mean(std::abs(results.TAR1), std::abs(results.TAR2));
    results.UF = mean(results.UF1, results.UF2);
    results.UR = mean(results.UR1, results.UR2);
    results.PHF = degrees(strengthAngle({results.TAF, results.SIF}));
    results.PHR = degrees(strengthAngle({results.TAR, results.SIR}));
    results.IB = brittleness(results.TAF, results.TAR);
    return results;
}

} // namespace ostralim
