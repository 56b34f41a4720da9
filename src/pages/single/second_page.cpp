#include "pages/single/second_page.h"

#include "evaluation/result_tables.h"
#include "pages/common_styles.h"

namespace ostralim {

mdiSEITE2::mdiSEITE2(const Project& project, WindowHost& host) : TestPage("mdiSEITE2", 2, project, host) {}

bool mdiSEITE2::load() {
    Progress& progress = project().progress;
    progress.setValue(50);
    const auto stored = readTest() ? readResults(project(), ID) : std::nullopt;
    if (!stored)
        return false;
    progress.setValue(51);
    auto curve = readCurveToPeak(project(), ID);
    if (!curve)
        return false;
    plotted_ = {VART, *stored, std::move(*curve)};
    progress.setValue(52);
    drawPage(ID, BONEU,
             secondPagePictures({&plotted_, 1}, styles::secondPageDialog("frmKONTEXT2"),
                                {60, 68, 77, 84, 92, 99}));
    return true;
}

} // namespace ostralim
