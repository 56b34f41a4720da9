#include "plot/painter.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>
#include <span>

namespace ostralim {
namespace {

constexpr double thinnestLine = 0.1;  // mm
constexpr double closeLines = 0.6;    // mm
constexpr double largestSymbol = 1.5; // mm
/// A path of more points is a measured curve, for which speed matters more than perfect corners.
constexpr int curvePoints = 64;

/// Reduces consecutive points in one column of pixels to a single stroke between their extremes.
/// The curve then covers the same pixels, and no peak is lost.
QPolygonF thinned(const QPolygonF& curve) {
    const auto columnOf = [](QPointF point) { return std::floor(point.x()); };
    QPolygonF kept;
    const auto keep = [&](QPointF point) {
        if (kept.isEmpty() || kept.last() != point)
            kept << point;
    };
    for (auto first = curve.begin(); first != curve.end();) {
        const double column = columnOf(*first);
        const auto end =
            std::find_if(first, curve.end(), [&](QPointF point) { return columnOf(point) != column; });
        auto [nearer, further] = std::ranges::minmax(std::span(first, end), {}, &QPointF::y);
        // Noise is a solid band only when its strokes fill their columns.
        if (!std::ranges::is_sorted(first, end, std::less(), &QPointF::y) &&
            !std::ranges::is_sorted(first, end, std::greater(), &QPointF::y) && further.y() - nearer.y() > 2)
            nearer.rx() = further.rx() = column + 0.5;

        // A line that leaps over columns keeps its own ends.
        if (kept.isEmpty() || std::abs(columnOf(kept.last()) - column) > 1)
            keep(*first);
        if (std::abs(further.y() - kept.last().y()) < std::abs(nearer.y() - kept.last().y()))
            std::swap(nearer, further);
        keep(nearer);
        keep(further);
        if (end == curve.end() || std::abs(columnOf(*end) - column) > 1)
            keep(*(end - 1));
        first = end;
    }
    return kept;
}

/// Whether all lines are horizontal or vertical, as those of frames, grids and tables are.
bool isRuled(const Drawing::Path& path) {
    const auto slants = [](QPointF from, QPointF to) {
        return std::min(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())) > 1e-6;
    };
    return std::ranges::adjacent_find(path.points, slants) == path.points.end() &&
           !(path.closed && slants(path.points.last(), path.points.first()));
}

/// Dashes and gaps in mm.
QList<double> dashes(LineStyle style) {
    switch (style) {
    case LineStyle::Dash:
        return {3, 1.2};
    case LineStyle::Dot:
        return {0.6, 0.7};
    case LineStyle::DashDot:
        return {2.4, 1, 0.6, 1};
    case LineStyle::DashDotDot:
        return {2.4, 0.7, 0.6, 0.7, 0.6, 0.7};
    default:
        return {};
    }
}

/// Moves the ruled lines of one direction to where they cover whole pixels, so that antialiasing does
/// not blur them. A line close to an earlier one keeps its distance from it: rounded each on its own,
/// the two halves of a double line would sometimes touch.
class PixelGrid {
public:
    explicit PixelGrid(double closeness) : closeness_(closeness) {}

    /// From and to the middle of a line, in pixels.
    double snapped(double position, double width) {
        const double edge = position - width / 2;
        double pixel = std::round(edge);
        const std::ranges::subrange close(pixels_.lower_bound(edge - closeness_),
                                          pixels_.upper_bound(edge + closeness_));
        if (!close.empty()) {
            const auto distance = [&](const auto& line) { return std::abs(line.first - edge); };
            const auto [itsEdge, itsPixel] = *std::ranges::min_element(close, {}, distance);
            pixel = std::clamp(itsPixel + std::round(edge - itsEdge), std::floor(edge), std::ceil(edge));
        }
        pixels_.emplace(edge, pixel);
        return pixel + width / 2;
    }

private:
    double closeness_;
    std::map<double, double> pixels_; ///< Where the edges of the lines so far went.
};

/// Draws items in the pixels of the painter's device, for as long as it lives.
class Replay {
public:
    Replay(QPainter& painter, double unitsPerMillimetre)
        : painter_(painter), toDevice_(QTransform::fromScale(unitsPerMillimetre, unitsPerMillimetre) *
                                       painter.deviceTransform()),
          scale_(std::sqrt(std::abs(toDevice_.determinant()))),
          raster_(painter.paintEngine()->type() == QPaintEngine::Raster), columns_(closeLines * scale_),
          rows_(closeLines * scale_) {
        painter_.save();
        painter_.setWorldTransform(painter_.deviceTransform().inverted(), true);
        painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    }
    Replay(const Replay&) = delete;
    ~Replay() { painter_.restore(); }

    void operator()(const Drawing::Path& path) {
        choose(path.pen, path.fill);
        QPolygonF points = toDevice_.map(path.points);
        if (!path.closed && points.size() > curvePoints)
            return drawCurve(raster_ ? thinned(points) : points);
        if (raster_ && isRuled(path))
            snap(points, path);

        if (points.size() == 1)
            painter_.drawPoint(points.first());
        else if (path.closed)
            painter_.drawPolygon(points);
        else
            painter_.drawPolyline(points);
    }

    void operator()(const Drawing::Arc& arc) {
        choose(arc.pen, arc.fill);
        const QPointF reach(arc.radius, arc.radius);
        const QRectF square = toDevice_.mapRect(QRectF(arc.centre - reach, arc.centre + reach));
        if (arc.span >= 360)
            return painter_.drawEllipse(square);
        QPainterPath path;
        path.arcMoveTo(square, arc.start);
        path.arcTo(square, arc.start, arc.span);
        painter_.drawPath(path);
    }

    void operator()(const Drawing::Text& text) {
        const QTransform turn = QTransform().rotate(-text.angle);
        QPointF baseline = toDevice_.map(text.corner + turn.map(QPointF(0, textAscent(text.font))));
        if (raster_ && text.angle % 180 == 0)
            baseline.setY(std::round(baseline.y()));
        else if (raster_ && text.angle % 90 == 0)
            baseline.setX(std::round(baseline.x()));
        const double zoom = scale_ * masterPixel(text.font);

        painter_.save();
        painter_.translate(baseline);
        painter_.rotate(-text.angle);
        painter_.scale(zoom, zoom);
        painter_.setFont(masterFont(text.font));
        painter_.setPen(text.colour);
        painter_.drawText(QPointF(), text.characters);
        painter_.restore();
    }

private:
    /// In device pixels, and in whole ones on a raster.
    double widthOf(const Pen& pen) const {
        const double width = std::max(pen.width, thinnestLine) * scale_;
        return raster_ ? std::max(1.0, std::round(width)) : width;
    }

    void snap(QPolygonF& points, const Drawing::Path& path) {
        const double width = widthOf(path.pen);
        const QRectF bounds = points.boundingRect();
        // A point symbol gets sides of whole pixels first, so that a square stays a square.
        const bool symbol = path.closed && std::max(bounds.width(), bounds.height()) < largestSymbol * scale_;
        for (QPointF& point : points) {
            if (symbol)
                point = (bounds.topLeft() - QPointF(width, width) / 2).toPoint() +
                        (point - bounds.topLeft()).toPoint() + QPointF(width, width) / 2;
            else
                point = {columns_.snapped(point.x(), width), rows_.snapped(point.y(), width)};
        }
    }

    void choose(const Pen& pen, Drawing::Fill fill) {
        const double width = widthOf(pen);
        QPen chosen(pen.colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        // Qt has a much faster way with a line that is said to be one pixel wide.
        chosen.setCosmetic(raster_ && width == 1);
        if (QList<double> pattern = dashes(pen.style); !pattern.isEmpty()) {
            // Qt counts them in pen widths. With a wide pen they grow, so that a dot stays a dot.
            for (double& length : pattern)
                length *= std::max(scale_ / width, 3.0);
            chosen.setDashPattern(pattern);
            chosen.setCapStyle(Qt::FlatCap);
        }
        painter_.setPen(pen.style == LineStyle::Invisible ? Qt::NoPen : chosen);
        painter_.setBrush(fill == Drawing::Filled ? QBrush(pen.colour) : Qt::NoBrush);
    }

    void drawCurve(const QPolygonF& points) {
        QPen pen = painter_.pen();
        pen.setJoinStyle(Qt::RoundJoin); // A mitre would make a peak higher than it is.
        painter_.setPen(pen);
        if (!raster_ || pen.isCosmetic())
            return painter_.drawPolyline(points);

        // Qt fills the outline of a wide polyline as one shape, which takes seconds when it crosses
        // itself often. Separate lines are cheap.
        for (qsizetype i = 1; i < points.size(); ++i) {
            const QLineF line(points[i - 1], points[i]);
            painter_.drawLine(line);
            if (pen.style() == Qt::CustomDashLine) {
                pen.setDashOffset(pen.dashOffset() + line.length() / pen.widthF());
                painter_.setPen(pen);
            }
        }
    }

    QPainter& painter_;
    QTransform toDevice_;
    double scale_; ///< Device pixels in a millimetre.
    bool raster_;
    PixelGrid columns_, rows_;
};

} // namespace

void paint(QPainter& painter, const Drawing& drawing, double unitsPerMillimetre) {
    if (!painter.isActive())
        return;
    Replay replay(painter, unitsPerMillimetre);
    for (const Drawing::Item& item : drawing.items())
        std::visit(replay, item);
}

QImage toImage(const Drawing& drawing, QSizeF size, double unitsPerMillimetre, const QColor& background) {
    QImage image((size * unitsPerMillimetre).toSize(), QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    paint(painter, drawing, unitsPerMillimetre);
    return image;
}

} // namespace ostralim
