#include "plot/point_symbols.h"

#include <array>

namespace ostralim {

void PUNKTSYMBOL(Drawing& drawing, QPointF centre, PointSymbol symbol, const Pen& pen) {
    const auto at = [&](double x, double y) { return centre + QPointF(x, y); };
    const auto stroke = [&](double x, double y) { drawing.line(at(-x, -y), at(x, y), pen); };
    const bool filled = symbol == PointSymbol::FilledSquare || symbol == PointSymbol::FilledCircle;
    const Drawing::Fill fill = filled ? Drawing::Filled : Drawing::Hollow;

    switch (symbol) {
    case PointSymbol::Star:
        stroke(0.75, 0);
        stroke(0, 0.75);
        [[fallthrough]];
    case PointSymbol::Cross:
        stroke(0.75, 0.75);
        stroke(0.75, -0.75);
        break;
    case PointSymbol::FilledSquare:
    case PointSymbol::OpenSquare:
        drawing.rectangle({at(-0.5, -0.5), at(0.5, 0.5)}, pen, fill);
        break;
    case PointSymbol::FilledCircle:
    case PointSymbol::OpenCircle:
        drawing.circle(centre, 0.7, pen, fill);
        break;
    case PointSymbol::Triangle:
        drawing.polygon(QList{at(-0.7, 0.33), at(0.7, 0.33), at(0, -0.67)}, pen);
        break;
    case PointSymbol::None:
        break;
    }
}

std::optional<QColor> typeColour(PointSymbol symbol) {
    using enum PaletteColour;
    constexpr std::array colours{DarkBlue, DarkGreen, DarkCyan, DarkRed, DarkMagenta, Green, Blue, Black};
    const auto index = static_cast<std::size_t>(symbol);
    if (index >= colours.size())
        return {};
    return paletteColour(colours[index]);
}

} // namespace ostralim
