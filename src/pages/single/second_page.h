#pragma once

#include "pages/second_page_pictures.h"
#include "pages/single/test_page.h"

namespace ostralim {

/// Page 2 of a test: the normalised shear curve, and single results over the normal stress.
class mdiSEITE2 : public TestPage {
public:
    mdiSEITE2(const Project& project, WindowHost& host);

    bool load() override;

private:
    PlottedTest plotted_;
};

} // namespace ostralim
