#pragma once

#include "pages/multi/series_page.h"

namespace ostralim {

/// Page three of a series: the friction angles over the normal stress.
class mdiMSEITE3 : public SeriesPage {
public:
    mdiMSEITE3(const Project& project, WindowHost& host) : SeriesPage("mdiMSEITE3", 3, project, host) {}

private:
    bool prepare() override;
    std::vector<Picture> pictures() override;
};

/// Page four: their planes over stress and void ratio.
class mdiMSEITE4 : public SeriesPage {
public:
    mdiMSEITE4(const Project& project, WindowHost& host) : SeriesPage("mdiMSEITE4", 4, project, host) {}

private:
    std::vector<Picture> pictures() override;
};

/// Page five: the plane and the spread of the dilatancy angle. No command loads it.
class mdiMSEITE5 : public SeriesPage {
public:
    mdiMSEITE5(const Project& project, WindowHost& host) : SeriesPage("mdiMSEITE5", 5, project, host) {}

private:
    std::vector<Picture> pictures() override;
};

} // namespace ostralim
