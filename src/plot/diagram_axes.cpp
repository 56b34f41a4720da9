// The frame of clsGRAFIK: from the description and the stored settings to the drawn axes.

#include "platform/numbers.h"
#include "plot/diagram.h"
#include "plot/stored_objects.h"
#include "store/data_access.h"

#include <algorithm>

namespace ostralim {
namespace {

// Distances from the axis line in mm.
constexpr double tickLength = 1.5;
constexpr double numberDistance = 2;
constexpr double captionDistance = 6;

struct Scales {
    Scale x, y;
};

/// An axis without lists counts the millimetres of the drawing area.
Axis withLists(Axis axis, double length) {
    if (axis.ELMIN.empty())
        axis.ELMIN = {0, toSingle(length)};
    if (axis.ELDIFF.empty())
        axis.ELDIFF = {toSingle(length)};
    return axis;
}

/// The scale of an axis whose range follows that of another. The lengths are in mm.
Scale coupled(Axis axis, float lowerLimit, double length, Limits leader, double leaderLength) {
    if (leaderLength == 0)
        throw Error(ErrorNumber::DivisionByZero);
    axis.EBOMIN = axis.EBOMAX = false;
    const float upperLimit = toSingle(lowerLimit + (leader.MAX - leader.MIN) * length / leaderLength);
    return ACHSENSKALA(axis, {lowerLimit, upperLimit}, {}, Scaling::FromStored);
}

Scales chooseScales(const DiagramDescription& diagram, QSizeF area, const DiagramSettings& stored, Scaling NR,
                    std::span<const float> X, std::span<const float> Y) {
    const Axis xAxis = withLists(diagram.x, area.width()), yAxis = withLists(diagram.y, area.height());
    Scale x = ACHSENSKALA(xAxis, {stored.XMIN, stored.XMAX}, X, NR);
    Scale y = ACHSENSKALA(yAxis, {stored.YMIN, stored.YMAX}, Y, NR);
    const double width = area.width() - stored.RL - stored.RR, height = area.height() - stored.RO - stored.RU;
    if (diagram.EXYIT == RangeCoupling::YFollowsX)
        y = coupled(yAxis, y.limits.MIN, height, x.limits, width);
    if (diagram.EXYIT == RangeCoupling::XFollowsY)
        x = coupled(xAxis, x.limits.MIN, width, y.limits, height);
    return {x, y};
}

/// The limits that follow the data, as they are to be stored.
std::vector<Field> foundLimits(const DiagramDescription& diagram, const Scales& scales) {
    std::vector<Field> found;
    if (diagram.x.EBOMIN)
        found.push_back({"XMIN", scales.x.limits.MIN});
    if (diagram.x.EBOMAX)
        found.push_back({"XMAX", scales.x.limits.MAX});
    if (diagram.y.EBOMIN)
        found.push_back({"YMIN", scales.y.limits.MIN});
    if (diagram.y.EBOMAX)
        found.push_back({"YMAX", scales.y.limits.MAX});
    return found;
}

/// Sets up the scroll bar of an axis, and returns the shift in mm that its value asks for.
double scroll(ScrollBarState* bar, const AxisMapping& axis, double areaLength, double boxLength,
              const QRectF& place) {
    if (!bar)
        return 0;
    const double margins = areaLength - boxLength;
    const double available = areaLength * 1.01 - margins;
    const double needed = (axis.limits.MAX - axis.limits.MIN) / axis.scale;
    if (needed < available) {
        *bar = {};
        return 0;
    }
    const int page = toInteger(available / needed * ScrollBarState::maximum);
    *bar = {true, bar->value, place, page, toInteger(page / 50.0)};
    return bar->value * roundTo((available - needed - margins) / ScrollBarState::maximum, 3);
}

/// Sets up both scroll bars and shifts the frame by what it returns.
QPointF scroll(const DiagramDescription& diagram, DiagramFrame& frame) {
    constexpr double thickness = ScrollBarState::thickness;
    const QSizeF area = frame.area.size();
    const double right = area.width() - thickness, bottom = area.height() - thickness;
    const QPointF offset(
        scroll(diagram.EXBALKEN, frame.x, area.width(), frame.box.width(), {0, bottom, right, thickness}),
        scroll(diagram.EYBALKEN, frame.y, area.height(), frame.box.height(), {right, 0, thickness, bottom}));
    frame.x.start += offset.x();
    frame.y.start += offset.y();
    return offset;
}

bool isVisible(const ScrollBarState* bar) {
    return bar && bar->visible;
}

/// Whether the first number below the box reaches into the column of the numbers to its left.
bool takesCorner(const Axis& axis, const Scale& scale, const Font& font) {
    return axis.EAXE == 1 && !scale.numbers.empty() &&
           textWidth(formatNumber(scale.numbers.front(), axis.ESKZ), font) / 2 > numberDistance;
}

/// Draws one axis with its ticks, grid lines, numbers and caption. With `giveWayIn`, the font of the
/// numbers, the lowest number moves up as far as it must to stay clear of those below the box.
void drawAxis(clsGRAFIK& diagram, Qt::Orientation orientation, const Axis& axis, const Scale& scale,
              const Font* giveWayIn = nullptr) {
    if (axis.EAXE == 0)
        return;
    const bool horizontal = orientation == Qt::Horizontal;
    const AxisMapping& own = horizontal ? diagram.frame()->x : diagram.frame()->y;
    const AxisMapping& other = horizontal ? diagram.frame()->y : diagram.frame()->x;
    const auto point = [&](double along, double across) {
        return horizontal ? QPointF(along, across) : QPointF(across, along);
    };
    const auto positionOf = [&](float value) { return own.position(own.linearised(value)); };

    const double from = own.position(own.limits.MIN), to = own.position(own.limits.MAX);
    const auto [boxStart, boxEnd] =
        std::minmax({other.position(other.limits.MIN), other.position(other.limits.MAX)});
    // Below the box and to its right, the way outwards is that of growing positions.
    const int outwards = (axis.EAXE > 0) == horizontal ? 1 : -1;
    const int gap = std::abs(axis.EAXE) > 1 ? std::abs(axis.EAXE) : 0;
    const double line = (outwards > 0 ? boxEnd : boxStart) + outwards * gap;
    const TextAlignment alignment{TextX::Centre, outwards > 0 ? TextY::Top : TextY::Bottom,
                                  horizontal ? 0 : 90};
    const auto write = [&](double along, double distance, const QString& text) {
        diagram.TEXT(point(along, line + outwards * distance), text, Coordinates::Drawing, alignment);
    };

    diagram.LINIE(point(from, line), point(to, line), ClipTo::Area);
    for (const float tick : scale.ticks)
        diagram.LINIE(point(positionOf(tick), line), point(positionOf(tick), line + outwards * tickLength),
                      ClipTo::Area);
    for (const float gridLine : scale.gridLines)
        diagram.LINIE(point(positionOf(gridLine), boxStart), point(positionOf(gridLine), boxEnd),
                      ClipTo::Area);
    for (const float number : scale.numbers) {
        const QString text = formatNumber(number, axis.ESKZ);
        double along = positionOf(number);
        if (giveWayIn)
            along = std::min(along, std::max(from, to) + numberDistance - textWidth(text, *giveWayIn) / 2);
        write(along, numberDistance, text);
    }
    // With numbers only at the ends, the caption stands between them.
    write((from + to) / 2, scale.ZL <= 1 && !axis.isLogarithmic() ? numberDistance : captionDistance,
          axis.ETEXT);
}

} // namespace

bool clsGRAFIK::SKALEN(const DiagramDescription& diagram, Scaling NR, std::span<const float> X,
                       std::span<const float> Y) {
    picture_ = diagram.EIDOBJEKT;
    frame_.reset();
    scalingFailed_ = false;

    Guard guard(project_->prompts, "Skalen", Guard::VbFehlerNoBlank);
    scalingFailed_ = !guard.step([&] { drawFrame(diagram, NR, X, Y); });
    if (frame_ && !scalingFailed_) {
        drawStoredObjects(*this, guard);
        style_ = {};
    }
    return !scalingFailed_;
}

void clsGRAFIK::drawFrame(const DiagramDescription& diagram, Scaling NR, std::span<const float> X,
                          std::span<const float> Y) {
    const clsDATEN row = diagram.EID ? clsDATEN(*project_, "G0", *diagram.EID) : clsDATEN(*project_, "G0");
    const Keys picture{{"IDOBJEKT", picture_}};
    std::optional<DiagramSettings> settings = loadDiagramSettings(*project_, row.ESPIDW, picture_);
    if (!settings)
        throw Error(ErrorNumber::None);

    const Scales scales = chooseScales(diagram, area_.size(), *settings, NR, X, Y);
    if (const std::vector<Field> found = foundLimits(diagram, scales); !found.empty())
        row.writeRow(found, picture);
    if (onlyFindsLimits(NR))
        return;

    settings->XMIN = scales.x.limits.MIN;
    settings->XMAX = scales.x.limits.MAX;
    settings->YMIN = scales.y.limits.MIN;
    settings->YMAX = scales.y.limits.MAX;
    const std::pair storedScales(settings->MX, settings->MY);
    if (diagram.rescale)
        settings->MX = settings->MY = 0;
    DiagramFrame frame = MASSSTAB(area_, *settings, diagram.x.ESKT, diagram.y.ESKT);
    if (std::pair(settings->MX, settings->MY) != storedScales)
        row.writeRow({{"MX", settings->MX}, {"MY", settings->MY}}, picture);
    scrollOffset_ = scroll(diagram, frame);
    frame_ = frame;
    xScale_ = scales.x;
    yScale_ = scales.y;

    if (!isVisible(diagram.EXBALKEN) && !isVisible(diagram.EYBALKEN)) {
        drawAxis(*this, Qt::Horizontal, diagram.x, scales.x);
        drawAxis(*this, Qt::Vertical, diagram.y, scales.y,
                 takesCorner(diagram.x, scales.x, style_.font) ? &style_.font : nullptr);
    }
}

} // namespace ostralim
