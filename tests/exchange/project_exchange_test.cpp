#include "exchange/exchange_dialog.h"
#include "exchange/project_exchange.h"
#include "platform/error.h"
#include "platform/files.h"
#include "store/schema.h"
#include "support/project_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <gmock/gmock.h>

namespace ostralim {
namespace {

using test::dump;

class Exchange : public test::ProjectFixture {
protected:
    QString newProject(const QString& name) {
        makeFolder(folder.filePath(name));
        createDatabase(fileIn(name), Schema::Project);
        return fileIn(name);
    }
    QString fileIn(const QString& name) const { return folder.filePath(name + "/TQB.mdb"); }

    /// An active dataset with two rows in every further table, and no two values alike. The id may be
    /// one that no test can have, as another tool may store it.
    void addDataset(Database& to, double id, const QString& label) {
        to.execute("INSERT INTO E1 VALUES (?, ?, 'Sand, dicht', 1)", {id, label});
        for (const char* table : std::span(datasetTables).subspan(1))
            for (int row = 0; row < 2; ++row) {
                QString values = QString::number(id);
                for (const auto& column : std::span(to.columns(table)).subspan(1))
                    values += ',' + literal(column.type, --countdown_);
                to.executeScript(QString("INSERT INTO %1 VALUES (%2)").arg(table, values));
            }
    }

    /// The series' own rows: those of a test, but for the set-up, readings and presets that it has none of.
    void addSeries(Database& to) {
        addDataset(to, seriesId, "M");
        to.executeScript(
            "DELETE FROM E2 WHERE ID = 0; DELETE FROM E3 WHERE ID = 0; DELETE FROM E4 WHERE ID = 0");
    }

    /// A value of the column's type, as the store keeps it.
    static QString literal(const QString& type, int number) {
        if (type == "DATE")
            return QDate(1970, 1, 1).addDays(number).toString("''yyyy-MM-dd''");
        if (type == "TIME")
            return QTime(0, 0).addSecs(number).toString("''hh:mm:ss''");
        return QString::number(number) + (type == "REAL" ? ".1" : "");
    }

    /// The rows of a dataset in the tables after E1, without their id.
    static QString contents(Database& of, int id) {
        QString text;
        for (const char* table : std::span(datasetTables).subspan(1)) {
            QStringList columns;
            for (const auto& column : std::span(of.columns(table)).subspan(1))
                columns << "quote(" + column.name + ')';
            text += dump(of, QString("SELECT %1 FROM %2 WHERE ID = %3 ORDER BY rowid")
                                 .arg(columns.join(','), table, QString::number(id)));
        }
        return text;
    }

    const QString otherName = "O'Brien Süd";
    Database other{newProject(otherName)};

private:
    int countdown_ = 9999;
};

TEST_F(Exchange, CopiesEveryRowUnderACleanNewIdAndAsItIs) {
    addSeries(database);
    addDataset(database, 3, "V1");
    sql("UPDATE E3 SET WU2 = NULL, DATUM = '2026-03-01'; INSERT INTO M1 (IDM) VALUES (1)");
    addDataset(other, 7, "alt");
    addDataset(other, 8, "gelöscht");
    other.execute("DELETE FROM E1 WHERE ID = 8");
    const QString bystander = contents(other, 7), leftOver = contents(other, 8);

    EXPECT_TRUE(copyDataset(*findDataset(database, "V1"), database, other, progress));

    // Above what is left under 8 too, which stays.
    EXPECT_EQ(dump(other, "SELECT * FROM E1"), "7,alt,Sand, dicht,1; 9,V1,Sand, dicht,1");
    EXPECT_EQ(contents(other, 9), contents(database, 3));
    EXPECT_EQ(contents(other, 7), bystander);
    EXPECT_EQ(contents(other, 8), leftOver);
    EXPECT_EQ(contents(other, 0) + dump(other, "SELECT * FROM M1"), "");
}

TEST_F(Exchange, RefusesWhatIsNoOtherProjectAndLeavesItUntouched) {
    Database workingCopy(newProject("copy"));
    const Project open{workingCopy, presets, prompts, progress, folder.path(), "P1"};
    QFile::link(project.folder(), folder.filePath("link"));
    replaceFile(newProject("garbage"), QByteArray(4096, 'x'));
    copyFile(presets.path(), newProject("presets"));
    Database(newProject("wider")).execute("ALTER TABLE G4 ADD COLUMN X REAL");
    Database(newProject("swapped"))
        .executeScript("DROP TABLE A2; CREATE TABLE A2 (ID INTEGER, I1 SMALLINT, E REAL, SI REAL, EP REAL)");

    for (const auto& [name, reason] : {std::pair{"P1", "gehört zum geöffneten Projekt"},
                                       {"link", "gehört zum geöffneten Projekt"},
                                       {"copy", "gehört zum geöffneten Projekt"},
                                       {"garbage", "ist keine Datenbank"},
                                       {"presets", "Tabelle E1 fehlt"},
                                       {"wider", "Tabelle G4 hat andere Spalten"},
                                       {"swapped", "Tabelle A2 hat andere Spalten"}}) {
        const QByteArray before = readFile(fileIn(name));
        const QString path = folder.filePath(name);
        EXPECT_THAT([&] { openOtherProject(open, path); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(reason)));
        EXPECT_TRUE(readFile(fileIn(name)) == before) << name;
    }
}

TEST_F(Exchange, DialogCopiesBothWaysAndNamesWhatItSkips) {
    addSeries(database);
    addDataset(database, 1, "Ä1");
    addDataset(database, 2, "B");
    addDataset(other, 1, "ä1");
    addDataset(other, 2, "C");
    frmEXPIMP dialog(project, nullptr);
    dialog.lstEIGEN->selectAll();
    EXPECT_FALSE(dialog.cmdEXPORT->isEnabled());
    EXPECT_FALSE(dialog.openedAnother());

    ASSERT_EQ(dialog.cboPROJEKT->count(), 1);
    QTest::keyClick(dialog.cboPROJEKT, Qt::Key_Down);
    dialog.lstEIGEN->selectAll();
    dialog.cmdEXPORT->click();
    EXPECT_EQ(prompts.take(), "Export/Import: Im Zielprojekt schon vorhanden und deshalb nicht kopiert:\nÄ1");
    EXPECT_EQ(dump(other, "SELECT ID, KEN FROM E1"), "1,ä1; 2,C; 3,B");

    dialog.lstFREMD->topLevelItem(2)->setSelected(true);
    dialog.cmdIMPORT->click();
    EXPECT_EQ(prompts.take(), "");
    EXPECT_EQ(contents(database, 3), contents(other, 2));

    // After a refused folder nothing goes to the project that was chosen before it.
    dialog.chooseFolder(project.electronicsFolder());
    EXPECT_TRUE(prompts.take().contains("enthält keine Projektdatenbank TQB.mdb"));
    dialog.lstEIGEN->selectAll();
    EXPECT_FALSE(dialog.cmdEXPORT->isEnabled());
    EXPECT_TRUE(dialog.openedAnother());
}

TEST_F(Exchange, CopiesInNoDatasetThatTheStoreWouldRefuse) {
    const auto readings = [&](int id, const QString& label, int count, int first) {
        other.execute("INSERT INTO E1 VALUES (?, ?, NULL, 0)", {id, label});
        other.execute("WITH RECURSIVE n(i) AS (SELECT ?2 UNION ALL SELECT i + 1 FROM n WHERE i < ?2 + ?3 - 1)"
                      " INSERT INTO E3 (ID, I1, NU) SELECT ?1, i, 1.5 FROM n",
                      {id, first, count});
    };
    readings(1, "Ende", readingsLimit, 1);
    readings(2, "Mehr", readingsLimit + 1, 0);
    readings(3, "Viele", 40'000, 1);
    addDataset(other, 4, "Komma");
    other.execute("UPDATE E3 SET NU = '2,65' WHERE ID = 4 AND rowid = (SELECT max(rowid) FROM E3)");
    addDataset(other, 5, QString(200, 'X'));
    // Numbers that are not whole in whole columns, which a save would round.
    addDataset(other, 14, "N halb");
    other.execute("UPDATE E4 SET N = 2.5 WHERE ID = 14");
    addDataset(other, 15, "FB halb");
    other.execute("UPDATE G1 SET FB = 2.5 WHERE ID = 15");
    addDataset(other, 6, "Sand");
    // Readings without a number of their own, which a save would put in another order.
    for (int id = 7; const auto& [label, number] : {std::pair{"I1 fehlt", "NULL"},
                                                    {"I1 Text", "'fünf'"},
                                                    {"I1 halb", "4.5"},
                                                    {"I1 groß", "40000"},
                                                    {"I1 doppelt", "5"}}) {
        addDataset(other, id, label);
        other.executeScript(QString("UPDATE E3 SET I1 = 5 WHERE ID = %1; UPDATE E3 SET I1 = %2"
                                    " WHERE rowid = (SELECT max(rowid) FROM E3 WHERE ID = %1)")
                                .arg(id++)
                                .arg(number));
    }
    // Datasets without a label, which no one could tell apart or open.
    addDataset(other, 12, "  ");
    addDataset(other, 13, "");
    other.execute("UPDATE E1 SET KEN = NULL WHERE ID = 13");
    frmEXPIMP dialog(project, nullptr);
    dialog.chooseFolder(folder.filePath(otherName));

    dialog.lstFREMD->selectAll();
    dialog.cmdIMPORT->click();

    EXPECT_EQ(prompts.take(), "Export/Import: Beschädigt und deshalb nicht kopiert:\n"
                              "Tabelle E1, Spalte KEN: Ein Wert fehlt\n"
                              "Tabelle E1, Spalte KEN: Ein Wert fehlt\n"
                              "FB halb: Tabelle G1, Spalte FB: Typen unverträglich\n"
                              "I1 doppelt: Tabelle E3, Spalte I1: die Nummer 5 kommt mehrfach vor\n"
                              "I1 fehlt: Tabelle E3, Spalte I1: Ein Wert fehlt\n"
                              "I1 groß: Tabelle E3, Spalte I1: außerhalb des Wertebereichs\n"
                              "I1 halb: Tabelle E3, Spalte I1: keine ganze Zahl\n"
                              "I1 Text: Tabelle E3, Spalte I1: keine Zahl\n"
                              "Komma: Tabelle E3, Spalte NU: Typen unverträglich\n"
                              "Mehr: Tabelle E3: 32767 Messwerte, höchstens 32766\n"
                              "N halb: Tabelle E4, Spalte N: Typen unverträglich\n"
                              "Viele: Tabelle E3: 40000 Messwerte, höchstens 32766\n"
                              "XXXXXXXXXXXX…: Tabelle E1, Spalte KEN: Überlauf");
    EXPECT_EQ(rows("SELECT ID, KEN, AKT FROM E1"), "1,Ende,0; 2,Sand,1");
    EXPECT_EQ(rows("SELECT ID, count(*) FROM E3 GROUP BY ID"), "1,32766; 2,2");
    EXPECT_EQ(contents(database, 2), contents(other, 6));
}

TEST_F(Exchange, CopiesNoTestByAnIdThatIsRoundedOrShared) {
    const test::ScopedLocale english("en_US");
    project.SPRACHE = Language::English;
    addDataset(other, 2, "FREMD-A");
    addDataset(other, 2.5, "FREMD-B");
    addDataset(other, 4, "FREMD-C");
    addDataset(other, 4, "FREMD-D");
    other.execute("UPDATE E1 SET KOM = 'halb' WHERE ID = 2.5");
    frmEXPIMP dialog(project, nullptr);
    dialog.chooseFolder(folder.filePath(otherName));
    EXPECT_EQ(dialog.lstFREMD->findItems("FREMD-B", Qt::MatchExactly).at(0)->text(1), "halb");
    const auto import = [&](const QString& label) {
        dialog.lstFREMD->clearSelection();
        dialog.lstFREMD->findItems(label, Qt::MatchExactly).at(0)->setSelected(true);
        dialog.cmdIMPORT->click();
        return dialog.lblSTATUS->text() + " | " + prompts.take();
    };

    EXPECT_EQ(import("FREMD-B"), "Copied: 0 of 1 | Export/Import: Damaged, and therefore not copied:\n"
                                 "FREMD-B: table E1, column ID: not a whole number");
    EXPECT_EQ(import("FREMD-D"), "Copied: 0 of 1 | Export/Import: Damaged, and therefore not copied:\n"
                                 "FREMD-D: table E1, column ID: the number 4 occurs more than once");
    EXPECT_EQ(rows("SELECT * FROM E1"), "");
    EXPECT_EQ(import("FREMD-A"), "Copied: 1 of 1 | ");
    EXPECT_EQ(rows("SELECT ID, KEN FROM E1"), "1,FREMD-A");
    EXPECT_EQ(contents(database, 1), contents(other, 2));
    // Nothing that is stored under 2.5 came with the test 2.
    for (const char* table : std::span(datasetTables).subspan(1))
        EXPECT_EQ(rows(QString("SELECT count(*) FROM %1").arg(table)), "2") << table;
}

TEST_F(Exchange, ExportsBesideTestsThatCannotBeReadAndOverNoneOfThem) {
    addDataset(database, 1, "NEU");
    addDataset(database, 2, "X");
    addDataset(database, 3.5, "KAPUTT");
    addDataset(database, 4, "minus");
    addDataset(other, 2, "ALT");
    other.execute("INSERT INTO E1 (ID, KEN) VALUES ('1,5', 'TEXT'), (2.5, 'x'), (-3, 'MINUS'), (0, 'NULL')");
    const QString kept = contents(other, 2);
    frmEXPIMP dialog(project, nullptr);
    dialog.chooseFolder(folder.filePath(otherName));
    EXPECT_EQ(prompts.take(), "");

    dialog.lstEIGEN->selectAll();
    dialog.cmdEXPORT->click();

    EXPECT_EQ(dialog.lblSTATUS->text(), "Kopiert: 1 von 4");
    EXPECT_EQ(prompts.take(),
              "Export/Import: Im Zielprojekt schon vorhanden und deshalb nicht kopiert:\nminus, X | "
              "Export/Import: Beschädigt und deshalb nicht kopiert:\n"
              "KAPUTT: Tabelle E1, Spalte ID: keine ganze Zahl");
    EXPECT_EQ(dump(other, "SELECT quote(ID), KEN FROM E1"),
              "2,ALT; '1,5',TEXT; 2.5,x; -3,MINUS; 0,NULL; 3,NEU");
    EXPECT_EQ(contents(other, 2), kept);
    EXPECT_EQ(contents(other, 3), contents(database, 1));
}

TEST_F(Exchange, CopiesNothingIntoAProjectThatHasNoHigherIdLeft) {
    addDataset(database, 1, "A");
    other.execute("INSERT INTO G4 (ID) VALUES (2147483647)");
    const QByteArray before = readFile(other.path());
    frmEXPIMP dialog(project, nullptr);
    dialog.chooseFolder(folder.filePath(otherName));
    dialog.lstEIGEN->selectAll();
    dialog.cmdEXPORT->click();

    EXPECT_EQ(prompts.take(), "Export/Import: VB-Error: 6\nTabelle G4, Spalte ID: keine höhere Nummer frei");
    EXPECT_EQ(dialog.lblSTATUS->text(), "Kopiert: 0 von 1");
    EXPECT_TRUE(readFile(other.path()) == before);
}

TEST_F(Exchange, AFailureHalfwayLeavesTheTargetAsItWas) {
    addDataset(database, 1, "A");
    addDataset(database, 2, "B");
    other.executeScript("INSERT INTO E2 (ID) VALUES (1);"
                        "CREATE TRIGGER full BEFORE INSERT ON G1 BEGIN SELECT raise(ABORT, 'voll'); END");
    const QByteArray before = readFile(other.path());
    frmEXPIMP dialog(project, nullptr);
    dialog.chooseFolder(folder.filePath(otherName));

    prompts.answers = {Answer::Cancel};
    dialog.lstEIGEN->selectAll();
    dialog.cmdEXPORT->click();

    EXPECT_EQ(prompts.take(), "Export/Import: VB-Error: 3000\nDatenbankfehler: voll");
    EXPECT_TRUE(readFile(other.path()) == before);
    EXPECT_EQ(dialog.lstFREMD->topLevelItemCount(), 0);
}

} // namespace
} // namespace ostralim
