#include "statistics/dispersion.h"

#include "platform/numbers.h"

#include <cmath>

namespace ostralim {

Dispersion STREUUNG(std::span<const float> values) {
    if (values.empty())
        return {};
    float sum = 0;
    float squares = 0;
    for (const double value : values) {
        sum = toSingle(sum + value);
        squares = toSingle(squares + value * value);
    }
    const auto n = static_cast<double>(values.size());
    Dispersion result{.mean = toSingle(sum / n)};
    const double centredSquares = squares - n * result.mean * result.mean;
    if (centredSquares > 0 && n > 1)
        result.deviation = toSingle(std::sqrt(centredSquares / (n - 1)));
    if (result.mean != 0)
        result.variation = toSingle(result.deviation / result.mean);
    return result;
}

float LOG10(float x) {
    return x > 0 ? static_cast<float>(std::log(double{x}) / std::log(10.0)) : 0;
}

} // namespace ostralim
