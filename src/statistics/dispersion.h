#pragma once

#include <span>

namespace ostralim {

struct Dispersion {
    float mean = 0;
    float deviation = 0; ///< The standard deviation, with the divisor n - 1.
    float variation = 0; ///< Deviation over mean, as a plain ratio; 0 when the mean is 0.
};

/// Mean and spread of the values; all 0 for no values. The sums are kept in single precision, so a
/// spread that is tiny beside the mean comes out as 0. Throws Overflow.
Dispersion STREUUNG(std::span<const float> values);

/// The decimal logarithm of a positive number, and 0 for any other.
float LOG10(float x);

} // namespace ostralim
