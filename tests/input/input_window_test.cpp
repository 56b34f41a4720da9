#include "input/input_window.h"
#include "platform/files.h"
#include "support/fake_host.h"
#include "support/grid_driver.h"
#include "support/project_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTabBar>
#include <QTest>

namespace ostralim {
namespace {

class InputWindow : public test::ProjectFixture {
protected:
    InputWindow() {
        presets.executeScript(
            "INSERT INTO TQB_V1 VALUES (0, 'Rahmen', 0.0125, 1, 60, 0.0004, 0.002, 0.01, 0.02, 0.3)");
    }

    /// Shows a new window, with a label and a water content unless a dataset is opened in it.
    mdiEINGABE& show(std::optional<int> id = {}) {
        auto* window = new mdiEINGABE(project, host);
        host.loadChild(window);
        host.showChild(*window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        if (id) {
            window->OEFFNEN(*id);
        } else {
            window->txtKEN->setText("P1");
            window->general->txtWG->setText("12,5");
        }
        return *window;
    }

    static void chooseDevice(mdiEINGABE& window) { QTest::keyClick(window.general->cboGER, Qt::Key_Down); }
    static GridModel& cells(mdiEINGABE& window) { return *window.readings->msgFLX->EFLX; }
    static void enterForces(mdiEINGABE& window, const QStringList& forces) {
        cells(window).setRowCount(static_cast<int>(forces.size()));
        cells(window).NUMMERIEREN();
        for (int row = 0; row < forces.size(); ++row) {
            cells(window).enterValue(row, 1, QString("3.4.26"));
            cells(window).enterValue(row, 2, QString("10:%1").arg(row));
            cells(window).enterValue(row, 4, forces[row]);
        }
    }

    test::FakeHost host;
};

TEST_F(InputWindow, StoresACompletedTestAndShowsItAgainWhateverBecomesOfTheDevice) {
    mdiEINGABE& window = show();
    chooseDevice(window);
    window.general->cboVART->setCurrentIndex(0);
    window.general->txtV1->setText("0,5");
    window.general->txtHP->setText("20");
    window.general->optBORHS[0]->click();
    window.presets->txtFST->setText("1");
    enterForces(window, {"0", "5", "6"});
    ASSERT_TRUE(window.OK(4));

    EXPECT_EQ(rows("SELECT * FROM E1"), "4,P1,,1");
    EXPECT_EQ(rows("SELECT * FROM E2"),
              "4,0,Rahmen,1,2.65,1,,0.125,20,60,0.0125,0.5,,0.0004,0.002,0.01,0.02,1,1,,keine");
    EXPECT_EQ(rows("SELECT I1, DATUM, UHRZEIT, NU, TU, UU FROM E3"),
              "0,2026-04-03,10:00:00,,0,0; 1,2026-04-03,10:01:00,,5,0.5; 2,2026-04-03,10:02:00,,6,1");
    EXPECT_EQ(rows("SELECT * FROM E4"), "4,0,10,0,0.05,5,0,-0.01,10,0,0.3");

    presets.executeScript("UPDATE TQB_V1 SET DP = 99");
    mdiEINGABE& again = show(4);
    EXPECT_EQ(again.general->txtWG->text(), "12,500");
    EXPECT_EQ(again.general->txtDP->text(), "60,00");
    EXPECT_EQ(again.general->txtFN->text(), "0,0004");
    EXPECT_EQ(cells(again).EMATRIX(1, 9), "0,500");
    ASSERT_TRUE(again.OK(5));
    for (const char* table : {"E2", "E3", "E4"}) {
        const QString of = QString("SELECT * FROM %1 WHERE ID = ").arg(table);
        const QString original = rows(of + "4");
        sql(QString("DELETE FROM %1 WHERE ID = 4; UPDATE %1 SET ID = 4").arg(table));
        EXPECT_EQ(rows(of + "4"), original);
    }
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(InputWindow, LeavesTheLimitsOfARepeatedShearingEmpty) {
    mdiEINGABE& window = show();
    window.general->cboVART->setCurrentIndex(1);
    ASSERT_TRUE(window.OK(1));
    EXPECT_EQ(rows("SELECT VART, PF, FST FROM E2"), "1,-1,0");
    EXPECT_EQ(rows("SELECT * FROM E4"), "1,0,10,0,,,0,,,-1,");
}

TEST_F(InputWindow, ReplacesAllStoredReadings) {
    mdiEINGABE& window = show();
    for (const int count : {10, 8}) {
        cells(window).setRowCount(count);
        cells(window).NUMMERIEREN();
        ASSERT_TRUE(window.OK(1));
    }
    EXPECT_EQ(rows("SELECT count(*), min(I1), max(I1) FROM E3"), "8,0,7");

    cells(window).removeRowsIf([](int) { return true; });
    window.general->optBOELEK[0]->click();
    ASSERT_TRUE(window.OK(1));
    EXPECT_EQ(rows("SELECT count(*) FROM E3"), "0");
    EXPECT_FALSE(show(1).readings->msgFLX->isEnabled());
}

TEST_F(InputWindow, OpensATestThatHasOnlyItsLabel) {
    sql("INSERT INTO E1 (ID, KEN) VALUES (3, 'X')");
    const mdiEINGABE& window = show(3);
    const GeneralTab& general = *window.general;
    EXPECT_EQ(window.txtKEN->text(), "X");
    EXPECT_EQ(general.txtWG->text(), "0,000");
    EXPECT_EQ(general.txtHP->text(), "");
    EXPECT_EQ(general.cboVART->currentIndex(), 0);
    EXPECT_EQ(general.cboPF->currentIndex(), 0);
    EXPECT_TRUE(general.optBORHS[1]->isChecked() && general.optBOELEK[0]->isChecked());
    EXPECT_FALSE(window.readings->msgFLX->isEnabled());
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(InputWindow, ShowsNothingOfTheDeviceBeforeInTheBoxesThatTheChosenOneCannotFill) {
    // A text costs what an infinity costs: its locked box stays empty, and the save stores no value.
    // Cancel ends the choice there, so that the values after it stay empty as well.
    const struct {
        const char* column;
        const char* stored;
        const char* box;
        const char* afterOk;
        const char* afterCancel;
    } cases[] = {
        {"FN", "1e999", "6\nTabelle TQB_V1, Spalte FN: Überlauf", "Kasten,0.5,0,100,,0.004,0.03,0.04,0.6",
         "Kasten,0.5,0,100,,,,,"},
        {"FN", "'abc'", "13\nTabelle TQB_V1, Spalte FN: Typen unverträglich: abc",
         "Kasten,0.5,0,100,,0.004,0.03,0.04,0.6", "Kasten,0.5,0,100,,,,,"},
        {"FT", "'abc'", "13\nTabelle TQB_V1, Spalte FT: Typen unverträglich: abc",
         "Kasten,0.5,0,100,0.001,,0.03,0.04,0.6", nullptr},
        {"ZN", "'0,5'", "13\nTabelle TQB_V1, Spalte ZN: Typen unverträglich: 0,5",
         "Kasten,,0,100,0.001,0.004,0.03,0.04,0.6", nullptr},
    };
    for (const auto& [column, stored, box, afterOk, afterCancel] : cases) {
        presets.executeScript(
            QString("DELETE FROM TQB_V1 WHERE IDV = 1;"
                    "INSERT INTO TQB_V1 VALUES (1, 'Kasten', 0.5, 0, 100, 0.001, 0.004, 0.03, 0.04, 0.6);"
                    "UPDATE TQB_V1 SET %1 = %2 WHERE IDV = 1")
                .arg(column, stored));
        for (auto [answer, device] : {std::pair{Answer::Ok, afterOk}, {Answer::Cancel, afterCancel}}) {
            if (!device)
                continue;
            sql("DELETE FROM E1; DELETE FROM E2; DELETE FROM E4; INSERT INTO E1 (ID, KEN) VALUES (3, 'X');"
                "INSERT INTO E2 (ID, GER, ZN, PF, DP, FN, FT, FW, FU) VALUES (3, 'Rahmen', 0.0125, 1, 60, "
                "0.002,"
                " 0.002, 0.01, 0.02);"
                "INSERT INTO E4 (ID, DEU) VALUES (3, 0.3)");
            mdiEINGABE& window = show(3);
            prompts.answers = {answer};
            chooseDevice(window);
            EXPECT_EQ(prompts.take(), QString("Vorgabewerte: VB-Fehler:") + box);
            const GeneralTab& general = *window.general;
            const QLineEdit* locked = QString(column) == "FN"   ? general.txtFN
                                      : QString(column) == "FT" ? general.txtFT
                                                                : general.txtZN;
            EXPECT_EQ(locked->text(), "") << column;
            ASSERT_TRUE(window.OK(3));
            EXPECT_EQ(rows("SELECT GER, ZN, PF, DP, FN, FT, FW, FU, DEU FROM E2, E4"), device) << stored;
        }
    }
}

TEST_F(InputWindow, ShowsNoStoredValueThatIsNotOfItsColumnsType) {
    // A number beyond its column's range overflows: beyond a float, or beyond a SMALLINT.
    sql("INSERT INTO E1 (ID, KEN) VALUES (3, 'X');"
        "INSERT INTO E2 (ID, HP, RHD, FN, FT) VALUES (3, '12,5', 1e39, 'abc', 0.002);"
        "INSERT INTO E4 (ID, N, CF, KF) VALUES (3, 2.5, 40000, 0.05)");
    const mdiEINGABE& window = show(3);
    EXPECT_EQ(prompts.take(),
              "Datei/Öffnen: VB-Fehler: 13\nTabelle E2, Spalte HP: Typen unverträglich: 12,5 | "
              "Datei/Öffnen: VB-Fehler: 6\nTabelle E2, Spalte RHD: Überlauf | "
              "Datei/Öffnen: VB-Fehler: 13\nTabelle E2, Spalte FN: Typen unverträglich: abc | "
              "Datei/Öffnen: VB-Fehler: 13\nTabelle E4, Spalte N: Typen unverträglich: 2,5 | "
              "Datei/Öffnen: VB-Fehler: 6\nTabelle E4, Spalte CF: Überlauf");
    EXPECT_EQ(window.general->txtHP->text() + '|' + window.general->txtRHD->text() + '|' +
                  window.general->txtFN->text() + '|' + window.general->txtFT->text() + '|' +
                  window.presets->txtN->text() + '|' + window.presets->txtKF->text(),
              "|||0,002||0,05");
    EXPECT_EQ(window.presets->cboCF->currentIndex(), -1);
}

TEST_F(InputWindow, ShowsTheReadingsBeforeOneThatNoCellCanShowButStoresNothing) {
    sql("INSERT INTO E1 (ID, KEN) VALUES (7, 'A7');"
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99)"
        " INSERT INTO E3 (ID, I1, NU, TU, UU) SELECT 7, i, 1, i, 2 FROM n;"
        "UPDATE E3 SET TU = 1e999 WHERE I1 = 50");
    const auto stored = [&] {
        return rows("SELECT * FROM E1") + " | " + rows("SELECT count(*), sum(TU > 1e308) FROM E3") + " | " +
               rows("SELECT (SELECT count(*) FROM E2), (SELECT count(*) FROM E4)");
    };
    const QString before = stored();
    mdiEINGABE& window = show(7);
    EXPECT_TRUE(prompts.take().startsWith(
        "Datenfehler: Werte der Spalte TU der Tabelle E3 können nicht in die Spalte 4\n"));
    // The read ends there: the number and normal force of that reading are shown, nothing after them.
    const GridModel& readings = cells(window);
    ASSERT_EQ(readings.rowCount(), 51);
    EXPECT_EQ(readings.EMATRIX(49, 4) + ' ' + readings.EMATRIX(49, 9), "49 2");
    EXPECT_EQ(readings.EMATRIX(50, 0) + ' ' + readings.EMATRIX(50, 3), "50 1");
    EXPECT_EQ(readings.EMATRIX(50, 4) + readings.EMATRIX(50, 9), "");

    EXPECT_FALSE(window.OK(7));
    EXPECT_EQ(prompts.take(), "Datenfehler: Der Datensatz wurde nicht vollständig eingelesen und kann "
                              "deshalb nicht gespeichert werden.");
    EXPECT_EQ(stored(), before);
}

TEST_F(InputWindow, SaysWhichStoredTextsAreLongerThanTheirBoxes) {
    sql(QString("INSERT INTO E1 (ID, KEN, KOM) VALUES (3, '%1', '%2')")
            .arg(QString(13, 'x'), QString(65, 'k')));
    mdiEINGABE& window = show(3);
    EXPECT_EQ(prompts.take(),
              "Datenfehler: Der Text der Spalte KEN der Tabelle E1 hat 13 Zeichen; nur die ersten "
              "12 werden angezeigt und gespeichert! | "
              "Datenfehler: Der Text der Spalte KOM der Tabelle E1 hat 65 Zeichen; nur die ersten "
              "50 werden angezeigt und gespeichert!");
    ASSERT_TRUE(window.OK(3));
    EXPECT_EQ(rows("SELECT length(KEN), length(KOM) FROM E1"), "12,50");
}

TEST_F(InputWindow, KeepsTheOldDatasetWholeWhenAValueCannotBeStored) {
    mdiEINGABE& window = show();
    enterForces(window, {"1", "2"});
    ASSERT_TRUE(window.OK(1));

    window.txtKOM->setText("neu");
    enterForces(window, {"3", "vier"});
    EXPECT_FALSE(window.OK(1));
    EXPECT_EQ(std::exchange(prompts.shown, {}).size(), 1u);
    EXPECT_EQ(rows("SELECT KOM, TU FROM E1, E3"), ",1; ,2");
}

TEST_F(InputWindow, AsksAboutAMissingWaterContent) {
    mdiEINGABE& window = show();
    window.general->txtWG->clear();
    prompts.answers = {Answer::Cancel, Answer::Ok};
    EXPECT_FALSE(window.OK(1));
    EXPECT_EQ(prompts.take(), "OK: VB-Fehler: 13\nTypen unverträglich");
    EXPECT_EQ(rows("SELECT * FROM E1"), "");
    EXPECT_TRUE(window.OK(1));
    EXPECT_EQ(rows("SELECT WG FROM E2"), "0");
}

TEST_F(InputWindow, ChecksAndCommitsWhatIsBeingTypedBeforeSaving) {
    mdiEINGABE& window = show();
    window.general->txtV1->setFocus();
    window.general->txtV1->setText("0");
    QTest::keyClick(window.general->txtV1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(host.pressed, std::vector{Panel::SaveInput});
    EXPECT_FALSE(window.confirmInput());
    EXPECT_TRUE(prompts.take().startsWith("Schergeschwindigkeit V1: Zahlenwert außerhalb"));
    window.general->txtV1->clear();

    window.SSTab->setCurrentWidget(window.readings);
    clsFLX& grid = *window.readings->msgFLX;
    grid.BEARBEITEN("31.2.26");
    QTabBar& tabs = *window.SSTab->tabBar();
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(0).center());
    EXPECT_EQ(window.SSTab->currentWidget(), window.readings);
    EXPECT_FALSE(window.confirmInput());
    EXPECT_EQ(std::exchange(prompts.shown, {}).size(), 2u);

    grid.ETXT->setText("28.2.26");
    EXPECT_TRUE(window.confirmInput()); // Though the defaults of n and FST lie outside their ranges.
    EXPECT_EQ(cells(window).EMATRIX(0, 1), "28.02.26");

    window.presets->txtN->setText("0");
    EXPECT_FALSE(window.confirmInput());
    EXPECT_TRUE(window.presets->txtN->hasFocus());
    EXPECT_EQ(prompts.take(),
              "Schrittweite n: Zahlenwert außerhalb der vorgegeben Schranken:\r\nMinimum: 1, Maximum: 1");
}

TEST_F(InputWindow, CopiesTheShownDisplacementOfAStandingReading) {
    mdiEINGABE& window = show();
    window.general->cboVART->setCurrentIndex(0);
    enterForces(window, {"0", "0", "0"});
    cells(window).enterValue(0, 9, QString("3"));
    window.readings->msgFLX->moveTo(2, 4);
    window.readings->cmdH->click();
    EXPECT_EQ(cells(window).EMATRIX(0, 9) + ' ' + cells(window).EMATRIX(1, 9), "3,000 3,000");
    ASSERT_TRUE(window.OK(1));
    EXPECT_EQ(rows("SELECT typeof(UU), UU FROM E3 WHERE I1 < 2"), "real,3; real,3");
}

TEST_F(InputWindow, LeavesATypedTextWhereTheCompletionFillsAnEmptyCellAndRefusesToStoreIt) {
    // Forces and displacements are typed; a date that is none can only come from elsewhere.
    const struct {
        int row, column;
        const char* field;
        QString text;
    } cases[] = {{1, 4, "TU", "abc"},  {1, 9, "UU", "abc"},  {0, 9, "UU", "abc"},
                 {0, 1, "DATUM", "?"}, {2, 1, "DATUM", "?"}, {2, 2, "UHRZEIT", "?"}};
    for (const auto& [row, column, field, text] : cases) {
        mdiEINGABE& window = show();
        window.general->optBOELEK[0]->click();
        window.general->txtV1->setText("1");
        window.presets->txtFST->setText("1");
        window.SSTab->setCurrentWidget(window.readings);
        enterForces(window, {"0", "5", "6"});
        clsFLX& grid = *window.readings->msgFLX;
        test::click(grid, row, column);
        if (text == "abc") {
            test::type(text + '\r');
        } else {
            QGuiApplication::clipboard()->setText(text);
            grid.paste();
        }
        window.SSTab->setCurrentWidget(window.general);
        EXPECT_EQ(cells(window).EMATRIX(row, column), text) << field;
        // Nothing is made of it: the reading below it gets no displacement.
        if (column == 9) {
            EXPECT_EQ(cells(window).EMATRIX(row + 1, 9), "") << row;
        }

        EXPECT_FALSE(window.OK(1));
        EXPECT_TRUE(prompts.take().startsWith(
            QString("Datenfehler: Werte der Spalte %1 der Tabelle E3 können nicht in die Spalte %2\n")
                .arg(field)
                .arg(column)))
            << field;
        EXPECT_EQ(grid.currentIndex(), cells(window).index(row, column)) << field;
        EXPECT_EQ(cells(window).EMATRIX(row, column), text) << field;
        EXPECT_EQ(rows("SELECT (SELECT count(*) FROM E1) + (SELECT count(*) FROM E3)"), "0") << field;
    }
}

TEST_F(InputWindow, KeepsAnImportedDisplacementThatIsNoNumberForTheSaveToRefuse) {
    presets.executeScript(
        "INSERT INTO TQB_VE1 (IDK, AKVK, ZL, TZS) VALUES (1, 'K', 3, ';');"
        "INSERT INTO TQB_VE2 (IDK, MNR, SPALTE, POSITION) VALUES (1, 0, 'TU', 0), (1, 1, 'UU', 1)");
    replaceFile(project.electronicsFolder() + "/a.txt", "0;xyz;..\n5;;..\n");
    mdiEINGABE& window = show();
    window.SSTab->setCurrentWidget(window.readings);
    window.readings->cboAKVK->setCurrentIndex(0);
    window.readings->cboDATEI->setCurrentIndex(0);
    window.readings->cmdELEK->click();
    EXPECT_EQ(prompts.take(), "");
    EXPECT_EQ(cells(window).EMATRIX(0, 9) + '|' + cells(window).EMATRIX(1, 9), "xyz|");
    EXPECT_FALSE(window.OK(1));
    EXPECT_TRUE(prompts.take().startsWith(
        "Datenfehler: Werte der Spalte UU der Tabelle E3 können nicht in die Spalte 9\n"));
    EXPECT_EQ(rows("SELECT count(*) FROM E3"), "0");
}

TEST_F(InputWindow, TitlesEveryBoxAboutItsDataInTheLanguageOfTheProgram) {
    sql("INSERT INTO E1 (ID, KEN) VALUES (7, 'A7'); INSERT INTO E3 (ID, I1, TU) VALUES (7, 0, 1), (7, 0, 2)");
    for (auto [language, title] :
         {std::pair{Language::German, "Datenfehler"}, {Language::English, "Data error"}}) {
        project.SPRACHE = language;
        mdiEINGABE& window = show(7);
        EXPECT_FALSE(window.OK(7));
        ASSERT_EQ(prompts.shown.size(), 2);
        for (const Message& box : std::exchange(prompts.shown, {}))
            EXPECT_EQ(box.title, title) << box.text.toStdString();
    }
}

TEST_F(InputWindow, LocksWhatTheKindAndTheCriteriaDoNotUse) {
    mdiEINGABE& window = show();
    const PresetsTab& tab = *window.presets;
    window.SSTab->setCurrentWidget(window.presets);
    EXPECT_TRUE(window.general->txtV2->isReadOnly());
    const auto editable = [&] {
        QStringList names;
        for (auto [name, box] :
             {std::pair{"KF", tab.txtKF}, {"UF", tab.txtUF}, {"KR", tab.txtKR}, {"UR", tab.txtUR}})
            if (!box->isReadOnly())
                names << name;
        return names.join(' ');
    };
    for (auto [peak, residual, names] :
         {std::tuple{0, 0, "KF KR UR"}, {1, 1, "KF UR"}, {2, 2, "UF"}, {3, 2, ""}}) {
        tab.cboCF->setCurrentIndex(peak);
        tab.cboCR->setCurrentIndex(residual);
        EXPECT_EQ(editable(), names);
    }

    window.general->cboVART->setCurrentIndex(1);
    EXPECT_FALSE(window.general->txtV2->isReadOnly());
    EXPECT_FALSE(tab.cboCF->isVisible());
    EXPECT_TRUE(tab.cboUTYP->isVisible());
}

TEST_F(InputWindow, ImportsOnlyFromTheElectronicsFolder) {
    presets.executeScript("INSERT INTO TQB_VE1 (IDK, AKVK, ZL, TZS) VALUES (1, 'K', 2, ';');"
                          "INSERT INTO TQB_VE2 (IDK, MNR, SPALTE, POSITION) VALUES (1, 0, 'TU', 0)");
    for (const QString& path : {project.folder() + "/a.txt", project.electronicsFolder() + "/a.txt"})
        replaceFile(path, "1.5;0000\n2.5;0000\n");
    mdiEINGABE& window = show();
    window.SSTab->setCurrentWidget(window.readings);
    const ReadingsTab& tab = *window.readings;
    tab.cboAKVK->setCurrentIndex(0);
    EXPECT_FALSE(tab.cmdELEK->isEnabled());

    tab.cboDATEI->setEditText("../a.txt");
    tab.cmdELEK->click();
    EXPECT_EQ(prompts.take(), "Datenfehler: ../a.txt ist kein Name einer Datei im Ordner ELEK!");
    EXPECT_EQ(cells(window).rowCount(), 1);

    tab.cboDATEI->setCurrentIndex(0);
    tab.cmdELEK->click();
    ASSERT_TRUE(window.OK(1));
    EXPECT_EQ(rows("SELECT TU, UU FROM E3"), "1.5,0; 2.5,0");

    presets.executeScript("UPDATE TQB_VE2 SET POSITION = 0.5");
    tab.cmdELEK->click();
    EXPECT_EQ(prompts.take(), "MSFlexGrid / Importieren: Tabelle TQB_VE2, Spalte POSITION: keine ganze Zahl\n"
                              "Es wurde nichts übernommen.");
    EXPECT_EQ(cells(window).rowCount(), 2);
}

} // namespace
} // namespace ostralim
