#include "pages/multi/second_page.h"

#include "evaluation/result_tables.h"
#include "pages/common_styles.h"

namespace ostralim {

mdiMSEITE2::mdiMSEITE2(const Project& project, WindowHost& host)
    : SeriesPage("mdiMSEITE2", 2, project, host) {}

bool mdiMSEITE2::prepare() {
    project().progress.setValue(32);
    tests_.clear();
    for (int number = 0; const SeriesTest& test : series().tests) {
        auto curve = readCurveToPeak(project(), test.ID);
        if (!curve)
            return false;
        tests_.push_back({test.VART, test.results, std::move(*curve), number++});
        project().progress.keepAlive();
    }
    project().progress.setValue(34);
    return true;
}

std::vector<Picture> mdiMSEITE2::pictures() {
    DiagramDialogStyle dialog = styles::secondPageDialog("frmMKONTEXT2");
    dialog.switches = {{"BO5", "Punktnummern"}};
    return secondPagePictures(tests_, dialog, {38, 38, 40, 44, 46, 48});
}

} // namespace ostralim
