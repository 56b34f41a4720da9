#pragma once

#include "plot/point_symbols.h"
#include "plot/text.h"

#include <QLineF>

/// What a curve carries besides its line, in plane and axonometric diagrams alike. The enumerations
/// have the values that G2_1 stores; points are in mm on the page.
namespace ostralim {

/// Which points are marked. A value of 3 or more asks for about that many, evenly spaced.
enum class PointChoice { All = -2, First = -1, None = 0, Last = 1, FirstAndLast = 2 };

// clang-format off
enum class LabelPlace {
    AlongLastSegment, AboveLast, BelowLast, RightOfLast, LeftOfLast,
    AlongFirstSegment, AboveFirst, BelowFirst, RightOfFirst, LeftOfFirst,
    AlongMiddleSegment, LeftBelowLast, LeftAboveLast, RightBelowLast, RightAboveLast,
};
// clang-format on

/// The last three put heads on every segment.
enum class ArrowPlace { None, AtLast, AtFirst, AtBothEnds, Forwards, Backwards, BothWays };

struct CurveMarks {
    PointChoice PSIT = PointChoice::None;               ///< The points that get a symbol.
    PointSymbol PSTYP = PointSymbol::Cross;             ///< The symbol.
    PointChoice PNR = PointChoice::None;                ///< The points that get their number, from 0.
    QString TEXT;                                       ///< The label, a mark-up text.
    LabelPlace LAGETEXT = LabelPlace::AlongLastSegment; ///< Where the label goes.
    ArrowPlace LAGEPFEIL = ArrowPlace::None;            ///< Where arrow heads go.
    bool FARBEN = false;                                ///< Draws all of the curve in the symbol's colour.
};

/// The indexes of the chosen ones among `count` points.
std::vector<int> chosenPoints(PointChoice choice, int count);

struct LabelAnchor {
    QPointF point;
    TextAlignment alignment;
};
/// Where the label of a curve hangs, with gaps in mm when it stands beside a point. Nothing when the
/// curve lacks the point or segment, or the place is unknown.
std::optional<LabelAnchor> labelAnchor(const QPolygonF& curve, LabelPlace place, double gapToTheLeft = 2,
                                       double gapToTheRight = 2);

/// The arrows of a curve, each from its tail to its tip. See arrowHead().
std::vector<QLineF> curveArrows(const QPolygonF& curve, ArrowPlace place);

} // namespace ostralim
