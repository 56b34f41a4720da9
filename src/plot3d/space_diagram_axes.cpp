// The frame of cls3DGRAFIK: from the description and the stored settings to the box or the three views.

#include "platform/numbers.h"
#include "plot3d/space_diagram.h"
#include "plot3d/space_settings.h"
#include "store/data_access.h"

namespace ostralim {
namespace {

// Distances from an axis in mm.
constexpr double tickLength = 1.5;
constexpr double numberDistance = 2;
constexpr double boxTitleDistance = 3;
constexpr double viewTitleDistance = 6;

/// Where the axes lie in the three views.
constexpr struct {
    View view;
    SpaceAxis axis;
    Qt::Edge edge;
} viewAxes[] = {
    {Plan, AxisX, Qt::BottomEdge},    {Plan, AxisY, Qt::LeftEdge},       {FrontView, AxisX, Qt::TopEdge},
    {FrontView, AxisZ, Qt::LeftEdge}, {SideView, AxisZ, Qt::BottomEdge}, {SideView, AxisY, Qt::LeftEdge},
};
constexpr std::array axisColours{PaletteColour::DarkRed, PaletteColour::DarkBlue, PaletteColour::DarkGreen};

/// The texts of an axis of the box run along a neighbouring axis, away from the box and never upside down.
TextAlignment alongNeighbour(int ownAngle, int neighbourAngle) {
    const int angle = neighbourAngle % 180;
    const bool turned = angle > 90;
    const bool endsAtTheAxis = (angle == neighbourAngle) != turned;
    return {endsAtTheAxis ? TextX::Right : TextX::Left, ownAngle > 0 ? TextY::Bottom : TextY::Top,
            turned ? angle - 180 : angle};
}

/// The lower numbers of the y and the z axis share their anchor. When they would also share its side, the
/// number of z goes to the other one.
TextAlignment lowerNumberAlignment(SpaceAxis axis, TextAlignment alignment, const Viewpoint& viewpoint,
                                   bool yIsNumbered) {
    if (axis == AxisZ && yIsNumbered && (viewpoint.OY > 0) == (viewpoint.OZ > 0))
        alignment.ARY = alignment.ARY == TextY::Bottom ? TextY::Top : TextY::Bottom;
    return alignment;
}

} // namespace

bool cls3DGRAFIK::SKALEN3D(const SpaceDescription& diagram, Scaling NR, const std::vector<SpacePoint>& data) {
    diagram_ = diagram;
    axonometry_.reset();
    views_.reset();
    return Guard(project_->prompts, "Sub SKALEN3D, Klassenmodul cls3DGRAFIK", Guard::VbErrorNoColon)
        .step([&] {
            if (!diagram_.EID)
                diagram_.EID = clsDATEN(*project_).ESPIDW;
            drawFrame(NR, data);
        });
}

void cls3DGRAFIK::chooseScales(const SpaceBox& stored, Scaling NR, const std::vector<SpacePoint>& data) {
    std::vector<Field> found;
    for (const SpaceAxis axis : spaceAxes) {
        std::vector<float> values;
        for (const SpacePoint& point : data)
            values.push_back(point[axis]);
        const Axis& description = diagram_.axes[axis];
        scales_[axis] = spaceScale(description, {stored.lower[axis], stored.upper[axis]}, values, NR);

        const QString letter(QLatin1Char("XYZ"[axis]));
        if (description.EBOMIN)
            found.push_back({letter + "MIN", scales_[axis].limits.MIN});
        if (description.EBOMAX)
            found.push_back({letter + "MAX", scales_[axis].limits.MAX});
    }
    if (!found.empty())
        clsDATEN(*project_, "G0", *diagram_.EID).writeRow(found, {{"IDOBJEKT", diagram_.EIDOBJEKT}});
}

void cls3DGRAFIK::drawFrame(Scaling NR, const std::vector<SpacePoint>& data) {
    const auto settings = loadSpaceSettings(*project_, *diagram_.EID, diagram_.EIDOBJEKT);
    if (!settings)
        throw Error(ErrorNumber::None);
    chooseScales(settings->limits, NR, data);
    if (onlyFindsLimits(NR))
        return;

    const auto& [x, y, z] = scales_;
    const SpaceBox box{linearised({x.limits.MIN, y.limits.MIN, z.limits.MIN}),
                       linearised({x.limits.MAX, y.limits.MAX, z.limits.MAX})};
    room_ = area_.adjusted(settings->RL, settings->RO, -settings->RR, -settings->RU);
    LINIENEINSTELLUNGEN();
    if (diagram_.ETYP3D == Presentation::Axonometric) {
        axonometry_.emplace(box, settings->viewpoint, room_);
        for (const SpaceAxis axis : spaceAxes)
            drawBoxAxis(axis, settings->viewpoint);
    } else {
        views_.emplace(box, diagram_.EABSTAND, room_);
        for (const View view : {Plan, FrontView, SideView})
            drawing_->rectangle(views_->frame(view));
        for (const auto& [view, axis, edge] : viewAxes)
            drawViewAxis(view, axis, edge);
    }
}

SpacePoint cls3DGRAFIK::onAxis(SpaceAxis axis, float value) const {
    const auto& [x, y, z] = scales_;
    SpacePoint point{x.limits.MIN, y.limits.MIN, z.limits.MIN};
    point[axis] = value;
    return linearised(point);
}

/// The four edges along an axis, and the numbers at its ends, its title and its ticks.
void cls3DGRAFIK::drawBoxAxis(SpaceAxis axis, const Viewpoint& viewpoint) {
    const QPointF origin = axonometry_->origin;
    const QPointF along = axonometry_->edges[axis];
    const QPointF second = axonometry_->edges[(axis + 1) % 3], third = axonometry_->edges[(axis + 2) % 3];
    drawing_->line(origin, origin + along);
    for (const QPointF start : {origin + second, origin + third, origin + second + third})
        drawing_->line(start, start + along, {.style = LineStyle::Dot});

    if (diagram_.axes[axis].EAXE == 0)
        return;
    const SpaceAxis neighbour = axis == AxisX ? AxisY : AxisX;
    const QPointF outwards = -viewpoint.direction(neighbour);
    const TextAlignment alignment = alongNeighbour(viewpoint.angle(axis), viewpoint.angle(neighbour));
    const auto write = [&](QPointF place, const QString& text, TextAlignment aligned) {
        TEXT3D(place, text, Coordinates::Drawing, aligned);
    };
    const Axis& description = diagram_.axes[axis];
    const Scale& scale = scales_[axis];
    write(origin + numberDistance * outwards, formatNumber(scale.limits.MIN, description.ESKZ),
          lowerNumberAlignment(axis, alignment, viewpoint, diagram_.axes[AxisY].EAXE != 0));
    write(origin + along + numberDistance * outwards, formatNumber(scale.limits.MAX, description.ESKZ),
          alignment);
    write(origin + along / 2 + boxTitleDistance * outwards, description.ETEXT, alignment);

    for (const float tick : scale.ticks) {
        const QPointF place = KOORDTRANSAXO(onAxis(axis, tick));
        drawing_->line(place, place + tickLength * outwards);
    }
}

/// An axis along one edge of a view, with its ticks, grid lines, numbers and title.
void cls3DGRAFIK::drawViewAxis(View view, SpaceAxis axis, Qt::Edge edge) {
    const bool upright = edge == Qt::LeftEdge;
    const QPointF outwards = upright ? QPointF(-1, 0) : QPointF(0, edge == Qt::TopEdge ? -1 : 1);
    const QRectF frame = views_->frame(view);
    const QPointF across = -outwards * (upright ? frame.width() : frame.height());
    const TextAlignment alignment{TextX::Centre, edge == Qt::BottomEdge ? TextY::Top : TextY::Bottom,
                                  upright ? 90 : 0};
    const auto placeOf = [&](float value) { return KOORDTRANSRISSE(onAxis(axis, value))[view]; };

    const Axis& description = diagram_.axes[axis];
    const Scale& scale = scales_[axis];
    for (const float tick : scale.ticks)
        drawing_->line(placeOf(tick), placeOf(tick) + tickLength * outwards);
    for (const float value : scale.gridLines) {
        // The ends are edges of the frame.
        if (value != scale.limits.MIN && value != scale.limits.MAX)
            drawing_->line(placeOf(value), placeOf(value) + across);
        TEXT3D(placeOf(value) + numberDistance * outwards, formatNumber(value, description.ESKZ),
               Coordinates::Drawing, alignment);
    }
    const QLineF line(placeOf(scale.limits.MIN), placeOf(scale.limits.MAX));
    LINIENEINSTELLUNGEN({.colour = paletteColour(axisColours[axis])});
    drawing_->line(line.p1(), line.p2(), style_.pen);
    TEXT3D(line.center() + viewTitleDistance * outwards, description.ETEXT, Coordinates::Drawing, alignment);
    LINIENEINSTELLUNGEN();
}

} // namespace ostralim
