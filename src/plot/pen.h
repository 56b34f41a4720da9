#pragma once

#include <QColor>

namespace ostralim {

/// The codes of the 16-colour palette, as the FB columns hold them.
// clang-format off
enum class PaletteColour {
    Black, DarkBlue, DarkGreen, DarkCyan, DarkRed, DarkMagenta, DarkYellow, LightGrey,
    Grey, Blue, Green, Cyan, Red, Magenta, Yellow, White,
};
// clang-format on

/// A colour of the palette. InvalidArgument for a code outside it.
QColor paletteColour(PaletteColour code);

/// The line styles, as the LA columns hold them.
enum class LineStyle { Solid, Dash, Dot, DashDot, DashDotDot, Invisible, InsideSolid };

struct Pen {
    LineStyle style = LineStyle::Solid;
    double width = 0; ///< In mm. 0 is the thinnest line: one pixel on screen, 0.1 mm on paper.
    QColor colour = Qt::black;

    bool operator==(const Pen&) const = default;
};

} // namespace ostralim
