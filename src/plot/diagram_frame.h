#pragma once

#include "plot/diagram_settings.h"
#include "plot/scale.h"

#include <QRectF>

namespace ostralim {

/// How the values of one axis lie on the page.
struct AxisMapping {
    Limits limits; ///< Logarithms on a logarithmic axis.
    ScaleType type = ScaleType::Linear;
    bool reversed = false; ///< The upper limit lies to the left, or at the top.
    double start = 0;      ///< The position in mm of the left or upper end.
    double scale = 1;      ///< Units per mm.

    /// The value itself, or its logarithm: what the axis is linear in.
    float linearised(float value) const;
    /// From a linearised value to mm, and back.
    double position(double value) const {
        return start + (reversed ? limits.MAX - value : value - limits.MIN) / scale;
    }
    double valueAt(double position) const;
};

/// Where a scaled diagram lies, in mm, and the way between its values and the page. A plain value:
/// a window that lets the user point into a diagram keeps a copy.
struct DiagramFrame {
    QRectF area; ///< The drawing area.
    QRectF box;  ///< The area less the margins: it holds grid and data.
    AxisMapping x, y;

    /// From values to mm. It takes logarithms for a logarithmic axis.
    QPointF KOORDTRANS(double X, double Y) const { return {x.position(X), y.position(Y)}; }
    /// From real values to mm, whatever the axes are.
    QPointF pointOf(float X, float Y) const { return KOORDTRANS(x.linearised(X), y.linearised(Y)); }
    /// From mm to real values.
    QPointF KOORDTRANSINV(QPointF point) const;

    /// Whether a point lies in the box and not on its edge.
    bool isInside(QPointF point) const;
    /// Whether a point gets its symbol: inside the box, or at the far end of an axis, as a load of
    /// 400 kN/m² on an axis up to 400 is. A result that is missing reads as 0, and stays hidden.
    bool showsSymbolAt(QPointF point) const;
};

/// Lays a diagram out in its area, and fills in the scales of `settings` where they are 0.
/// DivisionByZero when an axis has no range, or the margins leave it no room.
DiagramFrame MASSSTAB(const QRectF& area, DiagramSettings& settings, ScaleType ESKTX = ScaleType::Linear,
                      ScaleType ESKTY = ScaleType::Linear);

} // namespace ostralim
