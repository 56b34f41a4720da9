#include "plot/painter.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace ostralim {
namespace {

constexpr double thinnestLine = 0.1; // mm
/// A path of more points is a measured curve, for which speed matters more than perfect corners.
constexpr int curvePoints = 64;

/// Keeps, of consecutive points in one column of pixels, the first, the two extremes and the last.
/// The curve then covers the same pixels, and no peak is lost.
QPolygonF thinned(const QPolygonF& curve) {
    QPolygonF kept;
    for (auto first = curve.begin(); first != curve.end();) {
        const double column = std::floor(first->x());
        const auto end =
            std::find_if(first, curve.end(), [&](QPointF point) { return std::floor(point.x()) != column; });
        const auto [top, bottom] = std::ranges::minmax_element(first, end, {}, &QPointF::y);
        for (const auto point : {first, std::min(top, bottom), std::max(top, bottom), end - 1})
            if (kept.isEmpty() || kept.last() != *point)
                kept << *point;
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

/// Draws items in the pixels of the painter's device, for as long as it lives.
class Replay {
public:
    Replay(QPainter& painter, double unitsPerMillimetre)
        : painter_(painter), toDevice_(QTransform::fromScale(unitsPerMillimetre, unitsPerMillimetre) *
                                       painter.deviceTransform()),
          scale_(std::sqrt(std::abs(toDevice_.determinant()))),
          raster_(painter.paintEngine()->type() == QPaintEngine::Raster) {
        painter_.save();
        painter_.setWorldTransform(painter_.deviceTransform().inverted(), true);
        painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    }
    Replay(const Replay&) = delete;
    ~Replay() { painter_.restore(); }

    void operator()(const Drawing::Path& path) {
        choose(path.pen, path.fill);
        QPolygonF points = toDevice_.map(path.points);
        if (raster_ && !path.closed && points.size() > curvePoints)
            return drawCurve(thinned(points));
        if (raster_ && isRuled(path))
            snapToPixels(points, widthOf(path.pen));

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
    /// In device pixels: whole ones on a raster, and at least one logical pixel.
    double widthOf(const Pen& pen) const {
        const double width = std::max(pen.width, thinnestLine) * scale_;
        if (!raster_)
            return width;
        return std::max({1.0, std::floor(painter_.device()->devicePixelRatio()), std::round(width)});
    }

    void choose(const Pen& pen, Drawing::Fill fill) {
        const double width = widthOf(pen);
        QPen chosen(pen.colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        // Qt has a much faster way with a line that is said to be one pixel wide.
        chosen.setCosmetic(raster_ && width == 1);
        if (QList<double> pattern = dashes(pen.style); !pattern.isEmpty()) {
            for (double& length : pattern)
                length *= std::max(scale_ / width, pixelsPerMillimetre);
            chosen.setDashPattern(pattern);
            chosen.setCapStyle(Qt::FlatCap);
        }
        painter_.setPen(pen.style == LineStyle::Invisible ? Qt::NoPen : chosen);
        painter_.setBrush(fill == Drawing::Filled ? QBrush(pen.colour) : Qt::NoBrush);
    }

    /// Moves ruled lines to where they cover whole pixels, so that antialiasing does not blur them.
    static void snapToPixels(QPolygonF& points, double width) {
        const auto snapped = [&](double position) { return std::round(position - width / 2) + width / 2; };
        for (QPointF& point : points)
            point = {snapped(point.x()), snapped(point.y())};
    }

    /// Qt fills the outline of a wide polyline as one shape, which takes seconds when it crosses itself
    /// often. Separate lines cost next to nothing.
    void drawCurve(const QPolygonF& points) {
        if (painter_.pen().isCosmetic() || painter_.pen().style() != Qt::SolidLine)
            return painter_.drawPolyline(points);
        for (qsizetype i = 1; i < points.size(); ++i)
            painter_.drawLine(points[i - 1], points[i]);
    }

    QPainter& painter_;
    QTransform toDevice_;
    double scale_; ///< Device pixels in a millimetre.
    bool raster_;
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
