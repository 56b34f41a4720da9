#pragma once

#include "plot/diagram.h"

#include <array>

/// The symbols of construction drawings, for a scaled diagram. Points are in the values of its axes.
namespace ostralim {

struct GroundHatching {
    QPointF start;
    double H1 = 1; ///< The length of a stroke: in mm when KO is Area, else in the units of the axes.
    int ANS = 1;   ///< How often the pattern is repeated.
    double BE = 0; ///< The slope of the ground in degrees.
    Coordinates KO = Coordinates::World;
};
/// Hatches the surface of the ground.
void GELAENDESCHRAFFUR(clsGRAFIK& diagram, const GroundHatching& hatching);

enum class TriangleFill { Open, RightHalf, LeftHalf, Full };

struct LevelTriangle {
    QPointF point;
    double DH = 1;   ///< The height, in the units of the y axis.
    double RIWI = 0; ///< The direction of the level line in degrees, clockwise on the page.
    bool GW = false; ///< Adds the two lines that mean ground water.
    TriangleFill VOLL = TriangleFill::Open;
};
/// Marks a level with a triangle that stands on its tip.
void KOTENDREIECK(clsGRAFIK& diagram, const LevelTriangle& triangle);

/// An end of a member with its two loads, x to the right and y upwards.
struct LoadedEnd {
    QPointF point;
    std::array<QPointF, 2> loads;
};
/// Draws a member and, one on top of the other, two load areas of IT + 1 arrows. Their scale is MSP of
/// G0; when that is 0 it is chosen and stored. Leaves a dark red pen behind.
void LASTFLAECHEN(clsGRAFIK& diagram, const LoadedEnd& from, const LoadedEnd& to, int IT);

enum class ForceArrow { None, Across, Along };

/// Draws a member with the double arrow of a section force, SHHH mm long. Leaves a green pen behind.
void SCHNITTKRAFT(clsGRAFIK& diagram, QPointF from, QPointF to, double SHHH, ForceArrow TYP);

} // namespace ostralim
