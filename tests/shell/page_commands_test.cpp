#include "pages/result_page.h"
#include "platform/files.h"
#include "program_fixture.h"
#include "shell/page_navigator.h"
#include "store/schema.h"
#include "support/full_disk.h"

#include <QApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QTimer>

#include <gmock/gmock.h>

namespace ostralim {
namespace {

using testing::HasSubstr;

/// The sample project, with SAND-1 active.
class Pages : public test::ProgramFixture {
protected:
    Pages() { start(std::nullopt); }

    void choose(QAction* entry) {
        emit menus().mnuAUSWERTEN->aboutToShow();
        ASSERT_TRUE(entry->isEnabled());
        entry->trigger();
    }
    QString inFront() const { return window().activeChild().objectName(); }
    /// Evaluates the series and puts its pages away; the number of times that the presets were asked for.
    int calculateAndClose() {
        const int asked = calculateSeries();
        window().stbMAIN_PanelClick(Panel::ClosePages);
        return asked;
    }
    QString result(const QString& column) const { return rows("SELECT " + column + " FROM A1 WHERE ID = 1"); }
    QString pdf() const { return folder.filePath("pages.pdf"); }

    std::string printed(QPrinter::PrintRange range) {
        desktop.printDialog = [&](QPrinter& printer) {
            printer.setOutputFileName(pdf());
            printer.setCollateCopies(false);
            printer.setPrintRange(range);
            return true;
        };
        window().stbMAIN_PanelClick(Panel::Print);
        QProcess reader;
        reader.start("pdftotext", {pdf(), "-"});
        reader.waitForFinished();
        return reader.readAllStandardOutput().toStdString();
    }
};

TEST_F(Pages, TheMenuOffersWhatTheActiveDatasetsAllow) {
    for (auto [change, offered] : {std::pair{"", "1 0 1"},
                                   {"DELETE FROM A1 WHERE ID = 1", "0 0 1"},
                                   {"UPDATE E1 SET AKT = 1 WHERE ID < 3", "0 1 0"},
                                   {"UPDATE E1 SET AKT = 0", "0 0 0"}}) {
        sql(change);
        emit menus().mnuAUSWERTEN->aboutToShow();
        EXPECT_EQ(QString("%1 %2 %3")
                      .arg(menus().mnuBERECHNEN->isEnabled())
                      .arg(menus().mnuMBERECHNEN->isEnabled())
                      .arg(menus().mnuNEUBERECHNEN->isEnabled()),
                  offered);
    }
    EXPECT_EQ(rows("SELECT ID, KEN, BONEU FROM E1 JOIN A1 USING (ID) WHERE ID < 2 ORDER BY ID"),
              "0,M,1; 1,SAND-1,1");
}

TEST_F(Pages, AMovedPointCountsAtTheNextCalculationAndARecalculationUndoesIt) {
    const QString peak = result("TAF");
    choose(menus().mnuBERECHNEN);
    EXPECT_EQ(inFront(), "mdiSEITE1");
    EXPECT_TRUE(window().stbMAIN.panel(Panel::Cad).isVisible());
    EXPECT_FALSE(menus().mnuDATEI->isEnabled());
    EXPECT_TRUE(window().workspace().hasUnsavedChanges());
    const ChildWindow* page = &window().activeChild();
    choose(menus().mnuBERECHNEN);
    EXPECT_EQ(&window().activeChild(), page);

    sql("UPDATE G1 SET YP = 77 WHERE ID = 1 AND IDOBJEKT = 11 AND LFDNR = 0");
    choose(menus().mnuBERECHNEN);
    EXPECT_EQ(result("TAF"), "77");
    choose(menus().mnuNEUBERECHNEN);
    EXPECT_EQ(result("TAF, BONEU"), peak + ",0");
    EXPECT_EQ(window().loaded<ResultPage>().size(), 2);
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(Pages, EveryCommandTakesTheActiveTestThatTheListsShow) {
    // SAND-1, active by a mark that SQL takes as true but the lists cannot read, or stored under -3.
    QString moved;
    for (const char* table : datasetTables)
        moved += QString("UPDATE %1 SET ID = -3 WHERE ID = 1;").arg(table);
    for (const auto& [change, other] : {std::pair{QString("UPDATE E1 SET AKT = '1x' WHERE ID = 1"), "ID = 1"},
                                        {moved + "UPDATE E1 SET AKT = 1 WHERE ID = -3", "ID = -3"}}) {
        sql(change + "; UPDATE E1 SET AKT = 1 WHERE ID = 2");
        window().DATENSATZANZEIGEN();
        const auto untouched = [&] {
            QStringList all;
            for (const char* table : datasetTables)
                all << rows(QString("SELECT * FROM %1 WHERE %2 ORDER BY rowid").arg(table, other));
            return all.join('\n');
        };
        const QString before = untouched();
        for (QAction* command : {menus().mnuNEUBERECHNEN, menus().mnuBERECHNEN}) {
            choose(command);
            EXPECT_EQ(prompts.take(), "") << other;
            EXPECT_EQ(inFront(), "mdiSEITE1") << other;
        }
        EXPECT_EQ(rows("SELECT BONEU FROM A1 WHERE ID = 2"), "0") << other;
        EXPECT_EQ(window().stbMAIN.datasetText(), "SAND-2") << other;
        EXPECT_EQ(untouched(), before) << other;
    }
}

TEST_F(Pages, AFailedCalculationOrFirstPageLeavesTheTestUnevaluated) {
    sql("CREATE TRIGGER refuse BEFORE UPDATE OF TAF ON A1 BEGIN SELECT RAISE(ABORT, 'no'); END");
    choose(menus().mnuNEUBERECHNEN);
    EXPECT_EQ(result("BONEU"), "1");
    EXPECT_EQ(prompts.shown.size(), 1) << prompts.take();

    sql("DELETE FROM E3");
    choose(menus().mnuNEUBERECHNEN);
    EXPECT_EQ(result("BONEU"), "1");
    EXPECT_EQ(inFront(), "mdiAUTOSTART");
    EXPECT_TRUE(menus().mnuDATEI->isEnabled());
}

TEST_F(Pages, SettingsThatCannotBeStoredEndTheLoadingWithoutAFloodOfBoxes) {
    // As SQLite does on a full disk.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON G0 WHEN new.IDOBJEKT <> 14"
        " BEGIN SELECT RAISE(ROLLBACK, 'full'); END");
    choose(menus().mnuNEUBERECHNEN);
    EXPECT_THAT(prompts.shown.size(), testing::AllOf(testing::Ge(1), testing::Le(3))) << prompts.take();
    EXPECT_EQ(result("BONEU"), "1");
    EXPECT_EQ(rows("SELECT IDOBJEKT FROM G0"), "");
}

TEST_F(Pages, ASeriesIsRedrawnAndPrintedOnAFullDisk) {
    sql("UPDATE E1 SET AKT = ID < 6; INSERT INTO M1 (IDM, EB, SI0, SIB, AL) VALUES (1, 0.5, 1, 100, 0.95)");
    calculateSeries();
    ASSERT_EQ(window().loaded<ResultPage>().size(), 4);
    EXPECT_TRUE(window().stbMAIN.panel(Panel::ClosePages).isVisible());
    EXPECT_FALSE(window().stbMAIN.panel(Panel::Cad).isVisible());
    {
        const test::FullDisk full(0);
        for (ResultPage* page : window().loaded<ResultPage>()) {
            page->KONTEXT({});
            page->DRUCKEN();
        }
    }
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(Pages, ASeriesTakesOnlyEvaluatedTests) {
    sql("UPDATE E1 SET AKT = 1 WHERE ID < 4; UPDATE A1 SET BONEU = 1 WHERE ID = 2");
    choose(menus().mnuMBERECHNEN);
    EXPECT_EQ(prompts.take(), "&MBerechnen: Datensatz SAND-2 muß zuerst einzeln ausgewertet werden!");
    EXPECT_EQ(inFront(), "mdiAUTOSTART");
}

TEST_F(Pages, ASeriesAsksForItsCommentOnlyWhileItHasNoPresets) {
    sql("UPDATE E1 SET AKT = ID < 3");
    prompts.inputs = {std::nullopt};
    EXPECT_EQ(calculateSeries(), 1);
    EXPECT_EQ(prompts.take(), "Mehrfachauswertung: Kommentar: ");
    EXPECT_EQ(rows("SELECT IDM, KOM = '' FROM M1"), "1,1") << "a cancelled box leaves the comment empty";
    EXPECT_EQ(rows("SELECT BONEU FROM A1 WHERE ID = 0"), "0");

    window().stbMAIN_PanelClick(Panel::ClosePages);
    sql("UPDATE M1 SET KOM = 'Damm Nord'");
    EXPECT_EQ(calculateSeries(), 0);
    EXPECT_EQ(prompts.take(), "");
    EXPECT_EQ(rows("SELECT KOM FROM M1"), "Damm Nord");
}

TEST_F(Pages, ASeriesIsFittedWithItsPresetsWhenTheStoredLinesAreNotItsOwn) {
    sql("UPDATE E1 SET AKT = ID < 4; INSERT INTO M1 (IDM, AL) VALUES (1, 0.95)");
    const auto lines = [&] { return rows("SELECT XP, YP FROM G1 WHERE ID = 0 ORDER BY LFDNR"); };
    EXPECT_EQ(calculateAndClose(), 1);
    const QString fitted = lines();
    sql("UPDATE G1 SET XP = 1 WHERE ID = 0 AND LFDNR = 0");
    EXPECT_EQ(calculateAndClose(), 0);
    EXPECT_TRUE(lines().startsWith("1,")) << "an adjusted line is kept";

    for (const char* change :
         {"DELETE FROM G2_2 WHERE ID = 0 AND LFDNR = 1 AND PKTNR = 2", "UPDATE E1 SET AKT = ID < 3"}) {
        sql(change);
        EXPECT_EQ(calculateAndClose(), 1) << change;
        EXPECT_EQ(calculateAndClose(), 0) << change;
    }
    EXPECT_NE(lines(), fitted);
    EXPECT_EQ(rows("SELECT LFDNR, count(*) FROM G2_2 WHERE ID = 0 GROUP BY LFDNR"), "0,2; 1,2");
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(Pages, ASeriesTakesNoStoredPolylineForThePointsOfItsLines) {
    sql("UPDATE E1 SET AKT = ID < 4; INSERT INTO M1 (IDM, AL) VALUES (1, 0.95)");
    const auto polylines = [&] {
        return rows(
            "SELECT LFDNR, PKTNR, KEN, PX, PY FROM G2_2 WHERE ID = 0 AND KEN IS NOT NULL ORDER BY rowid");
    };
    // Points that the diagrams draw, numbered as the lines are.
    sql("INSERT INTO G2_2 (ID, IDOBJEKT, LFDNR, PKTNR, KEN, PX, PY) VALUES"
        " (0, 14, 1, 0, 'W', 5, 6), (0, 14, 1, 1, 'W', 7, 8), (0, 14, 1, 2, 'W', 9, 10), (0, 14, 1, 3, 'w', "
        "11, 12)");
    const QString stored = polylines();
    EXPECT_EQ(calculateAndClose(), 1);
    EXPECT_EQ(polylines(), stored);
    EXPECT_EQ(rows("SELECT LFDNR, count(*) FROM G2_2 WHERE ID = 0 AND KEN IS NULL GROUP BY LFDNR"),
              "0,3; 1,3");

    sql("UPDATE G1 SET XP = 1 WHERE ID = 0 AND LFDNR = 0;"
        "INSERT INTO G2_2 (ID, IDOBJEKT, LFDNR, PKTNR, KEN, PX, PY) VALUES (0, 14, 0, 3, 'W', 13, 14)");
    const QString more = polylines();
    EXPECT_EQ(calculateAndClose(), 0) << "the series is still evaluated";
    EXPECT_EQ(rows("SELECT XP FROM G1 WHERE ID = 0 AND LFDNR = 0"), "1");
    EXPECT_EQ(polylines(), more);
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(Pages, ASeriesWithoutAFitShowsNoPageAndStaysUnevaluated) {
    sql("UPDATE E1 SET AKT = 1 WHERE ID < 4; UPDATE A1 SET SIF = 100;"
        "INSERT INTO A1 (ID, BONEU) VALUES (0, 0); INSERT INTO M1 (IDM, AL) VALUES (1, 0.95)");
    EXPECT_EQ(calculateSeries(), 1) << "the lines are missing";
    EXPECT_THAT(prompts.take().toStdString(), HasSubstr("Lineare Regression"));
    EXPECT_EQ(rows("SELECT BONEU FROM A1 WHERE ID = 0"), "1");
    EXPECT_EQ(inFront(), "mdiAUTOSTART");
    EXPECT_TRUE(menus().mnuEXTRAS->isEnabled());
}

TEST_F(Pages, TheNavigatorKeepsToThePagesAndClosesWithThem) {
    choose(menus().mnuBERECHNEN);
    for (auto [typed, page] : {std::pair{"x", "mdiSEITE1"}, {"9", "mdiSEITE2"}}) {
        frmANZEIGEN navigator(Language::German, window(), nullptr);
        navigator.setAttribute(Qt::WA_DeleteOnClose, false);
        navigator.txtSEITE->setText(typed);
        navigator.accept();
        EXPECT_EQ(inFront(), page);
    }
    window().stbMAIN_PanelClick(Panel::ShowPage);
    const auto* navigator = window().findChild<frmANZEIGEN*>();
    EXPECT_TRUE(navigator->isVisible());
    EXPECT_EQ(navigator->txtSEITE->text(), "2"); // The page in front.
    window().stbMAIN_PanelClick(Panel::ClosePages);
    EXPECT_FALSE(navigator->isVisible());
    EXPECT_EQ(window().childWindows().size(), 1);
}

TEST_F(Pages, PrintIntoOnePdfOrSayThatTheDiskIsFull) {
    choose(menus().mnuBERECHNEN);
    window().showChild(*window().loaded<ResultPage>().at(1));
    const std::string all = printed(QPrinter::AllPages);
    EXPECT_EQ(std::ranges::count(all, '\f'), 2);
    EXPECT_THAT(all, HasSubstr("SAND-1"));

    const std::string second = printed(QPrinter::PageRange);
    EXPECT_EQ(second, all.substr(all.find('\f') + 1));
    EXPECT_EQ(prompts.take(), "");

    const test::FullDisk full(2000);
    EXPECT_EQ(printed(QPrinter::AllPages), second);
    EXPECT_THAT(prompts.take().toStdString(), HasSubstr("Drucken: VB-Error: 61"));
}

TEST_F(Pages, CopiesStayInTheirFolderAndDocumentsGoToTheWordProcessor) {
    sql("UPDATE E1 SET KEN = '../x' WHERE ID = 1");
    window().DATENSATZANZEIGEN();
    choose(menus().mnuBERECHNEN);
    const QDir project(window().project().folder());
    window().stbMAIN_PanelClick(Panel::ScreenCopy);
    EXPECT_FALSE(QImage(project.filePath("JPG/.._x-1.bmp")).isNull());
    prompts.inputs = {"../y"};
    window().stbMAIN_PanelClick(Panel::ScreenCopy);
    EXPECT_FALSE(project.exists("y.bmp"));
    EXPECT_TRUE(prompts.take().contains("Kopie: VB-Error: 5"));

    window().stbMAIN_PanelClick(Panel::WordProcessor);
    ASSERT_EQ(desktop.started.size(), 1);
    EXPECT_TRUE(readFile(desktop.started[0]).contains("opendocument.text"));
    QFileInfo(desktop.started[0]).dir().removeRecursively();
}

} // namespace
} // namespace ostralim
