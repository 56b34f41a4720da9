#pragma once

#include <array>
#include <optional>

namespace ostralim {

/// The levels that the t table knows. A level is the probability that lies between -t and +t.
inline constexpr std::array significanceLevels{0.1f, 0.2f, 0.3f,  0.4f,  0.5f,  0.6f,  0.7f,
                                               0.8f, 0.9f, 0.95f, 0.98f, 0.99f, 0.995f};

/// What stands in for t at any other level.
inline constexpr float assumedT = 2;

/// The two-sided quantile of Student's t, for the level rounded to three decimals; nothing when the
/// table lacks that level. Fewer degrees of freedom than one count as infinitely many.
std::optional<float> tabledT(float level, int degreesOfFreedom);

} // namespace ostralim
