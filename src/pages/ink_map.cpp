#include "pages/ink_map.h"

#include "plot/geometry.h"

#include <QTransform>

namespace ostralim {
namespace {

constexpr double cellSize = 0.25;
constexpr std::uint8_t lineInk = 1, textInk = 4;

std::size_t cellAt(double position) {
    return static_cast<std::size_t>(std::max(position, 0.0) / cellSize);
}

} // namespace

void InkMap::forCells(const QRectF& patch, auto visit) const {
    const QRectF inside = patch & area_;
    if (inside.isEmpty())
        return;
    for (std::size_t row = cellAt(inside.top()); row <= cellAt(inside.bottom()); ++row)
        for (std::size_t column = cellAt(inside.left()); column <= cellAt(inside.right()); ++column)
            visit(row * columns_ + column);
}

void InkMap::forCells(const QLineF& line, auto visit) const {
    const auto inside = clipped(line, area_);
    if (!inside)
        return;
    const std::size_t steps = cellAt(inside->length()) + 1;
    for (std::size_t step = 0; step <= steps; ++step) {
        const QPointF point = inside->pointAt(static_cast<double>(step) / static_cast<double>(steps));
        visit(cellAt(point.y()) * columns_ + cellAt(point.x()));
    }
}

// The spare column and row take what rounding puts beyond the edges.
InkMap::InkMap(const Drawing& drawing, QSizeF size)
    : area_({}, size), columns_(cellAt(size.width()) + 2), ink_(columns_ * (cellAt(size.height()) + 2)) {
    for (const Drawing::Item& item : drawing.items())
        std::visit([this](const auto& shape) { add(shape); }, item);
}

void InkMap::addText(const QRectF& place) {
    forCells(place, [this](std::size_t cell) { ink_[cell] = textInk; });
}

void InkMap::add(const QLineF& line) {
    forCells(line, [this](std::size_t cell) { ink_[cell] = std::max(ink_[cell], lineInk); });
}

int InkMap::within(const QRectF& patch) const {
    int count = 0;
    forCells(patch, [&](std::size_t cell) { count += ink_[cell]; });
    return count;
}

int InkMap::along(const QLineF& line) const {
    int count = 0;
    forCells(line, [&](std::size_t cell) { count += ink_[cell]; });
    return count;
}

void InkMap::add(const Drawing::Path& path) {
    if (path.points.isEmpty() || path.pen.colour.alphaF() < 1)
        return;
    // A long curve has hundreds of points to a cell.
    QPointF from = path.points.first();
    for (const QPointF to : path.points) {
        if ((to - from).manhattanLength() >= cellSize) {
            add(QLineF(from, to));
            from = to;
        }
    }
    add(QLineF(from, path.closed ? path.points.first() : path.points.last()));
}

void InkMap::add(const Drawing::Arc& arc) {
    const QPointF reach(arc.radius, arc.radius);
    add(Drawing::Path{QRectF(arc.centre - reach, arc.centre + reach), arc.pen, true});
}

void InkMap::add(const Drawing::Text& text) {
    const QRectF line(0, 0, textWidth(text.characters, text.font), textHeight(text.font));
    addText(QTransform().rotate(-text.angle).mapRect(line).translated(text.corner));
}

} // namespace ostralim
