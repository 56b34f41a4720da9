#include "plot/diagram_frame.h"

#include "platform/error.h"
#include "platform/numbers.h"
#include "plot/geometry.h"
#include "statistics/dispersion.h"

#include <cmath>

namespace ostralim {
namespace {

AxisMapping mappingOf(Limits limits, ScaleType type, bool reversed, double start) {
    AxisMapping axis{.type = type, .reversed = reversed, .start = start};
    axis.limits = {axis.linearised(limits.MIN), axis.linearised(limits.MAX)};
    return axis;
}

float scaleThatFits(Limits limits, double length) {
    if (length <= 0)
        throw Error(ErrorNumber::DivisionByZero);
    return toSingle((static_cast<double>(limits.MAX) - limits.MIN) / length);
}

double realValue(const AxisMapping& axis, double position) {
    const double value = axis.valueAt(position);
    return axis.type == ScaleType::Logarithmic ? std::pow(10.0, value) : value;
}

bool isBetween(double position, double low, double high) {
    return position > low + samePosition && position < high - samePosition;
}

/// Whether a position is on the edge of the upper limit, or on that of a negative lower one.
bool isAtFarEnd(const AxisMapping& axis, double position, double low, double high) {
    const auto isOn = [&](double edge) { return std::abs(position - edge) <= samePosition; };
    const bool reachesBelowZero = axis.type == ScaleType::Linear && axis.limits.MIN < 0;
    return isOn(axis.reversed ? low : high) || (reachesBelowZero && isOn(axis.reversed ? high : low));
}

} // namespace

float AxisMapping::linearised(float value) const {
    return type == ScaleType::Logarithmic ? LOG10(value) : value;
}

double AxisMapping::valueAt(double position) const {
    const double distance = (position - start) * scale;
    return reversed ? limits.MAX - distance : limits.MIN + distance;
}

QPointF DiagramFrame::KOORDTRANSINV(QPointF point) const {
    return {realValue(x, point.x()), realValue(y, point.y())};
}

bool DiagramFrame::isInside(QPointF point) const {
    return isBetween(point.x(), box.left(), box.right()) && isBetween(point.y(), box.top(), box.bottom());
}

bool DiagramFrame::showsSymbolAt(QPointF point) const {
    const auto shows = [](const AxisMapping& axis, double position, double low, double high) {
        return isBetween(position, low, high) || isAtFarEnd(axis, position, low, high);
    };
    return shows(x, point.x(), box.left(), box.right()) && shows(y, point.y(), box.top(), box.bottom());
}

DiagramFrame MASSSTAB(const QRectF& area, DiagramSettings& settings, ScaleType ESKTX, ScaleType ESKTY) {
    const QRectF box = area.adjusted(settings.RL, settings.RO, -settings.RR, -settings.RU);
    AxisMapping x = mappingOf({settings.XMIN, settings.XMAX}, ESKTX, settings.OX != 1, box.left());
    AxisMapping y = mappingOf({settings.YMIN, settings.YMAX}, ESKTY, settings.OY == 1, box.top());

    float& MX = settings.MX;
    float& MY = settings.MY;
    if (MX == 0 || MY == 0) {
        MX = MX == 0 ? scaleThatFits(x.limits, box.width()) : MX;
        MY = MY == 0 ? scaleThatFits(y.limits, box.height()) : MY;
        if (settings.MYMX > 0 && MX > MY)
            MY = toSingle(settings.MYMX * MX);
        else if (settings.MYMX > 0)
            MX = toSingle(MY / settings.MYMX);
    }
    if (MX == 0 || MY == 0)
        throw Error(ErrorNumber::DivisionByZero);
    x.scale = MX;
    y.scale = MY;
    return {area, box, x, y};
}

} // namespace ostralim
