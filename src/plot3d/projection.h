#pragma once

#include <QPointF>
#include <QRectF>

#include <array>

/// From space to the page. Space is measured in working units: the value itself on a linear axis,
/// its logarithm on a logarithmic one. The page is measured in millimetres, with y growing downward.
namespace ostralim {

/// The decimal logarithm of the axonometric diagrams. InvalidArgument for 0 and less.
float lg(float value);

/// The places of the coordinates in everything that comes once per axis.
enum SpaceAxis { AxisX, AxisY, AxisZ };
inline constexpr std::array spaceAxes{AxisX, AxisY, AxisZ};

using SpacePoint = std::array<float, 3>;

/// The room between the limits of the three axes.
struct SpaceBox {
    SpacePoint lower{}, upper{};

    float span(SpaceAxis axis) const { return upper[axis] - lower[axis]; }
};

/// From where the box is seen.
struct Viewpoint {
    /// The angles of the axes to the horizontal in degrees, counter-clockwise.
    int OX = 0, OY = 240, OZ = 110;
    /// The lengths of the x and the y axis, that of the z axis being 1.
    float MX = 1, MY = 1;

    int angle(SpaceAxis axis) const { return std::array{OX, OY, OZ}[axis]; }
    /// One millimetre along an axis, on the page.
    QPointF direction(SpaceAxis axis) const;
};

/// The box in one parallel projection.
struct Axonometry {
    /// Makes the box as large as `room` allows, and centres it there.
    /// DivisionByZero when it has no width or no height on the page, or an axis has no range.
    Axonometry(const SpaceBox& limits, const Viewpoint& viewpoint, const QRectF& room);

    /// The place of a point. Nothing is clipped.
    QPointF project(const SpacePoint& point) const;

    SpaceBox box;
    double MASSSTAB = 0;          ///< The length of the z axis in mm.
    QPointF origin;               ///< The corner at the three lower limits: X0, Y0.
    std::array<QPointF, 3> edges; ///< From there to the far end of each axis.
};

/// The orthographic views: the plan, the front view above it and the side view on its left.
enum View { Plan, FrontView, SideView };

/// The box in three views at one scale. In the outer two, z grows toward the plan.
struct ThreeViews {
    /// Starts at the upper left corner of `room`, with `gap` mm above the plan and 2.5 times that on its
    /// left. DivisionByZero when an axis has no range.
    ThreeViews(const SpaceBox& limits, double gap, const QRectF& room);

    /// The places of a point, by View.
    std::array<QPointF, 3> project(const SpacePoint& point) const;
    QRectF frame(View view) const;

    SpaceBox box;
    double MASSSTAB = 0; ///< Millimetres per working unit.
    QPointF corner;      ///< The upper left corner of the whole layout.
    QPointF planCorner;  ///< That of the plan.
};

} // namespace ostralim
