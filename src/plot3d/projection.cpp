#include "plot3d/projection.h"

#include "platform/error.h"
#include "platform/numbers.h"
#include "plot/geometry.h"

#include <algorithm>
#include <cmath>

namespace ostralim {
namespace {

/// The numbers of the plan's y axis need more room than the bare edge above it.
constexpr double sideGapFactor = 2.5;

void requireRanges(const SpaceBox& box) {
    if (std::ranges::any_of(spaceAxes, [&](SpaceAxis axis) { return !(box.span(axis) > 0); }))
        throw Error(ErrorNumber::DivisionByZero);
}

/// The rectangle around a box with these edges, whose first corner is (0, 0).
QRectF bounds(const std::array<QPointF, 3>& edges) {
    QRectF around;
    for (const QPointF& edge : edges)
        around.adjust(std::min(edge.x(), 0.0), std::min(edge.y(), 0.0), std::max(edge.x(), 0.0),
                      std::max(edge.y(), 0.0));
    return around;
}

} // namespace

float lg(float value) {
    if (!(value > 0))
        throw Error(ErrorNumber::InvalidArgument);
    return toSingle(std::log(double(value)) * 0.43429);
}

QPointF Viewpoint::direction(SpaceAxis axis) const {
    return polar(1, -angle(axis) * degree);
}

Axonometry::Axonometry(const SpaceBox& limits, const Viewpoint& viewpoint, const QRectF& room)
    : box(limits), edges{viewpoint.MX * viewpoint.direction(AxisX), viewpoint.MY * viewpoint.direction(AxisY),
                         viewpoint.direction(AxisZ)} {
    requireRanges(box);
    const QRectF unit = bounds(edges);
    // The cosine of a right angle is not quite 0.
    constexpr double flat = 1e-6;
    if (unit.width() < flat || unit.height() < flat)
        throw Error(ErrorNumber::DivisionByZero);

    MASSSTAB = std::min(room.width() / unit.width(), room.height() / unit.height());
    origin = room.center() - MASSSTAB * unit.center();
    for (QPointF& edge : edges)
        edge *= MASSSTAB;
}

QPointF Axonometry::project(const SpacePoint& point) const {
    QPointF place = origin;
    for (SpaceAxis axis : spaceAxes)
        place += edges[axis] * (double(point[axis]) - box.lower[axis]) / box.span(axis);
    return place;
}

ThreeViews::ThreeViews(const SpaceBox& limits, double gap, const QRectF& room)
    : box(limits), corner(room.topLeft()) {
    requireRanges(box);
    const QPointF gaps(sideGapFactor * gap, gap);
    MASSSTAB = std::min((room.width() - gaps.x()) / (box.span(AxisX) + box.span(AxisZ)),
                        (room.height() - gaps.y()) / (box.span(AxisY) + box.span(AxisZ)));
    const double depth = box.span(AxisZ) * MASSSTAB;
    planCorner = corner + QPointF(depth, depth) + gaps;
}

std::array<QPointF, 3> ThreeViews::project(const SpacePoint& point) const {
    const QPointF plan = planCorner + MASSSTAB * QPointF(double(point[AxisX]) - box.lower[AxisX],
                                                         double(box.upper[AxisY]) - point[AxisY]);
    const double depth = MASSSTAB * (double(point[AxisZ]) - box.lower[AxisZ]);
    return {plan, {plan.x(), corner.y() + depth}, {corner.x() + depth, plan.y()}};
}

QRectF ThreeViews::frame(View view) const {
    return QRectF(project(box.lower)[view], project(box.upper)[view]).normalized();
}

} // namespace ostralim
