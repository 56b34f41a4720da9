#include "plot3d/plane_block.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace ostralim {
namespace {

/// Planes whose slopes differ by less than this do not cross.
constexpr float parallel = 0.001f;
/// A corner at which the planes are closer than this lies on their crossing line. It covers the
/// rounding of single precision and of lg().
constexpr float touching = 0.001f;

using Corners = std::array<SpacePoint, 4>;
/// How far the first plane lies above the second, at each corner.
using Gaps = std::array<float, 4>;

Corners floorCorners(const PlaneBlock& block, float z) {
    const float left = lg(block.XMINB), right = lg(block.XMAXB);
    const float near = lg(block.YMINB), far = lg(block.YMAXB);
    return {{{left, near, z}, {left, far, z}, {right, far, z}, {right, near, z}}};
}

SpaceLine outline(const Plane& plane, const Corners& corners) {
    SpaceLine line;
    for (int corner : {0, 1, 2, 3, 0})
        line.push_back(plane.over(corners[corner]));
    return line;
}

Gaps gapsBetween(const PlaneBlock& block, const Corners& corners) {
    Gaps gaps;
    std::ranges::transform(corners, gaps.begin(), [&](const SpacePoint& corner) {
        const float gap = block.first.over(corner)[AxisZ] - block.second.over(corner)[AxisZ];
        return std::abs(gap) < touching ? 0 : gap;
    });
    return gaps;
}

bool crossInside(const PlaneBlock& block, const Gaps& gaps) {
    if (std::abs(block.first.B - block.second.B) < parallel &&
        std::abs(block.first.C - block.second.C) < parallel)
        return false;
    return std::ranges::min(gaps) < 0 && std::ranges::max(gaps) > 0;
}

/// The outline of the part of `plane` over which the gap is not negative.
SpaceLine outlineUpToCrossing(const Plane& plane, const Corners& corners, const Gaps& gaps) {
    SpaceLine line;
    for (std::size_t from = 0; from < corners.size(); ++from) {
        const std::size_t to = (from + 1) % corners.size();
        if (gaps[from] >= 0)
            line.push_back(plane.over(corners[from]));
        if (gaps[from] * gaps[to] < 0) {
            const float share = gaps[from] / (gaps[from] - gaps[to]);
            line.push_back(plane.over({std::lerp(corners[from][AxisX], corners[to][AxisX], share),
                                       std::lerp(corners[from][AxisY], corners[to][AxisY], share), 0}));
        }
    }
    line.push_back(line.front());
    return line;
}

} // namespace

SpacePoint Plane::over(const SpacePoint& point) const {
    return {point[AxisX], point[AxisY], toSingle(double(B) * point[AxisY] + A + double(C) * point[AxisX])};
}

BlockLines blockOfOnePlane(const PlaneBlock& block, const SpacePoint& origin) {
    const Corners corners = floorCorners(block, origin[AxisZ]);
    BlockLines lines;
    lines.floor = outline({.A = origin[AxisZ]}, corners);
    lines.firstTop = outline(block.first, corners);
    for (const SpacePoint& corner : corners)
        lines.posts.push_back({corner, block.first.over(corner)});
    for (auto [axis, corner] : {std::pair{AxisX, 0}, {AxisX, 1}, {AxisY, 0}, {AxisY, 3}}) {
        SpacePoint onWall = corners[corner];
        onWall[axis] = origin[axis];
        lines.guides.push_back({onWall, corners[corner]});
    }
    return lines;
}

BlockLines blockOfTwoPlanes(const PlaneBlock& block, const SpacePoint& origin) {
    const Corners corners = floorCorners(block, origin[AxisZ]);
    BlockLines lines = blockOfOnePlane(block, origin);
    lines.secondTop = outline(block.second, corners);

    Gaps gaps = gapsBetween(block, corners);
    if (!crossInside(block, gaps))
        return lines;
    if (gaps[0] < 0)
        std::ranges::transform(gaps, gaps.begin(), std::negate());
    lines.firstTop = outlineUpToCrossing(block.first, corners, gaps);

    // Beyond the crossing line the posts reach the second plane. All but the last also go on showing
    // how high the first plane is there.
    if (gaps.back() < 0)
        lines.posts.pop_back();
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        if (gaps[corner] < 0)
            lines.posts.push_back({corners[corner], block.second.over(corners[corner])});
    return lines;
}

} // namespace ostralim
