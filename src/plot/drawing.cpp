#include "plot/drawing.h"

#include <algorithm>
#include <cmath>

namespace ostralim {
namespace {

bool isFinite(QPointF point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

bool isDrawable(const Drawing::Path& path) {
    return !path.points.isEmpty() && std::ranges::all_of(path.points, isFinite);
}

bool isDrawable(const Drawing::Arc& arc) {
    return isFinite(arc.centre) && std::isfinite(arc.radius + arc.start + arc.span);
}

bool isDrawable(const Drawing::Text& text) {
    return !text.characters.isEmpty() && isFinite(text.corner);
}

void shift(Drawing::Path& path, QPointF offset) {
    path.points.translate(offset);
}

void shift(Drawing::Arc& arc, QPointF offset) {
    arc.centre += offset;
}

void shift(Drawing::Text& text, QPointF offset) {
    text.corner += offset;
}

} // namespace

void Drawing::add(Item item) {
    if (std::visit([](const auto& kind) { return isDrawable(kind); }, item))
        items_.push_back(std::move(item));
}

void Drawing::line(QPointF from, QPointF to, const Pen& pen) {
    polyline(QList{from, to}, pen);
}

void Drawing::polyline(QPolygonF points, const Pen& pen) {
    add(Path{.points = std::move(points), .pen = pen});
}

void Drawing::polygon(QPolygonF corners, const Pen& pen, Fill fill) {
    add(Path{.points = std::move(corners), .pen = pen, .closed = true, .fill = fill});
}

void Drawing::rectangle(const QRectF& rectangle, const Pen& pen, Fill fill) {
    polygon(QList{rectangle.topLeft(), rectangle.topRight(), rectangle.bottomRight(), rectangle.bottomLeft()},
            pen, fill);
}

void Drawing::circle(QPointF centre, double radius, const Pen& pen, Fill fill) {
    add(Arc{.centre = centre, .radius = radius, .pen = pen, .fill = fill});
}

void Drawing::dot(QPointF point, const Pen& pen) {
    polyline(QList{point}, pen);
}

void Drawing::place(const Drawing& picture, QPointF offset) {
    for (Item item : picture.items_) {
        std::visit([&](auto& kind) { shift(kind, offset); }, item);
        add(std::move(item));
    }
}

} // namespace ostralim
