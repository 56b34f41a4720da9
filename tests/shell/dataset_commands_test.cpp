#include "input/input_window.h"
#include "shell/program_fixture.h"
#include "shell/selection_dialog.h"
#include "store/schema.h"
#include "support/scoped_locale.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <map>

namespace ostralim {
namespace {

void click(frmAUSWAHL& dialog, const QString& label, Qt::KeyboardModifiers modifiers = {}) {
    const QListWidget& list = *dialog.lstKEN;
    const QRect item = list.visualItemRect(list.findItems(label, Qt::MatchExactly).at(0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, item.center());
}

QString selected(const frmAUSWAHL& dialog) {
    QStringList labels;
    for (const QListWidgetItem* item : dialog.lstKEN->selectedItems())
        labels << item->text();
    labels.sort();
    return labels.join(' ');
}

/// Runs a command and confirms its list, after clicking on these labels if there are any: the first
/// alone, the others with the modifier.
void choose(QAction* entry, const QStringList& labels = {}, Qt::KeyboardModifier more = Qt::ControlModifier) {
    QTimer::singleShot(0, [&] {
        auto& dialog = dynamic_cast<frmAUSWAHL&>(*QApplication::activeModalWidget());
        for (const QString& label : labels)
            click(dialog, label, label == labels.front() ? Qt::NoModifier : more);
        QTest::keyClick(dialog.lstKEN, Qt::Key_Return);
    });
    entry->trigger();
}

/// Three evaluated tests that are active and evaluated as a series, and one that is not evaluated.
class DatasetMenu : public test::ProgramFixture {
protected:
    DatasetMenu() {
        start();
        sql("INSERT INTO E1 VALUES (0, 'M', NULL, 0), (3, 'B1', NULL, 1), (1, 'C2', NULL, 1), (7, 'A7', "
            "'Ton', 1),"
            "                      (2, 'Ä''1', NULL, 0);"
            "INSERT INTO A1 (ID, BONEU) VALUES (0, 0), (1, 0), (3, 0), (7, 0);"
            "INSERT INTO M1 (IDM) VALUES (1)");
    }

    mdiEINGABE& input() const { return *window().loaded<mdiEINGABE>().at(0); }
    bool inputIsOpen() const {
        const bool open = !window().loaded<mdiEINGABE>().empty();
        EXPECT_EQ(window().stbMAIN.panel(Panel::SaveInput).isVisible(), open);
        EXPECT_NE(menus().mnuDATEI->isEnabled(), open);
        return open;
    }
    void saveAs(const QString& label) const {
        input().txtKEN->setText(label);
        input().general->txtWG->setText("20");
        window().stbMAIN_PanelClick(Panel::SaveInput);
    }

    QString active() const { return rows("SELECT ID, KEN FROM E1 WHERE AKT ORDER BY ID"); }
    bool seriesIsKept() const {
        return !rows("SELECT ID FROM A1 WHERE ID = 0 UNION SELECT IDM FROM M1").isEmpty();
    }
    bool changed() const { return window().workspace().hasUnsavedChanges(); }
};

TEST_F(DatasetMenu, ANewLabelGetsACleanIdAndBecomesTheOnlyActiveDataset) {
    sql("INSERT INTO A1 (ID, BONEU) VALUES (8, 0)");
    menus().mnuNEU->trigger();
    EXPECT_EQ(window().stbMAIN.datasetText(), "-");
    saveAs(" ");
    EXPECT_EQ(prompts.take(), "Datenfehler: Datensatzkennzeichnung fehlt!");
    EXPECT_TRUE(inputIsOpen());

    saveAs("M");
    EXPECT_EQ(prompts.take(), "");
    // Above the rows left under 8, which stay.
    EXPECT_EQ(active(), "9,M");
    EXPECT_EQ(rows("SELECT ID, BONEU FROM A1 WHERE ID >= 8"), "8,0");
    EXPECT_EQ(window().stbMAIN.datasetText(), "M");
    EXPECT_FALSE(inputIsOpen());
    EXPECT_TRUE(changed());
}

TEST_F(DatasetMenu, ANewTestNamesTheTableThatHoldsTheLastIdAndStoresNothing) {
    // As another tool may leave them: rows under the highest id that a Long holds, and just below it.
    sql("INSERT INTO A1 (ID) VALUES (2147483646); INSERT INTO E3 (ID, I1) VALUES (2147483647, 1)");
    const QString before = rows("SELECT ID, KEN, AKT FROM E1");
    menus().mnuNEU->trigger();
    for (const auto& [locale, refusal] :
         {std::pair{"de_DE", "Tabelle E3, Spalte ID: keine höhere Nummer frei"},
          {"en_GB", "table E3, column ID: no higher number is left"}}) {
        const test::ScopedLocale language(locale);
        saveAs("NEU");
        EXPECT_EQ(prompts.take(), QString("OK: VB-Error: 6\n") + refusal);
        EXPECT_TRUE(inputIsOpen());
    }
    EXPECT_EQ(rows("SELECT ID, KEN, AKT FROM E1"), before);
    EXPECT_EQ(rows("SELECT count(*) FROM E2 UNION ALL SELECT count(*) FROM E3"), "0; 1");
    EXPECT_FALSE(changed());
}

TEST_F(DatasetMenu, ATakenLabelIsOverwrittenOnlyOnRequestAndOnlyAsAWhole) {
    menus().mnuNEU->trigger();
    prompts.answers = {Answer::No};
    saveAs("ä'1");
    EXPECT_EQ(prompts.take(), "OK: Soll der vorhandene Datensatz ä'1 überschrieben werden?");

    input().presets->txtN->setText("99999"); // Too large for its column.
    saveAs("ä'1");
    EXPECT_EQ(rows("SELECT KEN, AKT FROM E1 WHERE ID = 2"), "Ä'1,0");
    EXPECT_TRUE(inputIsOpen());
    EXPECT_FALSE(changed());

    input().presets->txtN->clear();
    saveAs("ä'1");
    EXPECT_EQ(active(), "2,ä'1");
}

TEST_F(DatasetMenu, SavingATestAgainKeepsItsResults) {
    choose(menus().mnuOEFFNEN);
    saveAs("A7");
    EXPECT_EQ(prompts.take(), "OK: Soll der vorhandene Datensatz A7 überschrieben werden?");
    EXPECT_EQ(active(), "7,A7");
    EXPECT_EQ(rows("SELECT BONEU FROM A1 WHERE ID = 7"), "0");
}

TEST_F(DatasetMenu, OpeningAndDiscardingChangeNothingWorthSaving) {
    choose(menus().mnuOEFFNEN);
    EXPECT_EQ(input().txtKOM->text(), "Ton");
    EXPECT_EQ(window().stbMAIN.datasetText(), "A7");
    input().txtKEN->clear();
    window().stbMAIN_PanelClick(Panel::DiscardInput);
    QCoreApplication::processEvents();
    EXPECT_FALSE(inputIsOpen());
    EXPECT_FALSE(changed());

    sql("UPDATE E1 SET AKT = 0");
    prompts.answers = {Answer::Cancel};
    choose(menus().mnuOEFFNEN);
    EXPECT_EQ(prompts.take(), "&Öffnen: Es gibt keinen aktuellen Datensatz!");
    EXPECT_FALSE(inputIsOpen());
}

TEST_F(DatasetMenu, ATestThatWasNotReadWholeIsNotSavedOverItself) {
    // More readings than the grid holds, a reading that no cell can show, and readings whose numbers
    // would be given anew: a save would move them.
    for (auto [count, damage] : {std::pair{32'767, ""},
                                 {200, "UPDATE E3 SET TU = 1e999 WHERE I1 = 150"},
                                 {200, "UPDATE E3 SET I1 = NULL WHERE I1 = 5"},
                                 {200, "UPDATE E3 SET I1 = 4.5 WHERE I1 = 150"},
                                 {200, "UPDATE E3 SET I1 = 'x' WHERE I1 = 150"},
                                 {200, "UPDATE E3 SET I1 = 40000 WHERE I1 = 150"},
                                 {200, "UPDATE E3 SET I1 = 3 WHERE I1 = 150"}}) {
        sql(QString("DELETE FROM E3; UPDATE E1 SET AKT = (ID = 7);"
                    "INSERT OR REPLACE INTO E4 (ID, N, CF, UR, DEU) VALUES (7, 3, 2, 5, 0.25);"
                    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1)"
                    " INSERT INTO E3 (ID, I1, TU) SELECT 7, i, 1.5 FROM n; %2")
                .arg(count)
                .arg(damage));
        const QString stored = rows("SELECT count(*), sum(TU > 2), total(I1 * rowid) FROM E3") + " | " +
                               rows("SELECT * FROM E4");
        choose(menus().mnuOEFFNEN);
        EXPECT_TRUE(prompts.take().startsWith("Datenfehler: ")) << damage;

        saveAs("A7");
        EXPECT_EQ(prompts.take(), "Datenfehler: Der Datensatz wurde nicht vollständig eingelesen und kann "
                                  "deshalb nicht gespeichert werden.");
        EXPECT_TRUE(inputIsOpen());
        EXPECT_EQ(rows("SELECT count(*), sum(TU > 2), total(I1 * rowid) FROM E3") + " | " +
                      rows("SELECT * FROM E4"),
                  stored)
            << damage;
        window().stbMAIN_PanelClick(Panel::DiscardInput);
        QCoreApplication::processEvents();
        EXPECT_FALSE(changed());
    }
}

TEST_F(DatasetMenu, ATestWithASecondSetUpOrRowOfPresetsIsShownButNotSavedOverIt) {
    for (const QString table : {"E2", "E4"}) {
        sql("DELETE FROM E2; DELETE FROM E4; UPDATE E1 SET AKT = (ID = 7);"
            "INSERT INTO E2 (ID, GER, RHS) VALUES (7, 'Erstes', 1.5); INSERT INTO E4 (ID, N) VALUES (7, 3);"
            "INSERT INTO " +
            table + " (ID) VALUES (7)");
        const QString stored = rows("SELECT * FROM E2") + " | " + rows("SELECT * FROM E4");
        choose(menus().mnuOEFFNEN);
        EXPECT_EQ(prompts.take(), "Datenfehler: Die Versuchsdaten oder die Auswertungsvorgaben sind mehrfach "
                                  "gespeichert.\nTabelle " +
                                      table + ", Spalte ID: die Nummer 7 kommt mehrfach vor");
        EXPECT_EQ(input().general->txtRHS->text(), "1,5"); // The first set-up.

        saveAs("A7");
        EXPECT_EQ(prompts.take(), "Datenfehler: Der Datensatz wurde nicht vollständig eingelesen und kann "
                                  "deshalb nicht gespeichert werden.");
        EXPECT_TRUE(inputIsOpen());
        EXPECT_EQ(rows("SELECT * FROM E2") + " | " + rows("SELECT * FROM E4"), stored) << table;
        window().stbMAIN_PanelClick(Panel::DiscardInput);
        QCoreApplication::processEvents();
    }
}

TEST_F(DatasetMenu, SelectingASeriesDiscardsTheEvaluatedOneEvenIfItIsTheSame) {
    choose(menus().mnuAUSWAHL, {"Ä'1"});
    EXPECT_EQ(active(), "2,Ä'1");
    EXPECT_TRUE(seriesIsKept());
    EXPECT_TRUE(changed());

    sql("UPDATE E1 SET AKT = ID IN (1, 3, 7)");
    choose(menus().mnuAUSWAHL);
    EXPECT_FALSE(seriesIsKept());
}

TEST_F(DatasetMenu, DeletingAsksForEachDatasetAndDeletesWhatWasConfirmed) {
    prompts.answers = {Answer::Cancel, Answer::Ok, Answer::Cancel};
    choose(menus().mnuLOESCHEN);
    EXPECT_EQ(prompts.take(),
              "&Löschen: Datensatz A7 wird gelöscht! | &Löschen: Datensatz B1 wird gelöscht! | "
              "&Löschen: Datensatz C2 wird gelöscht!");
    EXPECT_EQ(active(), "1,C2; 7,A7");
    EXPECT_EQ(rows("SELECT ID FROM A1 ORDER BY ID"), "0; 1; 7");
    EXPECT_TRUE(changed());
}

TEST_F(DatasetMenu, TheListsWriteNothingOverATestThatTheyCannotRead) {
    // As another tool may leave them: an id that is no whole number, and one that no Long holds.
    const QString damaged = "INSERT INTO E1 VALUES (2.5, 'SAND-3', NULL, 1), (9e999, 'X', NULL, 0);"
                            "INSERT INTO E2 (ID, GER) VALUES (2, 'zwei'), (2.5, 'zweieinhalb')";
    sql(damaged);
    choose(menus().mnuAUSWAHL, {"B1"});
    EXPECT_EQ(prompts.take(),
              "Datei/Auswahl: Diese Datensätze können nicht gelesen werden und stehen deshalb "
              "nicht in der Liste:\nSAND-3: Tabelle E1, Spalte ID: keine ganze Zahl\n"
              "X: Tabelle E1, Spalte ID: außerhalb des Wertebereichs");
    EXPECT_EQ(active(), "2.5,SAND-3; 3,B1");

    // The test that the rounded id would name is not the one that goes.
    choose(menus().mnuLOESCHEN, {"Ä'1"});
    EXPECT_TRUE(prompts.take().endsWith(" | &Löschen: Datensatz Ä'1 wird gelöscht!"));
    EXPECT_EQ(rows("SELECT ID, KEN FROM E1 WHERE ID BETWEEN 2 AND 3"), "2.5,SAND-3; 3,B1");
    EXPECT_EQ(rows("SELECT ID, GER FROM E2"), "2.5,zweieinhalb");

    const test::ScopedLocale english("en_GB");
    restart(); // With the working copy as it is.
    prompts.take();
    frmAUSWAHL list(window().project(), frmAUSWAHL::Mode::Open, &window());
    EXPECT_EQ(prompts.take(), "File/Open: These files cannot be read and are therefore not listed:\n"
                              "SAND-3: table E1, column ID: not a whole number\n"
                              "X: table E1, column ID: out of range");
    EXPECT_EQ(list.lstKEN->count(), 3);
    EXPECT_TRUE(list.cmdOK->isEnabled());

    sql("ALTER TABLE E1 RENAME COLUMN KOM TO K");
    EXPECT_FALSE(frmAUSWAHL(window().project(), frmAUSWAHL::Mode::Select, &window()).cmdOK->isEnabled());
    EXPECT_TRUE(prompts.take().startsWith("File/Select: VB-Error: 3000"));
}

TEST_F(DatasetMenu, ATestUnderTheSeriesIdIsNamedAndNoCommandTakesItsRowsForTheSeries) {
    // As a tool that numbers from 0 leaves it, beside tests below 0 and without an id. A set-up under
    // 0 shows a test even where its label is the series' own.
    for (const QString label : {"SAND-4", "M"}) {
        sql(QString("DELETE FROM E1 WHERE ID = 0 OR ID IS NULL OR ID < 0; DELETE FROM E2; DELETE FROM A1"
                    " WHERE ID = 0; DELETE FROM G0; DELETE FROM M1; INSERT INTO E1 VALUES (0, '%1', NULL,"
                    " 0), (-3, 'MINUS', NULL, 0), (NULL, 'OHNE', NULL, 0);"
                    "INSERT INTO E2 (ID, GER) VALUES (0, 'vier'); INSERT INTO A1 (ID, BONEU) VALUES (0, 0);"
                    "INSERT INTO G0 (ID, IDOBJEKT, XMAX) VALUES (0, 11, 7)")
                .arg(label));
        const QString before = underSeriesId();
        const QString refusal = "VB-Error: 5\nDer Datensatz " + label +
                                " steht unter der Nummer 0, die der Mehrfachauswertung gehört. Deshalb wird "
                                "die Mehrfachauswertung weder verworfen noch gespeichert.";
        QStringList unreadable{"MINUS: Tabelle E1, Spalte ID: außerhalb des Wertebereichs",
                               "OHNE: Tabelle E1, Spalte ID: Ein Wert fehlt",
                               label + ": Tabelle E1, Spalte ID: die Nummer 0 gehört der Mehrfachauswertung"};
        unreadable.sort();

        choose(menus().mnuAUSWAHL, {"A7", "B1"});
        EXPECT_EQ(prompts.take(), "Datei/Auswahl: Diese Datensätze können nicht gelesen werden und stehen "
                                  "deshalb nicht in der Liste:\n" +
                                      unreadable.join('\n') + " | &Auswahl: " + refusal);
        EXPECT_EQ(underSeriesId(), before) << label;

        EXPECT_EQ(calculateSeries(), 0);
        EXPECT_EQ(prompts.take(), "&MBerechnen: " + refusal);
        EXPECT_EQ(underSeriesId(), before) << label;

        // Its label is taken, and the test cannot be overwritten.
        menus().mnuNEU->trigger();
        saveAs(label.toLower());
        EXPECT_EQ(prompts.take(),
                  "OK: Der Datensatz " + label +
                      " kann nicht gelesen und deshalb nicht überschrieben werden:\nTabelle E1, "
                      "Spalte ID: die Nummer 0 gehört der Mehrfachauswertung");
        EXPECT_TRUE(inputIsOpen());
        EXPECT_EQ(rows(QString("SELECT count(*) FROM E1 WHERE KEN LIKE '%1'").arg(label)), "1");
        EXPECT_EQ(underSeriesId(), before) << label;
        window().stbMAIN_PanelClick(Panel::DiscardInput);
        QCoreApplication::processEvents();
    }
}

/// The sample project with SAND-1 to SAND-3 evaluated as a series, whose peak line was moved by hand.
class EvaluatedSeries : public test::ProgramFixture {
protected:
    EvaluatedSeries() {
        start(std::nullopt);
        sql("UPDATE E1 SET AKT = ID < 4;"
            "INSERT INTO M1 (IDM, KOM, EB, SI0, SIB, AL) VALUES (1, 'Damm Nord', 0.5, 1, 100, 0.95)");
        calculateSeries();
        window().stbMAIN_PanelClick(Panel::ClosePages);
        sql("UPDATE G1 SET XP = 6.51723, YP = 35.71288 WHERE ID = 0 AND LFDNR = 0");
    }
};

TEST_F(EvaluatedSeries, OpeningAndDeletingLeaveTheSeriesToItsNextEvaluation) {
    const QString before = underSeriesId();
    for (const char* table : {"A1", "G0", "G1", "G2_1", "G2_2", "G4"})
        ASSERT_FALSE(rows(QString("SELECT * FROM %1 WHERE ID = 0").arg(table)).isEmpty()) << table;

    prompts.answers = {Answer::Cancel};
    choose(menus().mnuOEFFNEN, {"SAND-1", "SAND-3"}, Qt::ShiftModifier);
    EXPECT_EQ(prompts.take(), "&Öffnen: Es kann nur ein aktueller Datensatz geöffnet werden!");
    EXPECT_EQ(underSeriesId(), before);

    prompts.answers = {Answer::Cancel, Answer::Cancel, Answer::Ok};
    choose(menus().mnuLOESCHEN, {"SAND-1", "SAND-2", "SAND-3"});
    EXPECT_EQ(rows("SELECT KEN FROM E1 WHERE AKT ORDER BY ID"), "SAND-1; SAND-2");
    EXPECT_EQ(rows("SELECT count(*) FROM E1 WHERE KEN = 'SAND-3'"), "0");
    EXPECT_EQ(underSeriesId(), before);
    prompts.take();

    // Fitted afresh to the two that are left, with the comment and presets that it had.
    EXPECT_EQ(calculateSeries(), 1);
    EXPECT_EQ(prompts.take(), "");
    EXPECT_EQ(rows("SELECT KOM, AL FROM M1"), "Damm Nord,0.95");
    EXPECT_NE(rows("SELECT XP FROM G1 WHERE ID = 0 AND LFDNR = 0"), "6.51723");
}

TEST_F(EvaluatedSeries, ChoosingASeriesDiscardsAllThatItWroteButNoDrawingOnItsPages) {
    // Drawn on the series' first page by another tool: a text, a polyline with a point, and a circle.
    sql("INSERT INTO G1 (ID, IDOBJEKT, KEN, LFDNR, TXT, XP, YP) VALUES (0, 14, 0, 9, 'Damm', 50, 40);"
        "INSERT INTO G2_1 (ID, IDOBJEKT, KEN, LFDNR, LA) VALUES (0, 14, 0, 9, 1);"
        "INSERT INTO G2_2 (ID, IDOBJEKT, LFDNR, PKTNR, KEN, PX, PY) VALUES (0, 14, 9, 0, 'W', 50, 40);"
        "INSERT INTO G3 (ID, IDOBJEKT, KEN, LFDNR, R) VALUES (0, 14, 0, 9, 5)");
    const auto drawings = [&] {
        QStringList all;
        for (const char* table : {"G1", "G2_1", "G2_2", "G3"})
            all << rows(QString("SELECT * FROM %1 WHERE ID = 0 AND LFDNR = 9").arg(table));
        return all.join('\n');
    };
    const QString drawn = drawings();

    choose(menus().mnuAUSWAHL, {"SAND-1", "SAND-2"}, Qt::ShiftModifier);
    EXPECT_EQ(prompts.take(), "");
    EXPECT_EQ(drawings(), drawn);
    sql("DELETE FROM G1 WHERE ID = 0 AND LFDNR = 9; DELETE FROM G2_1 WHERE ID = 0 AND LFDNR = 9;"
        "DELETE FROM G2_2 WHERE ID = 0 AND LFDNR = 9; DELETE FROM G3 WHERE ID = 0 AND LFDNR = 9");
    EXPECT_EQ(underSeriesId(), QStringList(std::ssize(datasetTables) + 1, {}).join('\n'));
}

TEST_F(EvaluatedSeries, RowsUnderItsIdThatNoTestNamesAreNamedAndKeepTheSeriesFromBeingStored) {
    choose(menus().mnuAUSWAHL, {"SAND-1", "SAND-2"}, Qt::ShiftModifier);
    // As another tool leaves them: readings and presets under 0, while no row of E1 is stored there.
    sql("INSERT INTO E3 (ID, I1) VALUES (0, 1), (0, 2); INSERT INTO E4 (ID) VALUES (0)");
    const QString before = underSeriesId();
    const QString refusal = "&MBerechnen: VB-Error: 5\nUnter der Nummer 0, die der Mehrfachauswertung "
                            "gehört, stehen Zeilen, die zu keinem Datensatz gehören: Tabelle E3: 2 Zeilen, "
                            "Tabelle E4: 1 Zeile. Deshalb wird die Mehrfachauswertung nicht gespeichert.";
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(calculateSeries(), 0);
        EXPECT_EQ(prompts.take(), refusal);
        EXPECT_EQ(underSeriesId(), before);
        // The list names no test under 0, and the choice leaves those rows alone.
        choose(menus().mnuAUSWAHL, {"SAND-1", "SAND-2"}, Qt::ShiftModifier);
        EXPECT_EQ(prompts.take(), "");
        EXPECT_EQ(underSeriesId(), before);
    }

    sql("DELETE FROM E3 WHERE ID = 0; DELETE FROM E4 WHERE ID = 0");
    EXPECT_EQ(calculateSeries(), 1);
    EXPECT_EQ(rows("SELECT KEN FROM E1 WHERE ID = 0"), "M");
    EXPECT_EQ(rows("SELECT count(*) FROM A1 WHERE ID = 0 AND NOT BONEU"), "1");
}

TEST_F(DatasetMenu, TheListKeepsTheChoiceWithinTheRuleOfItsMode) {
    using enum frmAUSWAHL::Mode;
    const struct {
        frmAUSWAHL::Mode mode;
        QString preselected, afterwards, box;
    } cases[] = {
        {Open, "A7", "A7", ""},
        {Select, "A7 B1 C2", "A7 B1 C2",
         "Datei/Auswahl: Datensatz Ä'1 muß zuerst einzeln ausgewertet werden!"},
        {Delete, "A7 B1 C2", "A7 B1 C2 Ä'1", ""},
    };
    for (const auto& [mode, preselected, afterwards, box] : cases) {
        frmAUSWAHL dialog(window().project(), mode, &window());
        dialog.show();
        EXPECT_EQ(selected(dialog), preselected);
        click(dialog, "Ä'1", Qt::ControlModifier);
        EXPECT_EQ(selected(dialog), afterwards);
        EXPECT_EQ(prompts.take(), box);
    }
}

/// Five tests in label order, evaluated but for the last, none of them active.
class SelectionList : public test::ProgramFixture {
protected:
    SelectionList() {
        start();
        sql("INSERT INTO E1 VALUES (14, 'V04', NULL, 0), (11, 'V01', NULL, 0), (15, 'V05', NULL, 0),"
            "                      (13, 'V03', NULL, 0), (12, 'V02', NULL, 0);"
            "INSERT INTO A1 (ID, BONEU) VALUES (11, 0), (12, 0), (13, 0), (14, 0), (15, 1)");
    }
};

/// Plays gestures such as "Shift+Down", or "Ctrl+V04" for a click on V04, one after another.
void play(frmAUSWAHL& dialog, const QString& gestures) {
    const std::pair<QString, Qt::KeyboardModifier> modifiers[]{{"Ctrl+", Qt::ControlModifier},
                                                               {"Shift+", Qt::ShiftModifier}};
    const std::map<QString, Qt::Key> keys{{"Up", Qt::Key_Up}, {"Down", Qt::Key_Down}};
    for (QString gesture : gestures.split(' ')) {
        Qt::KeyboardModifiers held;
        for (const auto& [name, modifier] : modifiers)
            if (gesture.startsWith(name)) {
                held |= modifier;
                gesture.remove(0, name.size());
            }
        if (keys.contains(gesture))
            QTest::keyClick(dialog.lstKEN, keys.at(gesture), held);
        else
            click(dialog, gesture, held);
    }
}

TEST_F(SelectionList, ShiftMarksTheRangeFromTheCurrentTestWhateverTheListOpenedWith) {
    using enum frmAUSWAHL::Mode;
    const QString notEvaluated = "Datei/Auswahl: Datensatz V05 muß zuerst einzeln ausgewertet werden!";
    const struct {
        frmAUSWAHL::Mode mode;
        QString opening, gestures, active, box = "";
    } cases[] = {
        {Select, "V01 V02 V03 V04 V05", "Shift+V02", "V01 V02"},
        {Select, "V01 V02 V03 V04 V05", "Shift+V03", "V01 V02 V03"},
        {Select, "V01 V02 V03 V04 V05", "Shift+Down", "V01 V02"},
        {Select, "V02 V03 V04", "Shift+Down", "V02 V03"},
        {Select, "V02 V03 V04", "Shift+Up", "V01 V02"},
        {Select, "V02 V03 V04", "Shift+Down Shift+Down Shift+Up", "V02 V03"},
        // The range ends on the test that is not evaluated, which alone is checked.
        {Select, "V01 V02", "Shift+V05", "V01 V02 V03 V04", notEvaluated},
        // Ctrl marks one more and moves the anchor; Shift then marks the range from there alone.
        {Select, "V01 V02", "Ctrl+V04 Ctrl+V05", "V01 V02 V04", notEvaluated},
        {Select, "V01 V02", "Ctrl+V04 Shift+V03", "V03 V04"},
        // Ctrl+Shift adds the range to the marks.
        {Select, "V01 V03 V04", "Ctrl+Shift+V02", "V01 V02 V03 V04"},
        {Select, "V01 V02 V05", "Ctrl+Shift+V03", "V01 V02 V03 V05"},
        {Select, "V01 V02 V03", "V05 Up", "V04"},
        // Open keeps the range but its current test, from its first active test on.
        {Open, "V02 V03 V04", "Shift+Down Shift+Down Shift+Up", "V02"},
        {Open, "V02 V03 V04", "Shift+V05", "V02 V03 V04"},
        {Delete, "V02 V03 V04", "Shift+V01", "V01 V02"},
        {Delete, "V02 V04", "Shift+V05 Shift+V03", "V02 V03"},
    };
    for (const auto& [mode, opening, gestures, active, box] : cases) {
        sql(QString("UPDATE E1 SET AKT = instr(' %1 ', ' ' || KEN || ' ') > 0").arg(opening));
        frmAUSWAHL dialog(window().project(), mode, &window());
        dialog.show();
        play(dialog, gestures);
        QTest::keyClick(dialog.lstKEN, Qt::Key_Return);
        EXPECT_EQ(rows("SELECT KEN FROM E1 WHERE AKT ORDER BY KEN").replace("; ", " "), active)
            << opening << ", " << gestures;
        EXPECT_EQ(prompts.take(), box) << opening << ", " << gestures;
    }
}

} // namespace
} // namespace ostralim
