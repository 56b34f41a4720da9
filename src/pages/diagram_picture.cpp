#include "pages/diagram_picture.h"

#include "store/data_access.h"

#include <algorithm>
#include <array>

namespace ostralim {
namespace {

using enum AxisStyle::Span;

/// A load of 400 kN/m² may come out as 400.0001, which is no reason for an axis up to 800.
constexpr float withoutNoise = 1 - 1e-6f;

Axis axisOf(const AxisStyle& style, bool fromData) {
    Axis axis{.EBOMIN = fromData,
              .EBOMAX = fromData,
              .ELMIN = {0},
              .ELIT = {style.intervals},
              .ELGIT = {style.span == Symmetric ? 2 : 1},
              .ELZL = {1},
              .ETEXT = style.caption,
              .ESKZ = style.format};
    for (const float maximum : style.maxima) {
        if (style.span != Positive)
            axis.ELMIN.insert(axis.ELMIN.begin(), -maximum);
        if (style.span != Negative)
            axis.ELMIN.push_back(maximum);
        axis.ELDIFF.push_back(style.span == Symmetric ? 2 * maximum : maximum);
    }
    return axis;
}

/// The two values that an axis must cover.
std::array<float, 2> dataOf(const AxisStyle& style, float reach) {
    reach = std::max(reach, style.maxima.front());
    return {style.span == Positive ? 0 : -reach, style.span == Negative ? 0 : reach};
}

DiagramSettings defaultsOf(const DiagramStyle& style) {
    return {.OY = style.yDownwards ? -1 : 1,
            .RL = style.margins.left,
            .RR = style.margins.right,
            .RO = style.margins.top,
            .RU = style.margins.bottom,
            .MYMX = style.equalScales ? 1.0f : 0.0f};
}

/// The y axis follows the x axis, so it is x that has to make room for a high point.
float coupledReach(const DiagramStyle& style, Reach reach) {
    const auto holding = std::ranges::lower_bound(style.y.maxima, std::min(reach.y, style.y.maxima.back()));
    return std::max(reach.x, style.x.maxima.at(holding - style.y.maxima.begin()));
}

} // namespace

std::optional<clsGRAFIK> drawDiagram(const Canvas& canvas, const DiagramStyle& style, Reach reach) {
    const bool fromData = needsDefaults(canvas, style.picture);
    if (fromData && !storeDiagramSettings(canvas.project, canvas.dataset, style.picture, defaultsOf(style)))
        return std::nullopt;

    reach = {reach.x * withoutNoise, reach.y * withoutNoise};
    if (style.equalScales)
        reach.x = coupledReach(style, reach);
    const DiagramDescription description{.EID = canvas.dataset,
                                         .EIDOBJEKT = style.picture,
                                         .x = axisOf(style.x, fromData),
                                         .y = axisOf(style.y, fromData),
                                         .EXYIT = style.equalScales ? RangeCoupling::YFollowsX
                                                                    : RangeCoupling::None,
                                         .rescale = true};
    clsGRAFIK diagram(canvas.project, canvas.drawing, canvas.size);
    if (!diagram.SKALEN(description, fromData ? Scaling::FromData : Scaling::FromStored,
                        dataOf(style.x, reach.x), dataOf(style.y, reach.y)))
        return std::nullopt;
    return diagram;
}

bool needsDefaults(const Canvas& canvas, int picture) {
    const clsDATEN settings(canvas.project, "G0", canvas.dataset);
    return canvas.BONEU || settings.DT({{"IDOBJEKT", picture}}).extent("IDOBJEKT").count == 0;
}

Reach storedMaxima(const Project& project, int dataset, int picture) {
    Reach maxima;
    const auto keep = [&](Row row) { maxima = {valueAs<float>(row[0]), valueAs<float>(row[1])}; };
    clsDATEN(project, "G0", dataset).DT({{"IDOBJEKT", picture}}).read({"XMAX", "YMAX"}, keep, 1);
    return maxima;
}

float reachOf(std::span<const float> values, AxisStyle::Span span) {
    float reach = 0;
    for (const float value : values)
        reach = std::max(reach, span == Positive ? value : span == Negative ? -value : std::abs(value));
    return reach;
}

std::optional<QPointF> markPoint(clsGRAFIK& diagram, float x, float y, PointSymbol symbol) {
    diagram.mark(x, y, symbol);
    const QPointF place = diagram.frame()->pointOf(x, y);
    return diagram.frame()->showsSymbolAt(place) ? std::optional(place) : std::nullopt;
}

void drawLegend(clsGRAFIK& diagram, int line, PointSymbol symbol, const QString& caption) {
    const QString text = QString("{s,1}%1 ").arg(static_cast<int>(symbol)) + caption;
    diagram.TEXT({10, 5 + 3.5 * line}, text, Coordinates::Area);
}

} // namespace ostralim
