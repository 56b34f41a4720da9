#pragma once

#include <QLineF>
#include <QPolygonF>
#include <QRectF>

#include <numbers>
#include <optional>
#include <vector>

/// Plane geometry on the page: millimetres, y pointing down, so angles in radians run clockwise.
namespace ostralim {

inline constexpr double degree = std::numbers::pi / 180;
/// Positions closer than this, in mm, are the same: scales and margins are single-precision numbers.
inline constexpr double samePosition = 1e-3;

/// The direction from one point to another, from 0 up to 2 pi; 0 when they are the same.
double RICHTUNGSWINKEL(QPointF from, QPointF to);
/// The step of that length in that direction.
QPointF polar(double length, double direction);

/// The triangle of an arrow head, tip first. It takes at most half of the way from the tail.
QPolygonF arrowHead(QPointF tail, QPointF tip);

/// The part of a line inside a window, whose edges belong to it.
std::optional<QLineF> clipped(const QLineF& line, const QRectF& window);
/// The runs of a polyline inside a window. Lines without length are left out.
std::vector<QPolygonF> clipped(const QPolygonF& polyline, const QRectF& window);

} // namespace ostralim
