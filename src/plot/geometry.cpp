#include "plot/geometry.h"

#include <algorithm>
#include <cmath>

namespace ostralim {
namespace {

/// Cuts a line to the strip low <= x <= high; false when nothing is left of it.
bool cutToStrip(QPointF& from, QPointF& to, double low, double high) {
    if (std::max(from.x(), to.x()) < low - samePosition || std::min(from.x(), to.x()) > high + samePosition)
        return false;
    const auto cut = [&](QPointF& end, QPointF other) {
        if (end.x() >= low - samePosition && end.x() <= high + samePosition)
            return;
        // Measured from the other end, which stays exact when this one lies very far out.
        const double edge = std::clamp(end.x(), low, high);
        const double share = std::max(0.0, (edge - other.x()) / (end.x() - other.x()));
        end = {edge, std::lerp(other.y(), end.y(), share)};
    };
    cut(from, to);
    cut(to, from);
    return true;
}

} // namespace

double RICHTUNGSWINKEL(QPointF from, QPointF to) {
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

QPointF polar(double length, double direction) {
    return {length * std::cos(direction), length * std::sin(direction)};
}

QPolygonF arrowHead(QPointF tail, QPointF tip) {
    const double side = std::min(arrowLength, QLineF(tail, tip).length() / 2);
    const double back = RICHTUNGSWINKEL(tip, tail);
    return QList{tip, tip + polar(side, back + arrowOpening), tip + polar(side, back - arrowOpening)};
}

std::optional<QLineF> clipped(const QLineF& line, const QRectF& window) {
    QPointF from = line.p1(), to = line.p2();
    if (!std::isfinite(line.dx() + line.dy()) || window.width() < 0 || window.height() < 0 ||
        !cutToStrip(from, to, window.left(), window.right()))
        return {};
    from = from.transposed();
    to = to.transposed();
    if (!cutToStrip(from, to, window.top(), window.bottom()))
        return {};
    return QLineF(from.transposed(), to.transposed());
}

void drawClipped(Drawing& drawing, const QPolygonF& polyline, const QRectF& window, const Pen& pen) {
    std::vector<QPolygonF> runs;
    for (qsizetype i = 1; i < polyline.size(); ++i) {
        const auto part = clipped(QLineF(polyline[i - 1], polyline[i]), window);
        if (!part || part->p1() == part->p2())
            continue;
        if (runs.empty() || runs.back().last() != part->p1())
            runs.emplace_back(QList{part->p1()});
        runs.back() << part->p2();
    }
    for (QPolygonF& run : runs)
        drawing.polyline(std::move(run), pen);
}

} // namespace ostralim
