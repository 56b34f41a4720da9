#include "pages/point_labels.h"

#include <algorithm>

namespace ostralim {
namespace {

// In mm. Labels side by side need a gap, lest 1 and 0 read as 10; a line of text brings its own above and
// below.
constexpr QMarginsF clearance(1.2, -0.6, 1.2, -0.6);
constexpr double stride = 0.25;

} // namespace

PointLabels::PointLabels(clsGRAFIK& diagram, LabelPlace place, Qt::Orientation givingWay)
    : diagram_(diagram), place_(place), givingWay_(givingWay) {}

void PointLabels::add(float x, float y, const QString& text) {
    const DiagramFrame& frame = diagram_.frame().value();
    const QPointF point = frame.pointOf(x, y);
    const auto anchor = labelAnchor(QList{point}, place_);
    if (!anchor || text.isEmpty())
        return;

    QRectF wanted = markupBounds(anchor->point, text, anchor->alignment, {});
    // The highest load often ends the axis, and the frame must not strike its label through.
    if (wanted.left() < frame.box.right() && frame.box.right() < wanted.right())
        wanted.moveLeft(frame.box.right() + clearance.left());
    const auto isFree = [&](const QRectF& place) {
        return std::ranges::none_of(taken_,
                                    [&](const QRectF& other) { return place.intersects(other + clearance); });
    };
    // To the right or down as far as the picture goes, and then the other way.
    const auto freePlace = [&] {
        const QPointF step = givingWay_ == Qt::Horizontal ? QPointF(stride, 0) : QPointF(0, stride);
        for (const QPointF way : {step, -step})
            for (QRectF place = wanted; frame.area.contains(place); place.translate(way))
                if (isFree(place))
                    return place;
        return wanted;
    };
    diagram_.TEXT(taken_.emplace_back(freePlace()).topLeft(), text, Coordinates::Drawing);
}

} // namespace ostralim
