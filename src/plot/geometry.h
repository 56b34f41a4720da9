#pragma once

#include "plot/drawing.h"

#include <QLineF>

#include <numbers>
#include <optional>

/// Plane geometry on the page: millimetres, y pointing down, so angles in radians run clockwise.
namespace ostralim {

inline constexpr double degree = std::numbers::pi / 180;
/// Positions closer than this, in mm, are the same: scales and margins are single-precision numbers.
inline constexpr double samePosition = 1e-3;

/// The direction from one point to another, from 0 up to 2 pi; 0 when they are the same.
double RICHTUNGSWINKEL(QPointF from, QPointF to);
/// The step of that length in that direction.
QPointF polar(double length, double direction);

inline constexpr double arrowLength = 2.5;
inline constexpr double arrowOpening = 15 * degree; ///< To either side.
/// The triangle of an arrow head, tip first. It takes at most half of the way from the tail.
QPolygonF arrowHead(QPointF tail, QPointF tip);

/// The part of a line inside a window, whose edges belong to it.
std::optional<QLineF> clipped(const QLineF& line, const QRectF& window);
/// Draws the runs of a polyline that lie inside a window. Lines without length are left out.
void drawClipped(Drawing& drawing, const QPolygonF& polyline, const QRectF& window, const Pen& pen);

} // namespace ostralim
