#include "laboratory/soil_model.h"

#include "evaluation/results.h"

#include <algorithm>
#include <cmath>

namespace ostralim {
namespace {

double tanOf(double degrees) {
    return std::tan(degrees * radiansPerDegree);
}

/// Rises from 0 towards 1, and is about two thirds of the way at x = 1.
double saturation(double x) {
    return 1 - std::exp(-x);
}

/// Rises from 0 to 1 at x = 1, and dies away.
double hump(double x) {
    return x * x * std::exp(2 * (1 - x));
}

/// The load is raised in steps and then held, while the settlement follows it with a lag.
std::vector<Measurement> consolidate(const Loading& loading, double finalStrain, double minutes) {
    constexpr int loadSteps = 10;
    constexpr int readings = 24;
    std::vector<Measurement> record;
    double heave = 0;
    for (int i = 0; i < readings; ++i) {
        const double share = std::min(1.0, static_cast<double>(i) / loadSteps);
        heave = std::lerp(heave, -finalStrain * loading.height * std::sqrt(share), 0.5);
        record.push_back({.minutes = minutes * i / readings,
                          .normalStress = std::lerp(loading.seatingStress, loading.normalStress, share),
                          .heave = heave});
    }
    return record;
}

} // namespace

std::vector<Measurement> shearSand(const Loading& loading, double voidRatio, double constantVolumeAngle,
                                   int readings) {
    constexpr double loosest = 0.85, densest = 0.52; // Void ratios.
    constexpr double way = 10;

    const double sigma = loading.normalStress;
    const double density = (loosest - voidRatio) / (loosest - densest);
    const double greatestDilatancy = 3 * (density * (10 - std::log(sigma)) - 1);
    const double firstContraction = 14 - 8 * density;
    const double peakWay = 2.6 - 1.2 * density + sigma / 500;

    auto record = consolidate(loading, (0.012 - 0.008 * density) * std::sqrt(sigma / 50), 12);
    const double step = way / static_cast<double>(readings - std::ssize(record));
    Measurement now = record.back();
    while (std::ssize(record) < readings) {
        now.minutes += step / loading.firstSpeed;
        now.displacement += step;
        const double progress = now.displacement / peakWay;
        const double dilatancy = greatestDilatancy * hump(progress);
        const double mobilised = saturation(std::pow(5 * progress, 0.85));
        now.shearStress = sigma * tanOf(constantVolumeAngle + 0.8 * dilatancy) * mobilised;
        now.heave += step * tanOf(dilatancy - firstContraction * (1 - mobilised));
        record.push_back(now);
    }
    return record;
}

std::vector<Measurement> shearClay(const Loading& loading) {
    constexpr double intactAngle = 27, residualAngle = 12;
    constexpr double softeningWay = 7; // After this much shearing, two thirds of the surplus are gone.
    constexpr double step = 0.05;
    constexpr int strokes = 6, stepsPerStroke = 100;

    auto record = consolidate(loading, 0.045, 24 * 60);
    Measurement now = record.back();
    double way = 0;
    for (int stroke = 0; stroke < strokes; ++stroke) {
        const double sign = stroke % 2 == 0 ? 1 : -1;
        const double minutesPerStep = step / (stroke == 0 ? loading.firstSpeed : loading.laterSpeed);
        if (stroke > 0) {
            now.minutes += minutesPerStep;
            now.shearStress = 0;
            record.push_back(now);
            now.displacement += sign * loading.play;
        }
        for (int i = 1; i <= stepsPerStroke; ++i) {
            way += step;
            now.minutes += minutesPerStep;
            now.displacement += sign * step;
            const double angle =
                std::lerp(intactAngle, residualAngle, saturation(std::pow(way / softeningWay, 1.5)));
            // A shear plane that exists is mobilised sooner, and with a small peak of its own.
            const double mobilised = stroke == 0 ? saturation(i * step / 0.6)
                                                 : saturation(i * step / 0.25) + 0.06 * hump(i * step);
            now.shearStress = sign * loading.normalStress * tanOf(angle) * mobilised;
            now.heave -= step * (0.003 + 0.04 * std::exp(-way / 4));
            record.push_back(now);
        }
    }
    return record;
}

} // namespace ostralim
