#pragma once

#include <optional>
#include <vector>

namespace ostralim {

/// Rows of equal length: the observations of some variables, or the equations of a system.
using Matrix = std::vector<std::vector<double>>;

/// The first and second moments of the columns of a matrix.
struct Moments {
    std::vector<double> means;
    std::vector<double> deviations; ///< Exactly 0 for a column that does not vary beyond rounding.
    Matrix covariances;             ///< With the divisor n - 1.
    Matrix correlations;            ///< 0 where one of the two columns does not vary.
};

/// The moments of the variables; nothing for fewer than two observations.
std::optional<Moments> KORRELATION(const Matrix& observations);

/// Solves a square system by elimination with row interchanges; each equation ends with its right-hand
/// side. Nothing when it is singular: when a pivot is at most `noise` times the largest entry of its column.
std::optional<std::vector<double>> GAUSSJORDAN(Matrix equations, double noise = 1e-10);

} // namespace ostralim
