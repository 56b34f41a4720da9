#pragma once

#include <QPolygonF>

namespace ostralim {

/// How the points of a curve are joined, by the established number EPTYP. Any other draws no line.
enum class CurveMode {
    Polyline,
    BarsAlongX, ///< The outline of bars that reach halfway to their neighbours.
    BarsAlongY,
    Dots,
    StairsAlongX, ///< Steps that rise first, closed to the base line.
    StairsAlongY,
    OpenStairs,      ///< As StairsAlongX, but straight from the base point and left open.
    BarsAlongYAgain, ///< The same as BarsAlongY.
    FlushBarsAlongY, ///< As BarsAlongY, but the outer bars end at their points.
};

/// The line that a mode draws for points in mm; bars and stairs stand on the lines through `base`.
/// Bars need two points: with one, Index is thrown.
QPolygonF curveOutline(CurveMode mode, const QPolygonF& points, QPointF base);

} // namespace ostralim
