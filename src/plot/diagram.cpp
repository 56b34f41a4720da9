#include "plot/diagram.h"

#include "platform/guard.h"
#include "platform/numbers.h"
#include "plot/geometry.h"
#include "store/project.h"

#include <array>

namespace ostralim {
namespace {

QPolygonF pagePoints(const DiagramFrame& frame, std::span<const float> X, std::span<const float> Y) {
    if (Y.size() < X.size())
        throw Error(ErrorNumber::Index);
    QPolygonF points;
    points.reserve(std::ssize(X));
    for (std::size_t i = 0; i < X.size(); ++i)
        points << frame.pointOf(X[i], Y[i]);
    return points;
}

/// The segments of a polyline that are switched on.
void drawSegments(Drawing& drawing, const QPolygonF& points, const std::vector<bool>& switches,
                  const QRectF& box, const Pen& pen) {
    for (qsizetype i = 1; i < points.size(); ++i)
        if (switches.at(i - 1))
            drawClipped(drawing, points.mid(i - 1, 2), box, pen);
}

} // namespace

clsGRAFIK::clsGRAFIK(const Project& project, Drawing& EOBJEKT, const QRectF& area)
    : project_(&project), drawing_(&EOBJEKT), area_(area) {}

void clsGRAFIK::withFrame(const QString& title, const std::function<void(const DiagramFrame&)>& draw) {
    if (scalingFailed_)
        return;
    if (frame_)
        Guard(project_->prompts, title, Guard::VbFehler).step([&] { draw(*frame_); });
    else
        Guard(project_->prompts, "Koordinatentransformation", Guard::VbFehler)
            .report(Error(ErrorNumber::DivisionByZero));
}

void clsGRAFIK::POLYGON(std::span<const float> X, std::span<const float> Y, const CurveMarks& marks,
                        const std::vector<bool>& BOL) {
    const Pen callersPen = style_.pen;
    if (marks.FARBEN)
        style_.pen.colour = typeColour(marks.PSTYP).value_or(callersPen.colour);

    withFrame("Polygon", [&](const DiagramFrame& frame) {
        const QPolygonF points = pagePoints(frame, X, Y);
        const QPointF base = basePoint.value_or(QPointF(frame.x.limits.MIN, frame.y.limits.MIN));
        if (EPTYP == CurveMode::Dots) {
            for (const QPointF point : points)
                if (frame.isInside(point))
                    drawing_->dot(point, style_.pen);
        } else if (EPTYP == CurveMode::Polyline && !BOL.empty()) {
            drawSegments(*drawing_, points, BOL, frame.box, style_.pen);
        } else {
            const QPolygonF outline = curveOutline(EPTYP, points, frame.KOORDTRANS(base.x(), base.y()));
            drawClipped(*drawing_, outline, frame.box, style_.pen);
        }
        drawMarks(points, marks);
    });
    style_.pen = callersPen;
}

void clsGRAFIK::drawMarks(const QPolygonF& points, const CurveMarks& marks) {
    const int count = static_cast<int>(points.size());
    for (const int i : chosenPoints(marks.PSIT, count))
        if (frame_->showsSymbolAt(points[i]))
            PUNKTSYMBOL(*drawing_, points[i], marks.PSTYP, style_.pen);
    for (const int i : chosenPoints(marks.PNR, count))
        TEXT(points[i] + QPointF(1, -1), QString::number(i), Coordinates::Drawing);
    if (const auto label = labelAnchor(points, marks.LAGETEXT))
        TEXT(label->point, marks.TEXT, Coordinates::Drawing, label->alignment);
    for (const QLineF& arrow : curveArrows(points, marks.LAGEPFEIL))
        PFEIL(arrow.p1(), arrow.p2());
}

void clsGRAFIK::POLYGON(QPointF from, QPointF to, const CurveMarks& marks) {
    const auto pair = [](double first, double second) {
        return std::array{static_cast<float>(first), static_cast<float>(second)};
    };
    POLYGON(pair(from.x(), to.x()), pair(from.y(), to.y()), marks);
}

void clsGRAFIK::mark(float X, float Y, PointSymbol PSTYP) {
    POLYGON(std::array{X}, std::array{Y}, {.PSIT = PointChoice::First, .PSTYP = PSTYP});
}

void clsGRAFIK::TEXT(QPointF position, const QString& text, Coordinates KO, TextAlignment alignment) {
    const auto draw = [&](QPointF anchor, const QRectF& window) {
        if (markupFits(window, anchor, text, alignment, style_))
            drawMarkup(*drawing_, anchor, text, alignment, style_);
    };
    if (text.isEmpty())
        return;
    if (KO == Coordinates::World)
        return withFrame("Text", [&](const DiagramFrame& frame) {
            draw(frame.pointOf(toSingle(position.x()), toSingle(position.y())), frame.box);
        });
    Guard(project_->prompts, "Text", Guard::VbFehler).step([&] {
        draw(KO == Coordinates::Area ? areaOrigin() + position : position, area_);
    });
}

void clsGRAFIK::KREIS(const CircleArc& arc, Coordinates KO) {
    withFrame("KREIS", [&](DiagramFrame frame) {
        CircleArc placed = arc;
        if (KO != Coordinates::World) {
            // Axes of one unit per mm that cross at the centre, and keep the directions of the diagram's.
            const QPointF centre = KO == Coordinates::Area ? areaOrigin() + arc.centre : arc.centre;
            frame.x = {.reversed = frame.x.reversed, .start = centre.x()};
            frame.y = {.reversed = frame.y.reversed, .start = centre.y()};
            placed.centre = {};
        }
        drawArc(*drawing_, frame, placed, style_.pen);
    });
}

QRectF clsGRAFIK::window(ClipTo BOSK) const {
    return BOSK == ClipTo::Box && frame_ ? frame_->box : area_;
}

void clsGRAFIK::LINIE(QPointF from, QPointF to, ClipTo BOSK) {
    drawClipped(*drawing_, QList{from, to}, window(BOSK), style_.pen);
}

void clsGRAFIK::LINIE(QPointF from, QPointF to, const QColor& FB, ClipTo BOSK) {
    if (const QRectF visible = QRectF(from, to).normalized() & window(BOSK); !visible.isEmpty())
        drawing_->rectangle(visible, {.colour = FB}, Drawing::Filled);
}

void clsGRAFIK::PFEIL(QPointF tail, QPointF tip) {
    drawClipped(*drawing_, arrowHead(tail, tip) << tip, window(ClipTo::Box), style_.pen);
}

} // namespace ostralim
