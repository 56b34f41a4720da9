#pragma once

#include "pages/canvas.h"
#include "plot/table.h"

namespace ostralim {

/// Draws a table. One that is too long for its picture gets a scroll bar, which the printout follows.
void drawTable(const Canvas& canvas, const clsTABELLE& table);

// The two tables of the first page, with a row for each test, numbered from `firstNumber`.
// Nothing after a box.

/// Picture 15: size, density, water content, saturation and void ratio.
std::optional<clsTABELLE> specimenTable(const Project& project, const std::vector<int>& tests,
                                        int firstNumber);
/// The column of the saturation in picture 15.
inline constexpr std::size_t saturationColumn = 4;
/// Picture 16: speeds, normal stresses and brittleness.
std::optional<clsTABELLE> shearTable(const Project& project, const std::vector<int>& tests, int firstNumber);

} // namespace ostralim
