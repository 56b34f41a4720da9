#pragma once

#include "evaluation/shear_lines.h"
#include "pages/multi/series_page.h"

namespace ostralim {

/// Page 1 of a series: the curves and points of all tests, and the shear lines with their cohesions
/// and friction angles. Loading it fits the lines, unless the stored ones belong to these tests.
class mdiMSEITE1 : public SeriesPage {
public:
    mdiMSEITE1(const Project& project, WindowHost& host);

private:
    bool prepare() override;
    std::vector<Picture> pictures() override;

    void BILD11(const Canvas& canvas) const; ///< τ over u.
    void BILD12(const Canvas& canvas) const; ///< ε1 over σ.
    void BILD13(const Canvas& canvas) const; ///< w2 over u.
    void BILD14(const Canvas& canvas) const; ///< τ over σ, with the shear lines.
    void BILD15(const Canvas& canvas) const; ///< The table of the specimens.
    void BILD16(const Canvas& canvas) const; ///< The table of the shearing, and the shear parameters.

    DiagramDialogStyle frmMKONTEXT1() const; ///< The dialog of the four diagrams.
    void openLineWindow();

    ShearLines lines_;
    std::vector<ShearCurve> curves_; ///< One for each test.
};

} // namespace ostralim
