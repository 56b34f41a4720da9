#pragma once

#include "plot/scale.h"

namespace ostralim {

/// The axis that an axonometric diagram starts with: linear, with round limits from 0 to 100.
Axis defaultSpaceAxis();

/// Fixes one axis of an axonometric diagram. A linear one is that of ACHSENSKALA. A logarithmic one has
/// a tick at every entry of ELMIN between its limits, and grid lines and numbers at its ends.
/// Limits that leave no range are widened to one interval of ELMIN.
Scale spaceScale(const Axis& axis, Limits stored, std::span<const float> data, Scaling NR);

} // namespace ostralim
