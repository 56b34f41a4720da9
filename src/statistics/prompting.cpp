#include "statistics/prompting.h"

#include "platform/guard.h"
#include "statistics/student.h"

#include <algorithm>

namespace ostralim {
namespace {

void warnOfUnknownLevel(Prompts& prompts, float level, std::size_t times) {
    if (tabledT(level, 1))
        return;
    for (std::size_t i = 0; i < times; ++i)
        prompts.warn("Student t-Verteilung", "unbekanntes Signifikanzniveau!\nAnnahme:  t = 2.00");
}

std::size_t halfWidthsOfLine(std::size_t points) {
    return points < 3 ? 0 : 2;
}

/// The computation in which a plane, or its R or F, met a division by zero.
QString failedComputation(const Matrix& observations, bool planeFound) {
    const std::vector<double> deviations = KORRELATION(observations).value().deviations;
    if (observations.size() > deviations.size() && std::ranges::count(deviations, 0.0) > 0)
        return "Korrelation";
    return planeFound ? "Multiple lineare Regression" : "Gauß-Jordan";
}

} // namespace

float STUDENTT(Prompts& prompts, float level, int degreesOfFreedom) {
    warnOfUnknownLevel(prompts, level, 1);
    return tabledT(level, degreesOfFreedom).value_or(assumedT);
}

HalfWidths halfWidths(Prompts& prompts, std::span<const float> x, std::span<const float> residuals,
                      float level) {
    warnOfUnknownLevel(prompts, level, halfWidthsOfLine(x.size()));
    return halfWidths(x, residuals, level);
}

std::optional<LineFit> LINEAREREGRESSION(Prompts& prompts, std::span<const float> x, std::span<const float> y,
                                         float level) {
    if (x.empty())
        return std::nullopt;
    std::optional<LineFit> fit;
    Guard(prompts, "Lineare Regression", Guard::FehlerNr).step([&] {
        fit = fitLine(x, y, level);
        if (!fit)
            throw Error(ErrorNumber::DivisionByZero);
        warnOfUnknownLevel(prompts, level, halfWidthsOfLine(x.size()));
    });
    return fit;
}

std::optional<PlaneFit> MULTIPLEREGRESSION(Prompts& prompts, const Matrix& observations, float level) {
    if (observations.size() < 2 || observations.size() < observations.front().size())
        return std::nullopt;
    std::optional<PlaneFit> fit;
    Guard guard(prompts, "Multiple lineare Regression", Guard::FehlerNr);
    if (!guard.step([&] { fit = fitPlane(observations, level); }))
        return std::nullopt;

    if (const std::size_t variables = observations.front().size(); fit && observations.size() > variables)
        warnOfUnknownLevel(prompts, level, variables);
    if (fit && fit->F)
        return fit;
    Guard failed(prompts, failedComputation(observations, fit.has_value()), Guard::FehlerNr);
    return failed.report(Error(ErrorNumber::DivisionByZero)) ? fit : std::nullopt;
}

} // namespace ostralim
