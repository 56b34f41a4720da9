#include "plot/curve_modes.h"

#include "platform/error.h"

#include <numeric>

namespace ostralim {
namespace {

QPolygonF transposed(QPolygonF points) {
    for (QPointF& point : points)
        point = point.transposed();
    return points;
}

/// `overhang` is the share of the distance to its neighbour by which an outer bar passes its point.
/// A bar's top runs through its point, also where the points go back and forth.
QPolygonF bars(const QPolygonF& points, double baseLine, double overhang) {
    const qsizetype last = points.size() - 1;
    if (last < 1)
        throw Error(ErrorNumber::Index);
    const auto beyond = [&](qsizetype end, qsizetype neighbour) {
        return points[end].x() + overhang * (points[end].x() - points[neighbour].x());
    };
    double left = beyond(0, 1);
    QPolygonF outline(QList{QPointF(left, baseLine)});
    for (qsizetype i = 0; i <= last; ++i) {
        const double right = i < last ? std::midpoint(points[i].x(), points[i + 1].x()) : beyond(i, i - 1);
        for (const QPointF corner : {QPointF(left, points[i].y()), points[i], QPointF(right, points[i].y())})
            if (corner != outline.last())
                outline << corner;
        left = right;
    }
    return outline << QPointF(left, baseLine);
}

/// From the first point through all others, each step rising first.
QPolygonF steps(const QPolygonF& points) {
    QPolygonF outline(QList{points.first()});
    for (qsizetype i = 1; i < points.size(); ++i)
        outline << QPointF(points[i - 1].x(), points[i].y()) << points[i];
    return outline;
}

QPolygonF stairs(QPolygonF points, QPointF base) {
    points.prepend(base);
    return steps(points) << QPointF(points.last().x(), base.y());
}

} // namespace

QPolygonF curveOutline(CurveMode mode, const QPolygonF& points, QPointF base) {
    if (points.isEmpty())
        return {};
    switch (mode) {
    case CurveMode::Polyline:
        return points;
    case CurveMode::BarsAlongX:
        return bars(points, base.y(), 0.5);
    case CurveMode::BarsAlongY:
    case CurveMode::BarsAlongYAgain:
        return transposed(bars(transposed(points), base.x(), 0.5));
    case CurveMode::FlushBarsAlongY:
        return transposed(bars(transposed(points), base.x(), 0));
    case CurveMode::StairsAlongX:
        return stairs(points, base);
    case CurveMode::StairsAlongY:
        return transposed(stairs(transposed(points), base.transposed()));
    case CurveMode::OpenStairs:
        return QList{base} + steps(points);
    case CurveMode::Dots:
        break;
    }
    return {};
}

} // namespace ostralim
