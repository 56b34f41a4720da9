#pragma once

#include "pages/canvas.h"
#include "pages/diagram_style.h"
#include "plot/diagram.h"

namespace ostralim {

/// How far from zero the two axes must reach.
struct Reach {
    float x = 0;
    float y = 0;
};

/// Draws a diagram's frame, and returns the diagram for its curves; nothing after a box.
///
/// After an evaluation, and when the picture has no settings, it stores the style's defaults and
/// limits that hold `reach`. Otherwise the stored limits apply.
std::optional<clsGRAFIK> drawDiagram(const Canvas& canvas, const DiagramStyle& style, Reach reach);

/// Whether the picture has to start from its defaults. Failures are thrown.
bool needsDefaults(const Canvas& canvas, int picture);

/// The upper limits that a picture has stored; 0 for none. Failures are thrown.
Reach storedMaxima(const Project& project, int dataset, int picture);

/// The value furthest from zero on the side, or sides, that an axis shows; as a magnitude.
float reachOf(std::span<const float> values, AxisStyle::Span span = AxisStyle::Positive);

/// Draws a point symbol, and returns its place in mm; nothing when the axes do not show the point.
std::optional<QPointF> markPoint(clsGRAFIK& diagram, float x, float y, PointSymbol symbol);

/// Writes line 0 or 1 of a legend into the upper left corner of a diagram.
void drawLegend(clsGRAFIK& diagram, int line, PointSymbol symbol, const QString& caption);

} // namespace ostralim
