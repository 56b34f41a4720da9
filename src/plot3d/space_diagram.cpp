#include "plot3d/space_diagram.h"

#include "platform/guard.h"
#include "plot/geometry.h"
#include "plot3d/space_settings.h"
#include "store/project.h"

namespace ostralim {
namespace {

/// The colour that goes with a symbol in space: brighter than in plane diagrams.
QColor colourInSpace(PointSymbol symbol, const QColor& otherwise) {
    const std::array<QColor, 8> colours{Qt::blue,    Qt::green,         Qt::cyan,          Qt::red,
                                        Qt::magenta, QColor(0, 180, 0), QColor(0, 0, 180), Qt::black};
    const auto index = static_cast<std::size_t>(symbol);
    return index < colours.size() ? colours[index] : otherwise;
}

/// Whether a label or an arrow is asked for on one particular segment.
bool needsSegment(const CurveMarks& marks) {
    using enum LabelPlace;
    const bool along = marks.LAGETEXT == AlongFirstSegment || marks.LAGETEXT == AlongMiddleSegment ||
                       marks.LAGETEXT == AlongLastSegment;
    return (along && !marks.TEXT.isEmpty()) ||
           (marks.LAGEPFEIL >= ArrowPlace::AtLast && marks.LAGEPFEIL <= ArrowPlace::AtBothEnds);
}

std::optional<View> viewNamed(const QString& name) {
    if (name.isEmpty() || name == "GR")
        return Plan;
    if (name == "AR")
        return FrontView;
    if (name == "SR")
        return SideView;
    return {};
}

/// An arc counter-clockwise from `start`, uncut.
void drawArcOnPage(Drawing& drawing, QPointF centre, QPointF start, double degrees, ArcEnds ends,
                   const Pen& pen) {
    const QLineF radius(centre, start);
    const double reach = radius.length() + arrowLength;
    // Axes of one unit per mm that cross at the centre, in a box that holds all of the arc.
    const DiagramFrame frame{.box = QRectF(centre, centre).adjusted(-reach, -reach, reach, reach),
                             .x = {.start = centre.x()},
                             .y = {.reversed = true, .start = centre.y()}};
    const double AL1 = radius.angle() * degree;
    drawArc(drawing, frame,
            {.R = radius.length(), .AL1 = AL1, .AL2 = AL1 + degrees * degree, .LAGEPFEIL = ends}, pen);
}

Pen outlinePen(PaletteColour colour) {
    return {.width = 0.2, .colour = paletteColour(colour)};
}

} // namespace

cls3DGRAFIK::cls3DGRAFIK(const Project& project, Drawing& EOBJEKT, const QRectF& area)
    : project_(&project), drawing_(&EOBJEKT), area_(area) {
    style_.dialect = MarkupDialect::Axonometric;
}

SpacePoint cls3DGRAFIK::linearised(SpacePoint point) const {
    for (const SpaceAxis axis : spaceAxes)
        if (diagram_.axes[axis].isLogarithmic())
            point[axis] = lg(point[axis]);
    return point;
}

QPointF cls3DGRAFIK::KOORDTRANSAXO(const SpacePoint& point) const {
    if (!axonometry_)
        throw Error(ErrorNumber::DivisionByZero);
    return axonometry_->project(point);
}

std::array<QPointF, 3> cls3DGRAFIK::KOORDTRANSRISSE(const SpacePoint& point) const {
    if (!views_)
        throw Error(ErrorNumber::DivisionByZero);
    return views_->project(point);
}

std::vector<QPointF> cls3DGRAFIK::images(const SpacePoint& point) const {
    if (axonometry_)
        return {KOORDTRANSAXO(point)};
    if (!views_)
        return {};
    const auto places = KOORDTRANSRISSE(point);
    return {places.begin(), places.end()};
}

void cls3DGRAFIK::TEXT3D(const SpacePoint& point, const QString& text, TextAlignment alignment) {
    Guard(project_->prompts, "Sub TEXT3D, Klassenmodul cls3DGRAFIK", Guard::VbError).step([&] {
        if (!axonometry_ && !views_)
            return;
        // Three views give a point no one place; there x and y count as millimetres.
        const SpacePoint place = linearised(point);
        const QPointF anchor = axonometry_ ? KOORDTRANSAXO(place) : QPointF(place[AxisX], place[AxisY]);
        if (markupFits(room_, anchor, text, alignment, style_))
            TEXT3D(anchor, text, Coordinates::Drawing, alignment);
    });
}

void cls3DGRAFIK::TEXT3D(QPointF position, const QString& text, Coordinates KO, TextAlignment alignment) {
    Guard(project_->prompts, "Sub TEXT3D, Klassenmodul cls3DGRAFIK", Guard::VbError).step([&] {
        const QPointF anchor = KO == Coordinates::Area ? area_.topLeft() + position : position;
        drawMarkup(*drawing_, anchor, text, alignment, style_);
    });
}

void cls3DGRAFIK::BLOCK1() {
    drawBlock(blockOfOnePlane, style_.pen);
}

void cls3DGRAFIK::BLOCK2() {
    LINIENEINSTELLUNGEN();
    drawBlock(blockOfTwoPlanes, outlinePen(PaletteColour::Red));
}

void cls3DGRAFIK::drawBlock(BlockLines (*shape)(const PlaneBlock&, const SpacePoint&), const Pen& firstTop) {
    if (!axonometry_)
        return;
    const std::optional<PlaneBlock> block = loadPlaneBlock(*project_, *diagram_.EID, diagram_.EIDOBJEKT);
    if (!block)
        return;
    const auto draw = [this](const SpaceLine& line, const Pen& pen) {
        QPolygonF points;
        for (const SpacePoint& point : line)
            points << KOORDTRANSAXO(point);
        drawing_->polyline(points, pen);
    };
    const BlockLines lines = shape(*block, axonometry_->box.lower);
    draw(lines.floor, style_.pen);
    for (const SpaceLine& line : lines.posts)
        draw(line, style_.pen);
    for (const SpaceLine& line : lines.guides)
        draw(line, style_.pen);
    if (!lines.secondTop.empty())
        draw(lines.secondTop, outlinePen(PaletteColour::Blue));
    draw(lines.firstTop, firstTop);
}

void cls3DGRAFIK::POLYGON3D(const SpaceLine& points, const CurveMarks& marks) {
    const Pen callersPen = style_.pen;
    if (marks.FARBEN)
        style_.pen.colour = colourInSpace(marks.PSTYP, callersPen.colour);

    Guard(project_->prompts, "Polygon 3D", Guard::VbFehler).step([&] {
        std::array<QPolygonF, 3> curves;
        for (const SpacePoint& point : points)
            for (std::size_t view = 0; const QPointF place : images(linearised(point)))
                curves[view++] << place;
        for (const QPolygonF& curve : curves)
            drawCurve(curve, marks);
        if (curves.front().size() == 1 && needsSegment(marks))
            throw Error(ErrorNumber::Index);
    });
    style_.pen = callersPen;
}

void cls3DGRAFIK::drawCurve(const QPolygonF& curve, const CurveMarks& marks) {
    constexpr double gapToTheLeft = 1, gapToTheRight = 1.5;
    const int count = static_cast<int>(curve.size());
    if (count > 1)
        drawing_->polyline(curve, style_.pen);
    for (const int i : chosenPoints(marks.PSIT, count))
        PUNKTSYMBOL(*drawing_, curve[i], marks.PSTYP, style_.pen);
    for (const int i : chosenPoints(marks.PNR, count))
        TEXT3D(curve[i] + QPointF(1, -1), QString::number(i), Coordinates::Drawing);
    const auto label = labelAnchor(curve, marks.LAGETEXT, gapToTheLeft, gapToTheRight);
    if (label && marks.LAGETEXT <= LabelPlace::AlongMiddleSegment)
        TEXT3D(label->point, marks.TEXT, Coordinates::Drawing, label->alignment);
    for (const QLineF& arrow : curveArrows(curve, marks.LAGEPFEIL))
        drawing_->polygon(arrowHead(arrow.p1(), arrow.p2()), style_.pen);
}

void cls3DGRAFIK::KREISBOGEN3D(const SpacePoint& centre, float WI, const SpacePoint& start,
                               const QString& RISS, ArcEnds LAGEPFEIL) {
    const std::vector<QPointF> centres = images(centre), starts = images(start);
    std::optional<View> view = viewNamed(RISS);
    if (axonometry_ && view != FrontView && view != SideView)
        view = Plan; // The projection is the one view there is, whatever else the name says.
    if (WI > 0 && view && std::size_t{*view} < centres.size())
        drawArcOnPage(*drawing_, centres[*view], starts[*view], WI, LAGEPFEIL, style_.pen);
}

} // namespace ostralim
