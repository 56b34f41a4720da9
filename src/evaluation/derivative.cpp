#include "evaluation/derivative.h"

#include "evaluation/sample.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/prompts.h"

#include <cmath>

namespace ostralim {
namespace {

constexpr float verticalSlope = 1e6f;
constexpr auto viewTitle = "Ableitungen";

Derivative copyOf(std::span<const float> x, std::span<const float> y) {
    if (y.size() < x.size())
        throw Error(ErrorNumber::Index);
    return {{x.begin(), x.end()}, {y.begin(), y.begin() + std::ssize(x)}};
}

/// Joins each point with the one `distance` further on into a point midway between them, whose y is
/// join(run, first y, second y).
void joinPairs(Derivative& series, int distance, float (*join)(float, float, float)) {
    const int pairs = series.size() - distance;
    auto& [x, y, order] = series;
    for (int i = 0; i < pairs; ++i) {
        y[i] = toSingle(join(x[i + distance] - x[i], y[i], y[i + distance]));
        x[i] = toSingle((x[i] + x[i + distance]) / 2);
    }
    x.resize(pairs);
    y.resize(pairs);
}

float slope(float run, float first, float second) {
    return std::abs(run) < negligible ? verticalSlope : (second - first) / run;
}

float mean(float /*run*/, float first, float second) {
    return (first + second) / 2;
}

Derivative smoothedView(Prompts& prompts, Derivative series, int distance) {
    if (const int last = series.size() - 1; distance > last)
        prompts.warn(viewTitle, QString("Max. Punktabstand überschritten: %1 > %2").arg(distance).arg(last));
    else
        joinPairs(series, distance, mean);
    return series;
}

} // namespace

Derivative ABLEITUNGEN(std::span<const float> x, std::span<const float> y, int order, int distance) {
    if (order < 0)
        throw Error(ErrorNumber::InvalidArgument, QString("Unzulässige Ordnung: %1").arg(order));
    if (distance < 1)
        throw Error(ErrorNumber::InvalidArgument, QString("Unzulässiger Punktabstand: %1").arg(distance));
    Derivative series = copyOf(x, y);
    for (; series.order < order && series.size() > distance; ++series.order)
        joinPairs(series, distance, slope);
    return series;
}

QString highestOrderMessage(int order, int distance) {
    return QString("Bei Punktabstand %1 ist die höchste Ableitung %2-ter Ordnung.").arg(distance).arg(order);
}

std::optional<Derivative> derivedView(Prompts& prompts, std::span<const float> x, std::span<const float> y,
                                      int order, int distance) {
    try {
        if (order < 0) { // Nothing to form: the curve as it is.
            Derivative copy = copyOf(x, y);
            copy.order = order;
            return copy;
        }
        if (order == 0 && distance >= 0)
            return smoothedView(prompts, copyOf(x, y), distance);
        Derivative series = ABLEITUNGEN(x, y, order, distance);
        if (series.order < order)
            prompts.warn(viewTitle, highestOrderMessage(series.order, distance));
        return series;
    } catch (const Error& refusal) {
        prompts.warn(viewTitle, refusal.description());
        return std::nullopt;
    }
}

} // namespace ostralim
