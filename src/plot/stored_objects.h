#pragma once

#include "plot/curve_marks.h"

namespace ostralim {

class clsGRAFIK;
class Guard;
struct Selection;

/// Draws the texts (G1), polylines (G2_1, G2_2) and arcs (G3) that the active dataset has stored for
/// the picture of a scaled diagram. An object that cannot be read is reported and passed over.
void drawStoredObjects(clsGRAFIK& diagram, Guard& guard);

/// How a row of G2_1 wants its points drawn.
struct PolylineStyle {
    Pen pen;
    CurveMarks marks;
};

/// The style in the first of these rows; a plain line without one. Failures are thrown.
PolylineStyle readPolylineStyle(const Selection& rows);

} // namespace ostralim
