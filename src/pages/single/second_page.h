#pragma once

#include "pages/single/test_page.h"

namespace ostralim {

/// Page 2 of a test: the normalised shear curve, and single results over the normal stress.
class mdiSEITE2 : public TestPage {
public:
    mdiSEITE2(const Project& project, WindowHost& host);

    bool load() override;

private:
    void BILD21(const Canvas& canvas) const; ///< The normalised shear curve.
    void drawValue(int picture, const Canvas& canvas) const;

    ShearCurve curveToPeak_;
};

} // namespace ostralim
