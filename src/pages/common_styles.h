#pragma once

#include "evaluation/results.h"
#include "pages/diagram_dialog.h"
#include "pages/diagram_style.h"
#include "plot/point_symbols.h"

/// The diagrams and diagram dialogs that the first two pages of a test and of a series have in common.
namespace ostralim::styles {

/// Picture 11: τ over u. Repeated shearing has an axis to both sides of zero.
DiagramStyle shearCurve(bool repeated);
/// Picture 12: ε1 over σ.
DiagramStyle consolidation();
/// Picture 13: w2 over u.
DiagramStyle settlement();
/// Picture 14: τ over σ, at equal scales.
DiagramStyle coulomb();
/// Picture 21: τ/τf over u/uf.
DiagramStyle normalisedCurve();

/// What a test must show for its point to be drawn.
enum class Needs {
    Nothing,
    Dilatancy,     ///< PSMAX > 0.
    ZeroDilatancy, ///< PSMAX > 0 and PS0 < PSMAX.
};

/// A diagram with one point a test: a result over the normal stress.
struct ValueDiagram {
    DiagramStyle style;
    float Results::*x;
    float Results::*y;
    PointSymbol symbol;
    Needs needs = Needs::Nothing;
    int reference = 22; ///< The picture whose σ axis this one's follows.

    bool hasPoint(const Results& results) const;
};

/// Pictures 22 to 26.
const ValueDiagram& valueDiagram(int picture);

/// The axis maxima of pictures 11 to 14.
DiagramDialogStyle firstPageDialog(const char* name, bool repeated,
                                   std::vector<float> strainMaxima = consolidation().y.maxima);
/// The axis maxima of pictures 22 to 26.
DiagramDialogStyle secondPageDialog(const char* name);

} // namespace ostralim::styles
