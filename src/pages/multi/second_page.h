#pragma once

#include "pages/multi/series_page.h"
#include "pages/second_page_pictures.h"

namespace ostralim {

/// Page 2 of a series: the normalised shear curves of all tests, and their results over the normal stress.
class mdiMSEITE2 : public SeriesPage {
public:
    mdiMSEITE2(const Project& project, WindowHost& host);

private:
    bool prepare() override;
    std::vector<Picture> pictures() override;

    std::vector<PlottedTest> tests_;
};

} // namespace ostralim
