#pragma once

#include "evaluation/results.h"
#include "pages/single/test_page.h"

namespace ostralim {

/// Page 1 of a test: its curves, the Coulomb diagram, and the tables of specimen and shearing.
/// Loading it completes the evaluation from the characteristic points as they are stored.
class mdiSEITE1 : public TestPage {
public:
    mdiSEITE1(const Project& project, WindowHost& host);

    bool load() override;

private:
    std::optional<PageHeading> heading() const override;
    std::vector<Picture> pictures();

    void BILD11(const Canvas& canvas) const; ///< Shear stress over displacement.
    void BILD12(const Canvas& canvas) const; ///< Strain over normal stress.
    void BILD13(const Canvas& canvas) const; ///< Settlement over displacement.
    void BILD14(const Canvas& canvas) const; ///< Shear stress over normal stress.
    void BILD15(const Canvas& canvas) const; ///< The specimen.
    void BILD16(const Canvas& canvas) const; ///< The shearing, and the shear parameters.

    ShearCurve curve_;
    Results results_;
};

} // namespace ostralim
