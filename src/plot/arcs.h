#pragma once

#include "plot/diagram_frame.h"
#include "plot/drawing.h"

namespace ostralim {

/// What the ends of an arc carry, by the stored code LAGEPFEIL. An arc runs counter-clockwise on the
/// page, so on ordinary axes it starts at AL1.
enum class ArcEnds { Plain, ArrowAtEnd, ArrowAtStart, ArrowsAtBoth, DotThenArrow, ArrowThenDot };

/// A circle or a part of it.
struct CircleArc {
    QPointF centre;
    double R = 0; ///< The radius. On unequal scales it is measured in the direction of AL1.
    /// From AL1 to AL2, in radians from the x axis towards the y axis. An AL2 of 0 is a full turn.
    double AL1 = 0, AL2 = 0;
    ArcEnds LAGEPFEIL = ArcEnds::Plain;
    bool BOKREISP = false; ///< Draws chords of 10 degrees in place of the curve.
};

/// Draws the part of an arc that lies in a diagram's box. Its centre and radius are given in the units
/// of the axes, which are logarithms on a logarithmic one.
void drawArc(Drawing& drawing, const DiagramFrame& frame, const CircleArc& arc, const Pen& pen);

} // namespace ostralim
