#include "pages/point_labels.h"

#include "pages/ink_map.h"
#include "plot/geometry.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace ostralim {
namespace {

// In mm.
constexpr QMarginsF aroundDigits(0, 0.55, 0, 0.55); ///< What a line of text has above and below them.
constexpr QMarginsF clearance(0.3, 0.3, 0.3, 0.3);
constexpr QMarginsF betweenLabels(0.8, 0, 0.8, 0); ///< Lest 1 and 0 read as 10.
constexpr double symbolRadius = 1.1, curveRadius = 0.3;
constexpr double besideItsPoint = 2.4; ///< A label further off needs a line.
constexpr double nearestGap = 1.3, gapStep = 0.7, widestGap = 12;
constexpr double columnStep = 2.5, columnIndent = 2.5, columnMargin = 1.5;

// What counts against a place, as so many mm of distance from the point.
constexpr double perCoveredCell = 3, perCrossedCell = 0.25, perLine = 1.5, perRadianTurned = 0.5;

/// The shortest line from a point to a rectangle.
QLineF wayTo(QPointF point, const QRectF& place) {
    return {point,
            {std::clamp(point.x(), place.left(), place.right()),
             std::clamp(point.y(), place.top(), place.bottom())}};
}

/// Parts places that are ordered from the top down, by moving them down (1) or up (-1) only: first to
/// `limit`, and then clear of one another.
std::vector<QRectF> pushed(std::vector<QRectF> places, int way, double limit) {
    if (way < 0)
        std::ranges::reverse(places);
    for (auto place = places.begin(); place != places.end(); ++place) {
        double reached = std::max(way * place->center().y(), way * limit);
        for (const QRectF& other : std::span(places.begin(), place))
            if (std::abs(other.left() - place->left()) < other.width() + place->width() + columnIndent)
                reached = std::max(reached, way * other.center().y() + columnStep);
        place->moveCenter({place->center().x(), way * reached});
    }
    if (way < 0)
        std::ranges::reverse(places);
    return places;
}

/// Parts them to both sides alike, as far as they stay between two heights.
std::vector<QRectF> spread(const std::vector<QRectF>& places, double top, double bottom) {
    std::vector<QRectF> middle = pushed(places, 1, top);
    const std::vector<QRectF> raised = pushed(places, -1, bottom);
    for (std::size_t i = 0; i < middle.size(); ++i)
        middle[i].moveTop((middle[i].top() + raised[i].top()) / 2);
    return pushed(pushed(middle, -1, bottom), 1, top);
}

/// A place for the digits of a label.
struct Spot {
    QRectF place;
    std::optional<QLineF> leader;
    double drawback = 0;
};

/// Finds the spots for the labels of one picture, and draws them.
class Labeller {
public:
    /// The labels are ordered from the top down.
    Labeller(const Canvas& canvas, const std::vector<PointLabel>& labels, LabelPlacing placing)
        : canvas_(canvas), labels_(labels), placing_(placing), ink_(canvas.drawing, canvas.size) {}

    void drawAll() {
        std::vector<std::optional<Spot>> settled(labels_.size());
        if (placing_.subject == LabelPlacing::CurveEnds)
            settled = column();
        for (std::size_t i = 0; i < labels_.size(); ++i)
            if (settled[i])
                draw(labels_[i], *settled[i]);
        for (std::size_t i = 0; i < labels_.size(); ++i)
            if (!settled[i])
                draw(labels_[i], bestSpot(labels_[i].point, usualPlace(labels_[i])));
    }

private:
    QRectF usualPlace(const PointLabel& label) const {
        const auto [anchor, alignment] = labelAnchor(QList{label.point}, placing_.place).value();
        const QRectF line = markupBounds({}, QString::number(label.number), alignment, label.style);
        return QTransform().rotate(-placing_.angle).mapRect(line - aroundDigits).translated(anchor);
    }

    std::vector<QRectF> placesInColumn(const std::vector<QRectF>& usual) const {
        const double top = placing_.box.top() + columnMargin;
        std::vector<QRectF> places = spread(usual, top, placing_.box.bottom() - columnMargin);
        // The column steps over a line, such as that at zero.
        for (std::size_t i = 0; i < places.size(); ++i) {
            const QRectF lower = places[i].translated(0, columnStep);
            if (!isBlank(places[i]) && isBlank(lower) && lower.bottom() < placing_.box.bottom()) {
                places[i] = lower;
                places = pushed(places, 1, top);
            }
        }
        return places;
    }

    /// For each label its spot in a column; nothing where that is not blank.
    std::vector<std::optional<Spot>> column() const {
        std::vector<QRectF> usual;
        for (const PointLabel& label : labels_)
            usual.push_back(usualPlace(label));
        const std::vector<QRectF> places = placesInColumn(usual);
        const bool crowded = !std::ranges::equal(places, usual, [](const QRectF& place, const QRectF& own) {
            return std::abs(place.top() - own.top()) <= curveRadius;
        });

        std::vector<std::optional<Spot>> spots;
        for (std::size_t i = 0; i < places.size(); ++i) {
            Spot spot{places[i]};
            if (crowded) {
                const double room = canvas_.size.width() - spot.place.right() - clearance.right();
                spot.place.translate(std::min(columnIndent, room), 0);
                spot.leader = {labels_[i].point, {(spot.place + clearance).left(), spot.place.center().y()}};
            }
            spots.push_back(isBlank(spot.place) ? std::optional(spot) : std::nullopt);
        }
        return spots;
    }

    /// The usual place when it is faultless, or else the best on ever wider rings around the point.
    Spot bestSpot(QPointF point, const QRectF& usual) const {
        constexpr int directions = 16;
        Spot best = judged(point, usual, 0);
        if (best.drawback == 0)
            return best;
        best.drawback += wayTo(point, usual).length();
        const double usualDirection = RICHTUNGSWINKEL(point, usual.center());
        for (double gap = nearestGap; gap < std::min(best.drawback, widestGap); gap += gapStep) {
            for (int i = 0; i < directions; ++i) {
                const double direction = 360 * degree * i / directions;
                const double turned = std::abs(std::remainder(direction - usualDirection, 360 * degree));
                const QPointF way = polar(1, direction);
                QRectF place = usual;
                place.moveCenter(point + QPointF(way.x() * (gap + usual.width() / 2),
                                                 way.y() * (gap + usual.height() / 2)));
                if (const Spot spot = judged(point, place, gap + perRadianTurned * turned);
                    spot.drawback < best.drawback)
                    best = spot;
            }
        }
        return best;
    }

    /// A spot with its line, if it needs one, and with its faults added to `drawback`.
    Spot judged(QPointF point, const QRectF& place, double drawback) const {
        if (!fits(place))
            return {place, std::nullopt, std::numeric_limits<double>::infinity()};
        drawback += perCoveredCell * ink_.within(place + clearance);
        const QLineF way = wayTo(point, place + clearance);
        const double radius = hasSymbols() ? symbolRadius : curveRadius;
        const QPointF start = way.length() > radius ? way.pointAt(radius / way.length()) : way.p2();
        const int crossed = ink_.along({start, way.p2()});
        if (crossed == 0 && way.length() <= besideItsPoint && !isMistakable(point, place))
            return {place, std::nullopt, drawback};
        // A line too short to be seen settles nothing.
        const double missing = std::max(besideItsPoint - way.length(), 0.0);
        return {place, QLineF(hasSymbols() ? start : point, way.p2()),
                drawback + perLine * (1 + 2 * missing) + perCrossedCell * crossed};
    }

    /// Whether another point is about as close to a place. Points that coincide share their labels.
    bool isMistakable(QPointF point, const QRectF& place) const {
        constexpr double noticeable = 0.6;
        const double own = wayTo(point, place).length();
        return std::ranges::any_of(labels_, [&](const PointLabel& other) {
            return QLineF(point, other.point).length() > noticeable &&
                   wayTo(other.point, place).length() < own + noticeable;
        });
    }

    void draw(const PointLabel& label, const Spot& spot) {
        drawMarkup(canvas_.drawing, spot.place.center(), QString::number(label.number),
                   {TextX::Centre, TextY::Middle, placing_.angle}, label.style);
        ink_.addText(spot.place + betweenLabels);
        if (!spot.leader)
            return;
        QColor pale = label.style.pen.colour;
        pale.setAlphaF(0.5f);
        canvas_.drawing.line(spot.leader->p1(), spot.leader->p2(), {.colour = pale});
        ink_.add(*spot.leader);
        if (placing_.subject == LabelPlacing::Curves)
            canvas_.drawing.circle(label.point, curveRadius / 2, label.style.pen, Drawing::Filled);
    }

    bool fits(const QRectF& place) const { return QRectF({}, canvas_.size).contains(place); }
    bool isBlank(const QRectF& place) const { return fits(place) && ink_.within(place) == 0; }
    bool hasSymbols() const { return placing_.subject == LabelPlacing::Symbols; }

    const Canvas& canvas_;
    const std::vector<PointLabel>& labels_;
    const LabelPlacing placing_;
    InkMap ink_;
};

} // namespace

void drawLabels(const Canvas& canvas, std::vector<PointLabel> labels, LabelPlacing placing) {
    std::ranges::stable_sort(labels, {}, [](const PointLabel& label) { return label.point.y(); });
    if (!labels.empty())
        Labeller(canvas, labels, placing).drawAll();
}

} // namespace ostralim
