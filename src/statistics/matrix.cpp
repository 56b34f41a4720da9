#include "statistics/matrix.h"

#include <algorithm>
#include <cmath>

namespace ostralim {
namespace {

/// A centred sum of squares below this share of the plain one is what cancellation left of a zero.
constexpr double cancellationNoise = 1e-13;

/// The first of the rows from `from` on with the largest magnitude in a column.
std::size_t largestIn(const Matrix& rows, std::size_t column, std::size_t from) {
    const auto magnitude = [column](const std::vector<double>& row) { return std::abs(row[column]); };
    return std::ranges::max_element(rows.begin() + from, rows.end(), {}, magnitude) - rows.begin();
}

} // namespace

std::optional<Moments> KORRELATION(const Matrix& observations) {
    if (observations.size() < 2)
        return std::nullopt;
    const auto n = static_cast<double>(observations.size());
    const std::size_t k = observations.front().size();
    const std::vector<double> zeros(k);

    std::vector<double> sums = zeros;
    Matrix products(k, zeros);
    for (const auto& row : observations) {
        for (std::size_t j = 0; j < k; ++j) {
            sums[j] += row[j];
            for (std::size_t l = 0; l < k; ++l)
                products[j][l] += row[j] * row[l];
        }
    }

    Moments moments{zeros, zeros, Matrix(k, zeros), Matrix(k, zeros)};
    for (std::size_t j = 0; j < k; ++j) {
        moments.means[j] = sums[j] / n;
        for (std::size_t l = 0; l < k; ++l)
            moments.covariances[j][l] = (products[j][l] - sums[j] * sums[l] / n) / (n - 1);
        if (moments.covariances[j][j] * (n - 1) > cancellationNoise * products[j][j])
            moments.deviations[j] = std::sqrt(moments.covariances[j][j]);
    }
    for (std::size_t j = 0; j < k; ++j) {
        for (std::size_t l = 0; l < k; ++l) {
            if (const double spread = moments.deviations[j] * moments.deviations[l]; spread > 0)
                moments.correlations[j][l] = moments.covariances[j][l] / spread;
        }
    }
    return moments;
}

std::optional<std::vector<double>> GAUSSJORDAN(Matrix equations, double noise) {
    const std::size_t order = equations.size();
    std::vector<double> negligible(order);
    for (std::size_t column = 0; column < order; ++column)
        negligible[column] = noise * std::abs(equations[largestIn(equations, column, 0)][column]);

    for (std::size_t p = 0; p < order; ++p) {
        std::swap(equations[p], equations[largestIn(equations, p, p)]);
        if (std::abs(equations[p][p]) <= negligible[p])
            return std::nullopt;
        for (std::size_t row = p + 1; row < order; ++row) {
            const double multiplier = equations[row][p] / equations[p][p];
            for (std::size_t column = p + 1; column <= order; ++column)
                equations[row][column] -= multiplier * equations[p][column];
        }
    }

    std::vector<double> solution(order);
    for (std::size_t row = order; row-- > 0;) {
        double rest = equations[row][order];
        for (std::size_t column = row + 1; column < order; ++column)
            rest -= equations[row][column] * solution[column];
        solution[row] = rest / equations[row][row];
    }
    return solution;
}

} // namespace ostralim
