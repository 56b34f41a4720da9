#include "grid/grid.h"
#include "input/electronics_presets_dialog.h"
#include "support/grid_driver.h"
#include "support/project_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace ostralim {
namespace {

using namespace test;

class ElectronicsPresets : public ProjectFixture {
protected:
    /// Saves a configuration with a marker, a position for TU and one zero measurement.
    void save(const QString& name) {
        frmVEVORGABEN dialog(project, nullptr);
        activate(dialog);
        type(name);
        dialog.txtZL->setText("4");
        dialog.cboTZS->setCurrentIndex(0);
        dialog.optZ1[0]->click();
        dialog.txtKENZ1NR->setText("3");
        dialog.optZ1[1]->click();
        dialog.txtKENZ1KZ->setText("GO");
        dialog.msgFLX[1]->EFLX->enterValue(0, 4, QString("1,5"));
        dialog.SSTab->setCurrentIndex(1);
        click(*dialog.msgFLX[0], 8, 6);
        type("\r");
        click(*dialog.msgFLX[0], 3, 2);
        type("2\t\t\t0,00001");
        dialog.accept();
    }

    QString stored(const QString& query) { return dump(presets, query); }
};

TEST_F(ElectronicsPresets, AreSavedWithNineAssignmentsAndLoadedByTheirName) {
    save("B");
    save("a");
    EXPECT_EQ(stored("SELECT IDK, AKVK, ZL, KENZ1NR, KENZ1KZ, TZS FROM TQB_VE1"),
              "1,B,4,,GO,<TAB>; 2,a,4,,GO,<TAB>");
    EXPECT_EQ(
        stored("SELECT MNR, SPALTE, POSITION, FAKTOR FROM TQB_VE2 WHERE IDK = 2"),
        "0,Datum,,1; 1,Uhrzeit,,1; 2,NU,,1; 3,TU,2,0.00001; 4,WU1,,1; 5,WU2,,1; 6,WU3,,1; 7,WU4,,1; 8,UU,,1");

    frmVEVORGABEN dialog(project, nullptr);
    activate(dialog);
    EXPECT_EQ(dialog.cboAKVK->itemText(0), "a");
    EXPECT_FALSE(dialog.txtKENZ1KZ->isVisible());
    type("b\t");
    EXPECT_EQ(dialog.txtZL->text(), "");
    dialog.cboAKVK->setFocus();
    type("\bB\t");
    EXPECT_EQ(dialog.txtZL->text(), "4");
    EXPECT_EQ(dialog.cboTZS->currentText(), "<TAB>");
    EXPECT_TRUE(dialog.optZ1[1]->isChecked() && dialog.txtKENZ1KZ->isVisible());
    EXPECT_TRUE(shown(*dialog.msgFLX[0]->EFLX).contains("; TU|3|2|||0,00001|; "));
    EXPECT_EQ(shown(*dialog.msgFLX[1]->EFLX), "0||||1,5|");

    dialog.cboAKVK->setFocus();
    type("\ba\r"); // Enter loads as well, and saves nothing.
    EXPECT_EQ(dialog.txtKENZ1KZ->text(), "GO");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(ElectronicsPresets, AreOnlyLoadedByEnterInTheNameBoxEvenAfterARefusedOk) {
    save("A");
    frmVEVORGABEN dialog(project, nullptr);
    activate(dialog);
    QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    EXPECT_EQ(prompts.take(), "Datenfehler: AKVK fehlt!");

    QTest::mouseClick(dialog.cboAKVK->lineEdit(), Qt::LeftButton);
    type("B\r");
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.cmdOK->isDefault());
    dialog.cboAKVK->clearEditText();
    type("A\r");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.txtZL->text(), "4");
    EXPECT_EQ(prompts.take(), "");
    EXPECT_EQ(stored("SELECT IDK, AKVK FROM TQB_VE1"), "1,A");

    dialog.cmdOK->setFocus(); // Enter on OK itself saves.
    prompts.answers = {Answer::No};
    type("\r");
    EXPECT_EQ(prompts.take(), "OK: Wollen Sie den Datensatz A überschreiben!");
}

TEST_F(ElectronicsPresets, CannotBeSavedOverUnlessTheyWereLoadedWhole) {
    for (const char* name : {"A", "B", "C"})
        save(name);
    presets.executeScript(QString("UPDATE TQB_VE2 SET FAKTOR = 1e999 WHERE IDK = 1 AND MNR = 3;"
                                  "UPDATE TQB_VE2 SET PRAEFIX = 'W=' WHERE IDK = 1 AND MNR = 4;"
                                  "UPDATE TQB_VE1 SET ZL = 1e999 WHERE IDK = 2;"
                                  "UPDATE TQB_VE1 SET KOM = '%1' WHERE IDK = 3")
                              .arg(QString(65, 'k')));
    const auto configurations = [&] {
        return stored("SELECT IDK, AKVK, KOM, ZL > 1e308, TZS FROM TQB_VE1") + " | " +
               stored("SELECT IDK, POSITION, FAKTOR > 1e308 FROM TQB_VE2 WHERE MNR = 3");
    };
    const QString before = configurations();
    frmVEVORGABEN dialog(project, nullptr);
    activate(dialog);

    type("A	");
    EXPECT_TRUE(
        prompts.take().startsWith("Datenfehler: Werte der Spalte FAKTOR der Tabelle TQB_VE2 können nicht "
                                  "in die Spalte 5\n"));
    EXPECT_EQ(dialog.txtZL->text(), "4");
    // Every other cell is shown, before the infinity and after it.
    const QString assignments = shown(*dialog.msgFLX[0]->EFLX);
    EXPECT_TRUE(assignments.contains("; TU|3|2|") && assignments.contains("; WU1|4||W=|")) << assignments;
    EXPECT_EQ(shown(*dialog.msgFLX[1]->EFLX), "0||||1,5|");
    EXPECT_FALSE(dialog.cmdOK->isEnabled());

    dialog.cboAKVK->setFocus();
    type("\bB\t");
    EXPECT_EQ(prompts.take(), "OK: VB-Fehler:6\nTabelle TQB_VE1, Spalte ZL: außerhalb des Wertebereichs");
    EXPECT_EQ(dialog.txtZL->text(), ""); // Not the 4 of A.
    EXPECT_EQ(dialog.cboTZS->currentText(), "<TAB>");
    EXPECT_FALSE(dialog.cmdOK->isEnabled());
    QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    EXPECT_EQ(configurations(), before);

    // A comment that is longer than its box is read with a word, and the configuration whole.
    dialog.cboAKVK->setFocus();
    type("\bC\t");
    EXPECT_EQ(prompts.take(), "Datenfehler: Der Text der Spalte KOM der Tabelle TQB_VE1 hat 65 Zeichen; nur "
                              "die ersten 50 werden angezeigt und gespeichert!");
    EXPECT_EQ(dialog.txtKOM->text(), QString(50, 'k'));
    EXPECT_TRUE(dialog.cmdOK->isEnabled());
}

TEST_F(ElectronicsPresets, AreOverwrittenOnlyAfterYesAndOnlyAsAWhole) {
    save("A");
    frmVEVORGABEN dialog(project, nullptr);
    dialog.cboAKVK->setEditText(" ");
    dialog.accept();
    EXPECT_EQ(prompts.take(), "Datenfehler: AKVK fehlt!");

    dialog.cboAKVK->setEditText("a");
    prompts.answers = {Answer::No};
    dialog.accept();
    EXPECT_EQ(prompts.take(), "OK: Wollen Sie den Datensatz a überschreiben!");

    dialog.msgFLX[1]->EFLX->setValue(0, 5, QString("abc"));
    dialog.accept();
    EXPECT_TRUE(prompts.take().contains("FlexGrid-Tabelle 1 geschrieben"));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored("SELECT AKVK, ZL, POSITION FROM TQB_VE1, TQB_VE2 WHERE MNR = 3"), "A,4,2");

    dialog.msgFLX[1]->ZEILEENTFERNEN();
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored("SELECT IDK, AKVK, ZL FROM TQB_VE1") + stored("SELECT * FROM TQB_VE3"), "1,a,");
}

TEST_F(ElectronicsPresets, AreDeletedAtOnceAndLeaveNothingToTheirSuccessor) {
    save("A");
    save("B");
    frmVEVORGABEN dialog(project, nullptr);
    activate(dialog);
    type("B\t");
    dialog.cmdLOESCHEN->click();
    EXPECT_EQ(stored("SELECT AKVK FROM TQB_VE1"), "A");
    EXPECT_EQ(dialog.cboAKVK->count(), 1);
    EXPECT_EQ(dialog.cboAKVK->currentText() + dialog.txtZL->text() + dialog.cboTZS->currentText(), "");
    EXPECT_FALSE(dialog.optZ1[1]->isChecked());

    dialog.cboAKVK->setEditText("C");
    dialog.accept();
    EXPECT_EQ(stored("SELECT count(*), count(POSITION) FROM TQB_VE2 WHERE IDK = 2"), "9,0");
}

TEST_F(ElectronicsPresets, AreLoadedAndSavedOnlyByANumberOfTheirOwn) {
    // As another tool may leave them: a number that is no whole number, one of two, and a text.
    save("Zwei");
    presets.executeScript(
        "UPDATE TQB_VE1 SET IDK = 2; UPDATE TQB_VE2 SET IDK = 2; UPDATE TQB_VE3 SET IDK = 2;"
        "INSERT INTO TQB_VE1 (IDK, AKVK, ZL) VALUES (2.5, 'Halb', 7), (3, 'A', 8), (3, 'B', 9),"
        "  ('1,5', 'Text', 1)");
    const auto all = [&] {
        return stored("SELECT * FROM TQB_VE1") + stored("SELECT * FROM TQB_VE2") +
               stored("SELECT * FROM TQB_VE3");
    };
    const QString before = all();
    for (const auto& [name, refusal] :
         {std::pair{"Halb", "13\nTabelle TQB_VE1, Spalte IDK: keine ganze Zahl"},
          {"A", "5\nTabelle TQB_VE1, Spalte IDK: die Nummer 3 kommt mehrfach vor"}}) {
        frmVEVORGABEN dialog(project, nullptr);
        activate(dialog);
        type("Zwei\r");
        ASSERT_EQ(dialog.txtZL->text(), "4");
        dialog.cboAKVK->clearEditText();
        type(QString(name) + '\r');
        EXPECT_EQ(prompts.take(), QString("Datenfehler: VB-Error: ") + refusal);
        EXPECT_EQ(dialog.txtZL->text() + dialog.txtKENZ1KZ->text() + dialog.msgFLX[0]->EFLX->EMATRIX(3, 2),
                  "")
            << name;
        EXPECT_FALSE(dialog.cmdOK->isEnabled());
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        prompts.take();
    }
    EXPECT_EQ(all(), before);

    frmVEVORGABEN dialog(project, nullptr);
    dialog.cboAKVK->setEditText("Neu");
    dialog.accept();
    EXPECT_EQ(stored("SELECT DISTINCT IDK, AKVK FROM TQB_VE1 NATURAL JOIN TQB_VE2"), "2,Zwei; 4,Neu");
}

TEST_F(ElectronicsPresets, AreNumberedAboveTheAssignmentsAndZeroValuesThatOthersLeftBehind) {
    // As another tool may leave them: rows of a configuration whose TQB_VE1 row is gone.
    save("A");
    presets.executeScript("INSERT INTO TQB_VE2 (IDK, MNR, SPALTE, POSITION) VALUES (2, 3, 'TU', 7)");
    save("B");
    presets.executeScript("INSERT INTO TQB_VE3 (IDK, MNR, NRX0, NRAL, N) VALUES (4, 3, 0, 0, 2)");
    save("C");
    EXPECT_EQ(stored("SELECT IDK, AKVK FROM TQB_VE1"), "1,A; 3,B; 5,C");
    EXPECT_EQ(stored("SELECT IDK, count(*) FROM TQB_VE2 GROUP BY IDK"), "1,9; 2,1; 3,9; 5,9");
    EXPECT_EQ(stored("SELECT IDK, count(*) FROM TQB_VE3 GROUP BY IDK"), "1,1; 3,1; 4,1; 5,1");
    EXPECT_EQ(stored("SELECT * FROM TQB_VE2 WHERE IDK = 2") + " | " +
                  stored("SELECT * FROM TQB_VE3 WHERE IDK = 4"),
              "2,3,TU,7,,,, | 4,3,0,0,2,,");
}

TEST_F(ElectronicsPresets, AreNumberedFromOneBesideNegativeNumbersAndSavedOnceByTheirName) {
    // As another tool may number them.
    presets.executeScript(
        "INSERT INTO TQB_VE1 (IDK, AKVK) VALUES (-2, 'Minus zwei'), (-1, 'Minus eins');"
        "INSERT INTO TQB_VE2 (IDK, MNR) VALUES (-1, 0); INSERT INTO TQB_VE3 (IDK) VALUES (-1)");
    for (int saves = 0; saves < 2; ++saves) {
        frmVEVORGABEN dialog(project, nullptr);
        activate(dialog);
        type("Neu\r");
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(prompts.take(), "OK: Wollen Sie den Datensatz Neu überschreiben!");
    EXPECT_EQ(stored("SELECT IDK, AKVK FROM TQB_VE1"), "-2,Minus zwei; -1,Minus eins; 1,Neu");
}

TEST_F(ElectronicsPresets, ANewNameShowsAndDeletesNothingOfAConfigurationUnderZero) {
    // As another tool may number it, or an earlier version beside negative numbers.
    save("Fremd");
    presets.executeScript(
        "UPDATE TQB_VE1 SET IDK = 0; UPDATE TQB_VE2 SET IDK = 0; UPDATE TQB_VE3 SET IDK = 0");
    const auto all = [&] {
        return stored("SELECT * FROM TQB_VE1") + stored("SELECT * FROM TQB_VE2") +
               stored("SELECT * FROM TQB_VE3");
    };
    const QString before = all();
    {
        frmVEVORGABEN dialog(project, nullptr);
        activate(dialog);
        type("Neu\r");
        EXPECT_EQ(dialog.txtZL->text() + dialog.txtKENZ1KZ->text() + dialog.msgFLX[0]->EFLX->EMATRIX(3, 2),
                  "");
        dialog.cmdLOESCHEN->click();
        EXPECT_EQ(all(), before);
        dialog.cboAKVK->setEditText("Neu");
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(stored("SELECT DISTINCT IDK, AKVK, ZL FROM TQB_VE1 NATURAL JOIN TQB_VE2"), "0,Fremd,4; 1,Neu,");

    frmVEVORGABEN dialog(project, nullptr);
    activate(dialog);
    type("Fremd\r");
    EXPECT_EQ(dialog.txtZL->text(), "4");
    prompts.answers = {Answer::No};
    dialog.accept();
    EXPECT_EQ(prompts.take(), "OK: Wollen Sie den Datensatz Fremd überschreiben!");
}

TEST_F(ElectronicsPresets, AreNotSavedWhenNoHigherNumberIsLeft) {
    presets.execute("INSERT INTO TQB_VE3 (IDK, MNR) VALUES (2147483647, 1)");
    frmVEVORGABEN dialog(project, nullptr);
    dialog.cboAKVK->setEditText("Neu");
    dialog.accept();
    EXPECT_EQ(prompts.take(), "OK: VB-Fehler:6\nTabelle TQB_VE3, Spalte IDK: keine höhere Nummer frei");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored("SELECT count(*) FROM TQB_VE1 UNION ALL SELECT count(*) FROM TQB_VE2"), "0; 0");
}

TEST_F(ElectronicsPresets, ShowNoLengthOrPositionThatTheImportRefuses) {
    for (const char* name : {"Zwei", "Halb", "Pos"})
        save(name);
    presets.executeScript(
        "UPDATE TQB_VE1 SET ZL = 2.5 WHERE AKVK = 'Halb'; UPDATE TQB_VE1 SET ZL = 7 WHERE AKVK = 'Pos';"
        "UPDATE TQB_VE2 SET POSITION = 2.5 WHERE MNR = 3 AND IDK = 3");
    const auto all = [&] { return stored("SELECT * FROM TQB_VE1") + stored("SELECT * FROM TQB_VE2"); };
    const QString before = all();
    for (const auto& [name, refusal, length] :
         {std::tuple{"Halb", "OK: VB-Fehler:13\nTabelle TQB_VE1, Spalte ZL: keine ganze Zahl", ""},
          {"Pos", "Datenfehler: Werte der Spalte POSITION der Tabelle TQB_VE2 können nicht in die Spalte 2\n",
           "7"}}) {
        frmVEVORGABEN dialog(project, nullptr);
        activate(dialog);
        type("Zwei\r");
        ASSERT_EQ(dialog.msgFLX[0]->EFLX->EMATRIX(3, 2), "2");
        dialog.cboAKVK->clearEditText();
        type(QString(name) + '\r');
        ASSERT_EQ(prompts.shown.size(), 1) << name;
        EXPECT_TRUE(prompts.take().startsWith(refusal)) << name;
        // Neither the value of the configuration before, nor this one's rounded.
        EXPECT_EQ(dialog.txtZL->text(), length) << name;
        EXPECT_EQ(dialog.msgFLX[0]->EFLX->EMATRIX(3, 2), QString(name) == "Pos" ? "" : "2") << name;
        EXPECT_TRUE(dialog.txtKENZ1KZ->text() == "GO") << name;
        EXPECT_FALSE(dialog.cmdOK->isEnabled());
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    }
    EXPECT_EQ(all(), before);
}

TEST_F(ElectronicsPresets, ShowALongFolderWithoutItsBeginning) {
    project.PROJEKTSPFAD = "/d/Projekte/Labor";
    project.PROJEKT = "TE0000.00";
    EXPECT_EQ(frmVEVORGABEN(project, nullptr).txtELEKPFAD->text(), " ... /Labor/TE0000.00/ELEK");
}

} // namespace
} // namespace ostralim
