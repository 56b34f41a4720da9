#include "exchange/exchange_dialog.h"
#include "exchange/information_dialog.h"
#include "pages/result_page.h"
#include "plot/painter.h"
#include "program_fixture.h"
#include "shell/start_screen.h"

#include <QApplication>
#include <QImage>
#include <QProgressBar>
#include <QTimer>

namespace ostralim {
namespace {

class Exchange : public test::ProgramFixture {
protected:
    void calculate(QAction* entry) {
        emit menus().mnuAUSWERTEN->aboutToShow();
        ASSERT_TRUE(entry->isEnabled());
        entry->trigger();
        ASSERT_EQ(window().loaded<ResultPage>().size(), 2);
    }

    /// The pictures of the loaded pages as the screen shows them; then the pages are closed.
    std::vector<QImage> shownPictures() {
        std::vector<QImage> images;
        for (const ResultPage* page : window().loaded<ResultPage>())
            for (const ExportedPicture& picture : page->visiblePictures())
                images.push_back(toImage(picture.drawing, picture.size));
        window().stbMAIN_PanelClick(Panel::ClosePages);
        return images;
    }

    static void exportDataset(frmEXPIMP& dialog, const QString& label) {
        dialog.lstEIGEN->clearSelection();
        dialog.lstEIGEN->findItems(label, Qt::MatchExactly).at(0)->setSelected(true);
        dialog.cmdEXPORT->click();
    }
};

TEST_F(Exchange, ACopiedTestKeepsItsMovedPointAndAxesInTheOtherProject) {
    start("P2");
    start(std::nullopt);
    calculate(menus().mnuNEUBERECHNEN);
    window().stbMAIN_PanelClick(Panel::ClosePages);
    sql("UPDATE G1 SET YP = 77 WHERE ID = 1 AND IDOBJEKT = 11 AND KEN = 2 AND LFDNR = 0;"
        "UPDATE G0 SET XMAX = 7, YMAX = 120 WHERE ID = 1 AND IDOBJEKT = 11");
    calculate(menus().mnuBERECHNEN);
    const std::vector<QImage> before = shownPictures();
    ASSERT_EQ(rows("SELECT KEN, TAF FROM E1 JOIN A1 USING (ID) WHERE ID = 1"), "SAND-1,77");

    {
        frmEXPIMP dialog(window().project(), &window());
        dialog.chooseFolder(laboratory.projectsFolder() + "/P2");
        exportDataset(dialog, "SAND-2"); // So that SAND-1 arrives under an id of its own there.
        exportDataset(dialog, "SAND-1");
        EXPECT_EQ(prompts.take(), "");
        exportDataset(dialog, "SAND-1");
        EXPECT_EQ(prompts.take(),
                  "Export/Import: Im Zielprojekt schon vorhanden und deshalb nicht kopiert:\nSAND-1");
    }

    start("P2");
    EXPECT_EQ(rows("SELECT ID, KEN, AKT FROM E1"), "1,SAND-2,0; 2,SAND-1,1");
    calculate(menus().mnuBERECHNEN);
    const std::vector<QImage> after = shownPictures();
    EXPECT_EQ(rows("SELECT TAF, BONEU FROM A1 WHERE ID = 2"), "77,0");
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t picture = 0; picture < before.size(); ++picture)
        EXPECT_TRUE(after[picture] == before[picture]) << "picture " << picture;
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(Exchange, TheInformationSystemExportMovesTheProgressBarWhileItListsAndExports) {
    start(std::nullopt);
    const QProgressBar& bar = *window().startScreen().pgbBERECHNEN;
    std::vector<int> shown, listing;
    QObject::connect(&bar, &QProgressBar::valueChanged, [&](int value) {
        if (!bar.isHidden())
            shown.push_back(value);
    });
    QTimer untilShown;
    untilShown.callOnTimeout([&] {
        if (auto* dialog = dynamic_cast<frmEXPINF*>(QApplication::activeModalWidget())) {
            untilShown.stop();
            listing = std::exchange(shown, {});
            dialog->lstDATENSAETZE->setCurrentItem(dialog->lstDATENSAETZE->topLevelItem(0));
            dialog->cmdNEU->click();
            dialog->reject();
        }
    });
    untilShown.start();

    menus().mnuEXPINF->trigger();

    EXPECT_EQ(prompts.take(), "");
    for (const std::vector<int>& values : {listing, shown}) {
        EXPECT_GE(values.size(), 2);
        EXPECT_TRUE(std::ranges::is_sorted(values));
        EXPECT_EQ(values.empty() ? 0 : values.back(), 100);
    }
    EXPECT_TRUE(bar.isHidden());
    EXPECT_EQ(bar.value(), 0);
}

} // namespace
} // namespace ostralim
