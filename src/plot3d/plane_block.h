#pragma once

#include "plot3d/projection.h"

#include <vector>

/// A fitted plane as a wire-frame block: a prism that stands on the floor of the box over a rectangle,
/// with its top in the plane. Everything is in working units, on logarithmic x and y axes.
namespace ostralim {

/// z = A + B lg y + C lg x
struct Plane {
    float A = 0, B = 0, C = 0;

    /// The point of the plane above or below `point`.
    SpacePoint over(const SpacePoint& point) const;
};

/// One row of G4.
struct PlaneBlock {
    Plane first, second;
    /// The rectangle under the block, in the units of the axes.
    float XMINB = 0, XMAXB = 0, YMINB = 0, YMAXB = 0;
};

/// Points joined by straight lines.
using SpaceLine = std::vector<SpacePoint>;

/// The lines of a block by their part in it. The outlines end where they begin.
struct BlockLines {
    SpaceLine floor;
    std::vector<SpaceLine> posts;  ///< From the corners of the floor to the top.
    std::vector<SpaceLine> guides; ///< On the floor, from the x and the y axis to the block.
    SpaceLine firstTop;
    SpaceLine secondTop;
};

/// The block of the first plane in a box whose lower corner is `origin`.
/// InvalidArgument for a bound of 0 or less.
BlockLines blockOfOnePlane(const PlaneBlock& block, const SpacePoint& origin);

/// The same with the outline of the second plane. Where the two cross inside the rectangle, the top
/// follows the first plane only on the side of the corner (XMINB, YMINB); when they cross in that very
/// corner, on the side where it is the higher one.
BlockLines blockOfTwoPlanes(const PlaneBlock& block, const SpacePoint& origin);

} // namespace ostralim
