#pragma once

#include "pages/canvas.h"
#include "pages/multi/angle_set.h"

namespace ostralim {

/// For each test its angles, the fitted ones and their differences; below that the coefficients with
/// their half-widths, and the presets that they rest on.
void drawAngleTable(const Canvas& canvas, const std::vector<AngleSet>& sets, const SeriesPresets& presets);

/// "Streuungsmaße": mean, standard deviation and coefficient of variation of the tests that have the angle.
void drawSpread(const Canvas& canvas, const AngleSet& set);

} // namespace ostralim
