#pragma once

#include "pages/canvas.h"
#include "plot/curve_marks.h"

namespace ostralim {

/// The number of a test, and the point of a picture that it names.
struct PointLabel {
    QPointF point; ///< In mm.
    int number;
    TextStyle style;
};

/// What labels name, and where they stand when nothing is in their way.
struct LabelPlacing {
    enum Subject {
        Symbols,
        Curves,    ///< Points somewhere along them.
        CurveEnds, ///< Their right ends. Crowded labels form a column, in the order of the curves.
    };

    Subject subject;
    LabelPlace place; ///< One of those beside, above or below a point.
    int angle = 0;    ///< In degrees, counter-clockwise.
    QRectF box;       ///< Of the diagram, for a column: it keeps between its top and bottom.
};

/// Writes labels into a picture that is otherwise complete, so that each can be read. One that would cover
/// something moves aside; where it could be taken for that of another point, a pale line leads to its own.
void drawLabels(const Canvas& canvas, std::vector<PointLabel> labels, LabelPlacing placing);

} // namespace ostralim
