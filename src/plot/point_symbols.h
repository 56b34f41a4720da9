#pragma once

#include "plot/drawing.h"

#include <optional>

namespace ostralim {

/// The marks of measured points, by their stored numbers. Any other number draws nothing.
enum class PointSymbol { Cross, FilledSquare, OpenSquare, FilledCircle, OpenCircle, Triangle, Star, None };

/// Draws a point symbol about its centre.
void PUNKTSYMBOL(Drawing& drawing, QPointF centre, PointSymbol symbol, const Pen& pen = {});

/// The colour that goes with a symbol in plane diagrams and tables; none for an unknown number.
std::optional<QColor> typeColour(PointSymbol symbol);

} // namespace ostralim
