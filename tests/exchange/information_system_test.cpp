#include "exchange/information_dialog.h"
#include "platform/files.h"
#include "store/schema.h"
#include "support/project_fixture.h"

namespace ostralim {
namespace {

using test::dump;

class InformationSystem : public test::ProjectFixture {
protected:
    InformationSystem() {
        sql("INSERT INTO E1 VALUES (0, 'M', NULL, 0), (1, 'V1', 'Sand', 1), (2, 'V2', NULL, 0),"
            "  (3, 'stale', NULL, 0), (4, 'new', NULL, 0);"
            "INSERT INTO A1 (ID, BONEU, E1, PHF, PHR, SIF, SIR, TAF, TAR) VALUES"
            "  (0, 0, 1, 1, 1, 1, 1, 1, 1), (1, 0, 0.64, 33.7, 25.9, 180, 185, 120, 90),"
            "  (2, 0, 0.7, 31, NULL, 100, NULL, 60, NULL), (3, 1, 1, 1, 1, 1, 1, 1, 1)");
        createDatabase(path, Schema::InformationSystem);
    }

    static void choose(DatasetList* list, int row) { list->setCurrentItem(list->topLevelItem(row)); }

    const QString path = folder.filePath("DORVEK.mdb");
};

TEST_F(InformationSystem, TakesResultsAsANewEntryAndAsAFurtherRow) {
    Database system(path);
    system.executeScript(
        "INSERT INTO E1 VALUES (5, 'fremd', NULL); INSERT INTO E0 (ID, PROJ) VALUES (5, 'P2');"
        "INSERT INTO E5_1 (ID, I1) VALUES (5, 9), (6, 4)");
    const QByteArray projectBefore = readFile(database.path());
    frmEXPINF dialog(project, nullptr);
    ASSERT_EQ(dialog.lstDATENSAETZE->topLevelItemCount(), 2);
    EXPECT_EQ(dialog.lstEINTRAEGE->topLevelItemCount(), 0);

    choose(dialog.lstDATENSAETZE, 0);
    EXPECT_FALSE(dialog.cmdANFUEGEN->isEnabled());
    dialog.cmdNEU->click();
    dialog.cmdNEU->click(); // The second half of a double click.
    choose(dialog.lstDATENSAETZE, 1);
    choose(dialog.lstEINTRAEGE, 0);
    dialog.cmdANFUEGEN->click();

    EXPECT_EQ(prompts.take(), "");
    // Above the rows stored under 6 as well, which stay.
    EXPECT_EQ(dump(system, "SELECT * FROM E1 WHERE ID > 5"), "7,V1,Sand");
    EXPECT_EQ(dump(system, "SELECT * FROM E0 WHERE ID > 5"),
              "7,0,P1,QY,Tester," + QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(dump(system, "SELECT ID, I1, VERTYP, E1, PH, PHR, SIF, SIR, TAF, TAR FROM E5_1"),
              "5,9,,,,,,,,; 6,4,,,,,,,,; 7,1,TQB,0.64,33.7,25.9,180,185,120,90; 7,2,TQB,0.7,31,,100,,60,");
    EXPECT_EQ(dialog.lstEINTRAEGE->topLevelItem(0)->text(2), "2");
    EXPECT_TRUE(readFile(database.path()) == projectBefore);
}

TEST_F(InformationSystem, AddsNothingToAnEntryThatItsNumberDoesNotNameForCertain) {
    // As another tool may leave them: numbers that are no whole numbers, one that two entries share,
    // none, and 0 and below, which the export never gives. Tests of the project under such ids too.
    sql("INSERT INTO E1 VALUES (0, 'S0', NULL, 0), (-1, 'N1', NULL, 0), (NULL, 'NL', NULL, 0),"
        "  ('x', 'TX', NULL, 0);"
        "INSERT INTO A1 (ID, BONEU) VALUES (-1, 0), (NULL, 0), ('x', 0)");
    Database system(path);
    system.executeScript(
        "INSERT INTO E1 VALUES (2.5, 'halb', NULL), ('1,5', 'Text', NULL), (7, 'sieben', NULL),"
        "  (8, 'acht', NULL), (8, 'auch acht', NULL), (0, 'null', NULL), (-1, 'minus', NULL),"
        "  (NULL, 'leer', NULL);"
        "INSERT INTO E0 (ID, PROJ) VALUES (2.5, 'P1'), ('1,5', 'P1'), (7, 'P1'), (8, 'P1'), (0, 'P1'),"
        "  (-1, 'P1'), (NULL, 'P1');"
        "INSERT INTO E5_1 (ID, I1) VALUES (2.5, 1), (7, 2.5), (0, 1), (-1, 1)");
    frmEXPINF dialog(project, nullptr);
    EXPECT_EQ(prompts.take(),
              "Export Informationssystem: "
              "Diese Datensätze können nicht gelesen werden und stehen deshalb nicht in der Liste:\n"
              "N1: Tabelle E1, Spalte ID: außerhalb des Wertebereichs\n"
              "NL: Tabelle E1, Spalte ID: Ein Wert fehlt\n"
              "S0: Tabelle E1, Spalte ID: die Nummer 0 gehört der Mehrfachauswertung\n"
              "TX: Tabelle E1, Spalte ID: keine Zahl\n\n"
              "Diese Einträge in DORVEK können nicht gelesen werden und stehen deshalb nicht in der Liste:\n"
              "acht: Tabelle E1, Spalte ID: die Nummer 8 kommt mehrfach vor\n"
              "auch acht: Tabelle E1, Spalte ID: die Nummer 8 kommt mehrfach vor\n"
              "halb: Tabelle E1, Spalte ID: keine ganze Zahl\n"
              "leer: Tabelle E1, Spalte ID: Ein Wert fehlt\n"
              "minus: Tabelle E1, Spalte ID: außerhalb des Wertebereichs\n"
              "null: Tabelle E1, Spalte ID: außerhalb des Wertebereichs\n"
              "Text: Tabelle E1, Spalte ID: keine Zahl");
    ASSERT_EQ(dialog.lstDATENSAETZE->topLevelItemCount(), 2);
    ASSERT_EQ(dialog.lstEINTRAEGE->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.lstEINTRAEGE->topLevelItem(0)->text(0), "sieben");

    choose(dialog.lstDATENSAETZE, 0);
    dialog.cmdNEU->click();
    choose(dialog.lstDATENSAETZE, 1);
    choose(dialog.lstEINTRAEGE, 0);
    ASSERT_EQ(dialog.lstEINTRAEGE->currentItem()->text(0), "sieben");
    dialog.cmdANFUEGEN->click();
    EXPECT_EQ(prompts.take(), "");
    EXPECT_EQ(dump(system, "SELECT ID, KEN FROM E1 ORDER BY rowid"),
              "2.5,halb; 1,5,Text; 7,sieben; 8,acht; 8,auch acht; 0,null; -1,minus; ,leer; 9,V1");
    EXPECT_EQ(dump(system, "SELECT ID, I1, TAF FROM E5_1 ORDER BY rowid"),
              "2.5,1,; 7,2.5,; 0,1,; -1,1,; 9,1,120; 7,1,60");
}

TEST_F(InformationSystem, TakesNoResultsUnderANumberThatItsColumnCannotHold) {
    // An entry whose running numbers reach the highest of an Integer, and a Long's highest id.
    Database system(path);
    system.executeScript(
        "INSERT INTO E1 VALUES (5, 'voll', NULL); INSERT INTO E0 (ID, PROJ) VALUES (5, 'P1');"
        "INSERT INTO E5_1 (ID, I1) VALUES (5, 32767), (2147483647, 1)");
    const QByteArray before = readFile(path);
    frmEXPINF dialog(project, nullptr);
    choose(dialog.lstDATENSAETZE, 0);
    choose(dialog.lstEINTRAEGE, 0);
    dialog.cmdANFUEGEN->click();
    EXPECT_EQ(prompts.take(),
              "Export Informationssystem: VB-Error: 6\nTabelle E5_1, Spalte I1: keine höhere Nummer frei");
    choose(dialog.lstDATENSAETZE, 0);
    dialog.cmdNEU->click();
    EXPECT_EQ(prompts.take(),
              "Export Informationssystem: VB-Error: 6\nTabelle E5_1, Spalte ID: keine höhere Nummer frei");
    EXPECT_TRUE(readFile(path) == before);
}

TEST_F(InformationSystem, NumbersANewEntryFromOneBesideNegativeNumbers) {
    Database system(path);
    system.executeScript(
        "INSERT INTO E1 VALUES (-1, 'minus', NULL); INSERT INTO E5_1 (ID, I1) VALUES (-1, -1)");
    frmEXPINF dialog(project, nullptr);
    choose(dialog.lstDATENSAETZE, 0);
    dialog.cmdNEU->click();
    EXPECT_EQ(prompts.take(), "");
    EXPECT_EQ(dump(system, "SELECT ID, I1 FROM E5_1 ORDER BY rowid"), "-1,-1; 1,1");
    EXPECT_EQ(dialog.lstEINTRAEGE->topLevelItemCount(), 1);
}

TEST_F(InformationSystem, KeepsNoEntryWhoseResultsWereRefused) {
    sql("UPDATE A1 SET TAR = 'abc'");
    const QByteArray before = readFile(path);
    frmEXPINF dialog(project, nullptr);
    choose(dialog.lstDATENSAETZE, 0);
    dialog.cmdNEU->click();

    EXPECT_TRUE(prompts.take().startsWith("Export Informationssystem: VB-Error: 13"));
    EXPECT_TRUE(readFile(path) == before);
}

TEST_F(InformationSystem, SaysWhenItIsNotInstalled) {
    removeFile(path);
    const frmEXPINF dialog(project, nullptr);

    EXPECT_EQ(prompts.take(), "Export Informationssystem: Informationssystem DORVEK ist nicht installiert!");
    EXPECT_EQ(dialog.lstDATENSAETZE->topLevelItemCount(), 0);
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace ostralim
