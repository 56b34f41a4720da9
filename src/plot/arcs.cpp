#include "plot/arcs.h"

#include "plot/geometry.h"

#include <algorithm>
#include <cmath>

namespace ostralim {
namespace {

constexpr double fullTurn = 360;

/// Into the range from 0 up to a full turn.
double normalised(double angle) {
    return angle - fullTurn * std::floor(angle / fullTurn);
}

/// The point at that many degrees after the start.
QPointF pointOf(const Drawing::Arc& arc, double sweep) {
    return arc.centre + polar(arc.radius, -(arc.start + sweep) * degree);
}

bool surrounds(const Drawing::Arc& circle, const QRectF& box) {
    const auto isReached = [&](QPointF corner) {
        return QLineF(circle.centre, corner).length() <= circle.radius;
    };
    return box.contains(circle.centre) && std::ranges::all_of(QPolygonF(box), isReached);
}

bool misses(const Drawing::Arc& circle, const QRectF& box) {
    const double reach = circle.radius;
    return !box.adjusted(-reach, -reach, reach, reach).contains(circle.centre);
}

/// The sweeps at which an arc begins, crosses the lines of the edges, and ends; ascending.
std::vector<double> crossings(const Drawing::Arc& arc, const QRectF& box) {
    std::vector<double> sweeps{0, arc.span};
    // An edge lies at a distance from the centre, in a direction.
    for (const auto& [distance, direction] : {std::pair{box.right() - arc.centre.x(), 0},
                                              {arc.centre.y() - box.top(), 90},
                                              {arc.centre.x() - box.left(), 180},
                                              {box.bottom() - arc.centre.y(), 270}}) {
        if (std::abs(distance) >= arc.radius - samePosition)
            continue;
        const double aside = std::acos(distance / arc.radius) / degree;
        for (const double angle : {direction - aside, direction + aside})
            if (const double sweep = normalised(angle - arc.start); sweep < arc.span)
                sweeps.push_back(sweep);
    }
    std::ranges::sort(sweeps);
    return sweeps;
}

void drawVisiblePieces(Drawing& drawing, const Drawing::Arc& arc, const QRectF& box) {
    const QRectF window = box.adjusted(-samePosition, -samePosition, samePosition, samePosition);
    const std::vector<double> sweeps = crossings(arc, box);
    for (std::size_t i = 1; i < sweeps.size(); ++i) {
        const double from = sweeps[i - 1], span = sweeps[i] - from;
        // Two points, because one might be where the arc touches the box from outside.
        if (span > 0 && window.contains(pointOf(arc, from + span / 2)) &&
            window.contains(pointOf(arc, from + span / 3)))
            drawing.add(Drawing::Arc{arc.centre, arc.radius, arc.start + from, span, arc.pen});
    }
}

/// The chords are counted from AL1, which is the end of a mirrored arc.
QPolygonF chords(const Drawing::Arc& arc, bool mirrored) {
    constexpr double step = 10;
    QPolygonF points;
    for (double sweep = 0; sweep < arc.span; sweep += step)
        points << pointOf(arc, mirrored ? arc.span - sweep : sweep);
    return points << pointOf(arc, mirrored ? 0 : arc.span);
}

void drawEnds(Drawing& drawing, const Drawing::Arc& arc, QLineF tips, ArcEnds ends, const QRectF& box) {
    using enum ArcEnds;
    if (arc.radius == 0)
        return;
    const double length = std::min(arrowLength, arc.span * degree * arc.radius / 2);
    const double sweep = length / arc.radius / degree;
    const auto arrow = [&](QPointF tip, double baseSweep) {
        const QPointF base = pointOf(arc, baseSweep);
        const QPointF wing = (base - arc.centre) / arc.radius * length * std::tan(arrowOpening);
        drawClipped(drawing, QList{tip, base - wing, base + wing, tip}, box, arc.pen);
    };
    if (ends == ArrowAtEnd || ends == ArrowsAtBoth || ends == DotThenArrow)
        arrow(tips.p2(), arc.span - sweep);
    if (ends == ArrowAtStart || ends == ArrowsAtBoth || ends == ArrowThenDot)
        arrow(tips.p1(), sweep);
    if (ends == DotThenArrow || ends == ArrowThenDot)
        drawing.circle(ends == DotThenArrow ? tips.p1() : tips.p2(), 0.5, arc.pen, Drawing::Filled);
}

} // namespace

void drawArc(Drawing& drawing, const DiagramFrame& frame, const CircleArc& arc, const Pen& pen) {
    const auto onPage = [&](QPointF offset) {
        return frame.KOORDTRANS(arc.centre.x() + offset.x(), arc.centre.y() + offset.y());
    };
    const QPointF centre = onPage({});
    const double AL2 = arc.AL2 == 0 ? fullTurn * degree : arc.AL2;
    const QPointF first = onPage(polar(arc.R, arc.AL1)), last = onPage(polar(arc.R, AL2));

    // Turning one axis round mirrors the arc: on the page it then runs from AL2 to AL1.
    const bool mirrored = frame.x.reversed == frame.y.reversed;
    const double start = (frame.x.reversed ? 180 : 0) + (mirrored ? -AL2 : arc.AL1) / degree;
    const double span = (AL2 - arc.AL1) / degree;
    const Drawing::Arc whole{centre, QLineF(centre, first).length(), normalised(start),
                             span > fullTurn - 1e-3 ? fullTurn : normalised(span), pen};
    // These leave out even the dots at the ends, which are not cut to the box.
    if (surrounds(whole, frame.box) || (!arc.BOKREISP && misses(whole, frame.box)))
        return;

    if (arc.BOKREISP)
        drawClipped(drawing, chords(whole, mirrored), frame.box, pen);
    else
        drawVisiblePieces(drawing, whole, frame.box);
    drawEnds(drawing, whole, mirrored ? QLineF(last, first) : QLineF(first, last), arc.LAGEPFEIL, frame.box);
}

} // namespace ostralim
