#pragma once

#include "evaluation/derivative.h"
#include "plot/diagram_frame.h"

namespace ostralim {

/// A measured curve and the smoothed or differentiated series that is shown in its place.
///
/// A shown point is made of a run of measured ones. The two are matched within that run, and not by x
/// alone, because a repeated shearing passes every displacement many times.
struct CurveView {
    std::vector<float> x, y; ///< As measured.
    Derivative shown;

    /// The measured point that a shown one stands for: the first of its run that has got as far.
    int measuredPoint(int shownPoint) const;
    /// The way back. A number outside the curve gives the nearer end.
    int shownPoint(int measuredPoint) const;
    /// The shown point that is closest to a position in mm.
    int nearestTo(QPointF position, const DiagramFrame& frame) const;
    /// The first shown point that is closest in x alone.
    int nearestInX(float value) const;

    /// The range of the shown y, rounded to one decimal and never empty.
    Limits ownLimits() const;
};

} // namespace ostralim
