#include "pages/multi/graduation.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace ostralim {
namespace {

const Pen faint{.colour = QColor(0, 0, 0, 40)};

// In mm.
constexpr double numberSpacing = 8;
constexpr double numberDistance = 2;
constexpr double titleDistance = 9;

/// The ticks without the two ends.
std::vector<float> innerTicks(const Scale& scale) {
    std::vector<float> ticks = scale.ticks;
    std::erase_if(ticks, [&](float tick) { return tick == scale.limits.MIN || tick == scale.limits.MAX; });
    return ticks;
}

/// The ticks of a logarithmic axis that can take a number beside those that have one: the powers of ten
/// first, then their multiples by 2 and 5.
std::vector<float> furtherNumbers(const Scale& scale, const std::function<QPointF(float)>& placeOf) {
    std::vector<float> numbered = scale.numbers;
    for (const int multiple : {1, 2, 5}) {
        for (const float tick : scale.ticks) {
            const double exponent = std::log10(tick / multiple);
            const bool hasRoom = std::ranges::all_of(numbered, [&](float other) {
                return QLineF(placeOf(tick), placeOf(other)).length() >= numberSpacing;
            });
            if (hasRoom && std::abs(exponent - std::round(exponent)) < 1e-4)
                numbered.push_back(tick);
        }
    }
    return {numbered.begin() + std::ssize(scale.numbers), numbered.end()};
}

void drawGrid(cls3DGRAFIK& diagram) {
    const auto [left, right] = diagram.scale(AxisX).limits;
    const auto [back, front] = diagram.scale(AxisY).limits;
    const float bottom = diagram.scale(AxisZ).limits.MIN;

    diagram.LINIENEINSTELLUNGEN(faint);
    for (const float x : innerTicks(diagram.scale(AxisX)))
        diagram.POLYGON3D({{x, back, bottom}, {x, front, bottom}});
    for (const float y : innerTicks(diagram.scale(AxisY)))
        diagram.POLYGON3D({{left, y, bottom}, {right, y, bottom}});
    for (const float z : innerTicks(diagram.scale(AxisZ)))
        diagram.POLYGON3D({{left, back, z}, {right, back, z}, {right, front, z}});
    diagram.LINIENEINSTELLUNGEN();
}

/// Whether x runs to the right and away from the viewer, and y to the right and towards them.
bool hasXAtTheBack(const Viewpoint& viewpoint) {
    const QPointF x = viewpoint.direction(AxisX), y = viewpoint.direction(AxisY);
    return x.x() > 0 && x.y() <= 0 && y.x() > 0 && y.y() > 0;
}

void numberTheFront(cls3DGRAFIK& diagram, const SpaceDescription& description, QPointF outwards) {
    const Axis &xAxis = description.axes[AxisX], &zAxis = description.axes[AxisZ];
    const Scale &x = diagram.scale(AxisX), &z = diagram.scale(AxisZ);
    const auto inFront = [&](float X, float Z) {
        return diagram.KOORDTRANSAXO(diagram.linearised({X, diagram.scale(AxisY).limits.MAX, Z}));
    };
    const auto onFloor = [&](float X) { return inFront(X, z.limits.MIN); };

    std::vector<float> numbers = furtherNumbers(x, onFloor);
    numbers.insert(numbers.end(), x.numbers.begin(), x.numbers.end());
    for (const float number : numbers)
        diagram.TEXT3D(onFloor(number) + outwards, formatNumber(number, xAxis.ESKZ), Coordinates::Drawing);
    const QLineF edge(onFloor(x.limits.MIN), onFloor(x.limits.MAX));
    diagram.TEXT3D(edge.center() + titleDistance * outwards, xAxis.ETEXT, Coordinates::Drawing);

    for (const float number : std::span(z.ticks).subspan(1))
        diagram.TEXT3D(inFront(x.limits.MAX, number) + QPointF(1, 0), formatNumber(number, zAxis.ESKZ),
                       Coordinates::Drawing, {TextX::Left, TextY::Middle});
}

} // namespace

bool drawGraduatedFrame(clsGRAFIK& diagram, const DiagramDescription& description, std::span<const float> X,
                        std::span<const float> Y) {
    if (!diagram.SKALEN(description, Scaling::FromData, X, Y))
        return false;
    const DiagramFrame& frame = *diagram.frame();
    const Scale &x = diagram.scale(Qt::Horizontal), &y = diagram.scale(Qt::Vertical);

    diagram.LINIENEINSTELLUNGEN(faint);
    for (const float tick : innerTicks(x))
        diagram.POLYGON({tick, y.limits.MIN}, {tick, y.limits.MAX});
    for (const float tick : innerTicks(y))
        diagram.POLYGON({x.limits.MIN, tick}, {x.limits.MAX, tick});
    diagram.LINIENEINSTELLUNGEN();

    const auto below = [&](float value) {
        return QPointF(frame.pointOf(value, 0).x(), frame.box.bottom() + numberDistance);
    };
    for (const float number : furtherNumbers(x, below))
        diagram.TEXT(below(number), formatNumber(number, description.x.ESKZ), Coordinates::Drawing,
                     {TextX::Centre});
    return true;
}

bool drawGraduatedBox(cls3DGRAFIK& diagram, SpaceDescription description, const Viewpoint& viewpoint,
                      const std::vector<SpacePoint>& data) {
    if (hasXAtTheBack(viewpoint))
        description.axes[AxisX].EAXE = 0;
    if (!diagram.SKALEN3D(description, Scaling::FromData, data))
        return false;
    drawGrid(diagram);
    if (hasXAtTheBack(viewpoint))
        numberTheFront(diagram, description, viewpoint.direction(AxisY));
    return true;
}

} // namespace ostralim
