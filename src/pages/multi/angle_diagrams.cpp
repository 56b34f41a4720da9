#include "pages/multi/angle_diagrams.h"

#include "pages/diagram_picture.h"
#include "pages/multi/graduation.h"
#include "pages/point_labels.h"
#include "platform/numbers.h"
#include "plot3d/space_diagram.h"
#include "plot3d/space_settings.h"
#include "store/data_access.h"

#include <algorithm>
#include <cmath>

namespace ostralim {
namespace {

/// The line across the top of a picture that holds its legend, and the one for a notice, in mm.
constexpr QPointF legendPlace(12, 2), noticePlace(12, 6.5);
constexpr double legendSpacing = 36;

constexpr DiagramSettings lineDefaults{.RL = 12, .RR = 6, .RO = 12, .RU = 12};
/// Angles fall with the void ratio, so its axis comes towards the viewer and the plane faces them.
constexpr SpaceSettings planeDefaults{.viewpoint = {.OX = 20, .OY = -27, .OZ = 90, .MX = 1.15f, .MY = 0.95f},
                                      .RL = 12,
                                      .RR = 8,
                                      .RO = 11,
                                      .RU = 5};

/// What the axes span when there is no point to show.
const std::vector<SpacePoint> noPoints{{0.1f, 1, 0}, {10, 1.5f, 50}};

/// A logarithmic axis whose limits are these multiples of a power of ten.
Axis logarithmicAxis(const Variable& variable, const std::vector<double>& multiples, bool fromData) {
    Axis axis{.EBOMIN = fromData,
              .EBOMAX = fromData,
              .ESKT = ScaleType::Logarithmic,
              .ELIT = {10},
              .ELGIT = {1},
              .ETEXT = variable.title(),
              .ESKZ = "#0.0###"};
    for (int exponent = -3; exponent <= 5; ++exponent)
        for (const double multiple : multiples)
            axis.ELMIN.push_back(toSingle(multiple * std::pow(10.0, exponent)));
    return axis;
}

/// Void ratios differ by a few per cent, so their limits lie that close together.
std::vector<double> closeMultiples() {
    std::vector<double> multiples;
    for (const auto& [from, to, step] : {std::array{100, 200, 5}, {200, 400, 10}, {400, 1000, 50}})
        for (int hundredths = from; hundredths < to; hundredths += step)
            multiples.push_back(hundredths / 100.0);
    return multiples;
}

/// The wide limits are for the corners of a plane whose points lie nearly in a line.
Axis angleAxis(const AngleSet& set, bool fromData) {
    const std::vector intervals{5, 5, 3, 4, 5, 6, 8, 5, 6, 8, 5, 4, 5, 5, 4};
    return {.EBOMIN = fromData,
            .EBOMAX = fromData,
            .ELMIN = {-1000, -500, -200, -100, -50, -20, -10, 0,  5,  10,  15,  20,  25,  30,
                      35,    40,   45,   50,   55,  60,  70,  80, 90, 100, 200, 500, 1000},
            .ELDIFF = {5, 10, 15, 20, 25, 30, 40, 50, 60, 80, 100, 200, 500, 1000, 2000},
            .ELIT = intervals,
            .ELGIT = {1},
            .ELZL = intervals,
            .ETEXT = QString(set.kind.symbol) + " [°]",
            .ESKZ = "##0"};
}

bool isOn(const Canvas& canvas, const ElementSwitch& element) {
    bool on = false;
    const auto keep = [&](Row row) { on = valueAs<bool>(row[0]); };
    seriesPresets(canvas.project).DT().read({element.column}, keep, 1);
    return on;
}

/// The legend, and what is missing for the first set that lacks something.
void drawHeading(const Canvas& canvas, const std::vector<AngleSet>& sets) {
    for (QPointF place = legendPlace; const AngleSet& set : sets) {
        const QString entry = QString("{s,1}%1  %2 %3")
                                  .arg(static_cast<int>(set.kind.pointSymbol))
                                  .arg(set.kind.name, set.kind.symbol);
        drawMarkup(canvas.drawing, place, entry, {}, {.pen = set.pen()});
        place.rx() += legendSpacing;
    }
    const auto hindered =
        std::ranges::find_if(sets, [](const AngleSet& set) { return !set.hasCoefficients(); });
    if (hindered != sets.end())
        drawMarkup(canvas.drawing, noticePlace, hindered->notice(), {}, {.font = {.bold = true}});
}

/// Draws one point, and from there a line to the angle given, in the way of one kit. Answers with the place
/// of the point in mm, when it shows.
using PointPainter =
    std::function<std::optional<QPointF>(const AnglePoint& point, float toAngle, PointSymbol symbol)>;

void drawPoints(const Canvas& canvas, const AngleDiagram& style, const std::vector<AngleSet>& sets,
                DrawingTools& tools, const PointPainter& draw) {
    const bool deviations = isOn(canvas, style.deviations);
    std::vector<PointLabel> labels;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (!isOn(canvas, style.points[i]))
            continue;
        tools.LINIENEINSTELLUNGEN(sets[i].pen());
        for (const AnglePoint& point : sets[i].fit.points) {
            const float toAngle = deviations ? point.fitted().value_or(point.angle) : point.angle;
            if (const auto place = draw(point, toAngle, sets[i].kind.pointSymbol))
                labels.push_back({*place, point.test, {{.size = 7}, sets[i].pen()}});
        }
    }
    if (isOn(canvas, style.numbers))
        drawLabels(canvas, labels, {LabelPlacing::Symbols, LabelPlace::RightOfFirst});
}

Plane planeOf(const AngleFit& fit) {
    return {fit.A.value, fit.B.value, fit.C.value};
}

/// The points that have a void ratio.
std::vector<SpacePoint> pointsInSpace(const std::vector<AngleSet>& sets) {
    std::vector<SpacePoint> points;
    for (const AngleSet& set : sets)
        for (const AnglePoint& point : set.fit.points)
            if (point.y > 0)
                points.push_back({point.x, point.y, point.angle});
    return points;
}

/// The planes over the rectangle that holds the points; there is at least one.
PlaneBlock blockOver(const std::vector<SpacePoint>& points, const std::vector<AngleSet>& sets) {
    const auto extent = [&](SpaceAxis axis) {
        const auto [least, greatest] =
            std::ranges::minmax(points, {}, [axis](const SpacePoint& point) { return point[axis]; });
        return Limits{least[axis], greatest[axis]};
    };
    const Limits x = extent(AxisX), y = extent(AxisY);
    const Plane second = sets.size() > 1 ? planeOf(sets[1].fit) : Plane{};
    return {planeOf(sets.front().fit), second, x.MIN, x.MAX, y.MIN, y.MAX};
}

/// The closed outline of a set's plane over the rectangle of a block, in real values.
SpaceLine outlineOf(const AngleSet& set, const PlaneBlock& block) {
    SpaceLine corners{{block.XMINB, block.YMINB},
                      {block.XMINB, block.YMAXB},
                      {block.XMAXB, block.YMAXB},
                      {block.XMAXB, block.YMINB},
                      {block.XMINB, block.YMINB}};
    for (SpacePoint& corner : corners)
        corner[AxisZ] = planeOf(set.fit).over({lg(corner[AxisX]), lg(corner[AxisY]), 0})[AxisZ];
    return corners;
}

/// The face of a set's plane, through which what lies behind it can be seen.
void tint(Drawing& drawing, const cls3DGRAFIK& diagram, const AngleSet& set, const PlaneBlock& block) {
    QPolygonF corners;
    for (const SpacePoint& corner : outlineOf(set, block))
        corners << diagram.KOORDTRANSAXO(diagram.linearised(corner));
    QColor colour = set.pen().colour;
    colour.setAlphaF(0.09f);
    drawing.polygon(corners, {.colour = colour}, Drawing::Filled);
}

/// The block of the first set's plane, with the second set's plane or the floor.
void drawBlock(const Canvas& canvas, const AngleDiagram& style, const std::vector<AngleSet>& sets,
               PlaneBlock block, cls3DGRAFIK& diagram) {
    if (style.plane)
        block.second = {.A = diagram.scale(AxisZ).limits.MIN};
    if (!storePlaneBlock(canvas.project, canvas.dataset, style.picture, block) ||
        (style.plane && !isOn(canvas, *style.plane)))
        return;
    for (const AngleSet& set : sets)
        if (set.fit.found())
            tint(canvas.drawing, diagram, set, block);
    if (style.plane || (sets.size() > 1 && sets[1].fit.found()))
        return diagram.BLOCK2();
    diagram.BLOCK1();
    diagram.LINIENEINSTELLUNGEN(sets.front().pen());
    diagram.POLYGON3D(outlineOf(sets.front(), block));
}

/// Without a block, posts tell where the points stand; the second set may still have its plane.
void drawWithoutBlock(const Canvas& canvas, const AngleDiagram& style, const std::vector<AngleSet>& sets,
                      const PlaneBlock& block, cls3DGRAFIK& diagram) {
    clsDATEN(canvas.project, "G4", canvas.dataset).LOESCHEN({{"IDOBJEKT", style.picture}});
    const std::vector<SpacePoint> points = pointsInSpace(sets);
    diagram.LINIENEINSTELLUNGEN({.colour = paletteColour(PaletteColour::Grey)});
    for (const auto& [x, y, angle] : points)
        diagram.POLYGON3D({{x, y, diagram.scale(AxisZ).limits.MIN}, {x, y, angle}});
    if (const AngleSet& last = sets.back(); last.fit.found() && !points.empty()) {
        tint(canvas.drawing, diagram, last, block);
        diagram.LINIENEINSTELLUNGEN(last.pen());
        diagram.POLYGON3D(outlineOf(last, block));
    }
}

} // namespace

void drawAngleLines(const Canvas& canvas, const AngleDiagram& style, const std::vector<AngleSet>& sets) {
    const bool fromData = needsDefaults(canvas, style.picture);
    if (fromData && !storeDiagramSettings(canvas.project, canvas.dataset, style.picture, lineDefaults))
        return;

    // With some air around them, so that no point lies on the frame.
    std::vector<float> x, angles;
    for (const AngleSet& set : sets) {
        for (const AnglePoint& point : set.fit.points) {
            x.insert(x.end(), {point.x / 1.1f, point.x * 1.1f});
            angles.insert(angles.end(), {std::max(point.angle - 0.5f, 0.0f), point.angle + 0.5f});
        }
    }
    if (x.empty()) {
        x = {noPoints[0][AxisX], noPoints[1][AxisX]};
        angles = {noPoints[0][AxisZ], noPoints[1][AxisZ]};
    }
    clsGRAFIK diagram(canvas.project, canvas.drawing, canvas.size);
    const DiagramDescription description{
        .EID = canvas.dataset,
        .EIDOBJEKT = style.picture,
        .x = logarithmicAxis(sets.front().x, {1, 1.5, 2, 3, 4, 5, 7}, fromData),
        .y = angleAxis(sets.front(), fromData),
        .rescale = true};
    if (!drawGraduatedFrame(diagram, description, x, angles))
        return;

    drawHeading(canvas, sets);
    const auto [left, right] = diagram.frame()->x.limits;
    for (const AngleSet& set : sets) {
        const auto onLine = [&](float logarithm) {
            return QPointF(std::pow(10.0, logarithm), planeOf(set.fit).over({logarithm, 0, 0})[AxisZ]);
        };
        diagram.LINIENEINSTELLUNGEN(set.pen());
        if (set.fit.found())
            diagram.POLYGON(onLine(left), onLine(right));
    }
    drawPoints(canvas, style, sets, diagram, [&](const AnglePoint& point, float toAngle, PointSymbol symbol) {
        diagram.POLYGON({point.x, point.angle}, {point.x, toAngle});
        return markPoint(diagram, point.x, point.angle, symbol);
    });
}

void drawAnglePlanes(const Canvas& canvas, const AngleDiagram& style, const std::vector<AngleSet>& sets) {
    const bool fromData = needsDefaults(canvas, style.picture);
    if (fromData && !storeSpaceSettings(canvas.project, canvas.dataset, style.picture, planeDefaults))
        return;
    const auto settings = loadSpaceSettings(canvas.project, canvas.dataset, style.picture);
    if (!settings)
        return;

    // The box holds the corners of the planes as well as the points.
    const std::vector<SpacePoint> points = pointsInSpace(sets);
    std::vector<SpacePoint> covered = points.empty() ? noPoints : points;
    const PlaneBlock block = blockOver(covered, sets);
    for (const AngleSet& set : sets)
        if (set.fit.found() && !points.empty())
            std::ranges::copy(outlineOf(set, block), std::back_inserter(covered));

    cls3DGRAFIK diagram(canvas.project, canvas.drawing, {{}, canvas.size});
    const SpaceDescription description{
        .EID = canvas.dataset,
        .EIDOBJEKT = style.picture,
        .axes = {logarithmicAxis(sets.front().x, {1, 2, 3, 4, 5, 6, 7, 8, 9}, fromData),
                 logarithmicAxis(sets.front().y, closeMultiples(), fromData),
                 angleAxis(sets.front(), fromData)}};
    if (!drawGraduatedBox(diagram, description, settings->viewpoint, covered))
        return;

    drawHeading(canvas, sets);
    if (sets.front().fit.found())
        drawBlock(canvas, style, sets, block, diagram);
    else
        drawWithoutBlock(canvas, style, sets, block, diagram);
    drawPoints(canvas, style, sets, diagram, [&](const AnglePoint& point, float toAngle, PointSymbol symbol) {
        if (point.y <= 0)
            return std::optional<QPointF>();
        const SpacePoint measured{point.x, point.y, point.angle};
        diagram.POLYGON3D({measured, {point.x, point.y, toAngle}}, {PointChoice::First, symbol});
        return std::optional(diagram.KOORDTRANSAXO(diagram.linearised(measured)));
    });
}

} // namespace ostralim
