#include "platform/files.h"
#include "store/data_access.h"
#include "store/datasets.h"
#include "store/schema.h"
#include "support/project_fixture.h"
#include "support/scoped_locale.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <tuple>

namespace ostralim {
namespace {

using DataAccess = test::ProjectFixture;

/// What a command that must refuse gives the user.
QString refusalOf(const std::function<void()>& command) {
    try {
        command();
    } catch (const Error& refusal) {
        return refusal.description();
    }
    return "no refusal";
}

TEST_F(DataAccess, ConvertsByColumnTypeAndLocale) {
    const clsDATEN setUp(project, "E2", 1);
    EXPECT_TRUE(
        setUp.writeRow({{"RHS", "2,65"}, {"GER", "O'Neil"}, {"VART", 2.5}, {"BORHS", true}, {"DATEI", ""}}));
    EXPECT_EQ(rows("SELECT typeof(RHS), RHS, GER, VART, BORHS, typeof(DATEI), BOELEK FROM E2"),
              "real,2.65,O'Neil,2,1,null,0");
    QString text;
    float missing = 7;
    EXPECT_TRUE(setUp.readRow({{"RHS", text}, {"HP", missing}}));
    EXPECT_EQ(text, "2,65");
    EXPECT_EQ(missing, 0);

    EXPECT_TRUE(clsDATEN(project, "E3", 1).writeRow({{"DATUM", "03.04.24"}, {"UHRZEIT", "9:05"}}));
    EXPECT_EQ(rows("SELECT DATUM, UHRZEIT FROM E3"), "2024-04-03,09:05:00");

    // A number written to an INTEGER column is rounded half to even, as one written to a SMALLINT.
    const clsDATEN texts(project, "G1", 1);
    for (auto [LFDNR, FB] : {std::pair{0, 2.5}, {1, 3.5}, {2, -2.5}})
        EXPECT_TRUE(texts.DVTV("FB", FB, {{"LFDNR", LFDNR}})) << FB;
    EXPECT_EQ(rows("SELECT LFDNR, FB FROM G1 ORDER BY LFDNR"), "0,2; 1,4; 2,-2");
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(DataAccess, RefusesWhatAColumnCannotTake) {
    const struct {
        QString table, column;
        Value value;
        QString shown;
    } cases[] = {
        {"E2", "RHS", "abc", "abc"},
        {"E2", "RHS", "1.5", "1.5"},
        {"E2", "RHS", std::nan(""), "?"},
        {"E2", "RHS", 1e39, "1E+39"},
        {"E2", "VART", 40'000, "40000"},
        {"E1", "KEN", "thirteen long", "thirteen long"},
        {"E3", "DATUM", "31.02.24", "31.02.24"},
        {"E2", "NONE", 1, "1"},
    };
    for (const auto& [table, column, value, shown] : cases) {
        EXPECT_FALSE(clsDATEN(project, table, 1).DVTV(column, value));
        EXPECT_EQ(prompts.take(), "Datenfehler: Wert " + shown + " kann nicht in die Spalte " + column +
                                      " der Tabelle " + table + " gespeichert werden!");
        EXPECT_EQ(rows("SELECT * FROM " + table), "");
    }

    // A stored value that does not convert goes to the caller, named by its column and never rounded.
    const test::ScopedLocale german("de_DE");
    sql("INSERT INTO E2 (ID, VART) VALUES (1, 2.5)");
    int VART = 0;
    EXPECT_THAT(
        [&] { clsDATEN(project, "E2", 1).DTVL("VART", VART); },
        testing::ThrowsMessage<Error>(testing::StrEq("Tabelle E2, Spalte VART: Typen unverträglich: 2,5")));
    EXPECT_EQ(VART, 0);
    sql("DELETE FROM E2");

    float kept = 7;
    EXPECT_FALSE(clsDATEN(project, "A3", 1).DTVS("X", kept));
    EXPECT_EQ(kept, 7);
    EXPECT_EQ(prompts.take(),
              "Datenfehler: Wert  kann nicht aus der Spalte X der Tabelle A3 eingelesen werden!");
}

TEST_F(DataAccess, AValueThatCannotBeReadNamesItsColumn) {
    const clsDATEN points(project, "G1", 1);
    const auto asPoint = [](Row row) { // As the characteristic points are read.
        (void)std::tuple{valueAs<std::int16_t>(row[0]), valueAs<QString>(row[1]), valueAs<int>(row[2]),
                         valueAs<float>(row[3]), valueAs<float>(row[4])};
    };
    // Stored by the sqlite3 tool, which reads 9e999 as an infinity.
    const struct {
        const char* stored;
        const char* column;
        const char* failure;
    } cases[] = {
        {"YP = 9e999", "YP", "6\nÜberlauf"},
        {"XP = -9e999", "XP", "6\nÜberlauf"},
        {"YP = 1e39", "YP", "6\nÜberlauf"},
        {"YP = 'abc'", "YP", "13\nTypen unverträglich: abc"},
        {"IPKT = 2.5", "IPKT", "13\nTypen unverträglich: 2,5"},
    };
    const test::ScopedLocale german("de_DE");
    for (const auto& [stored, column, failure] : cases) {
        sql(QString("DELETE FROM G1; INSERT INTO G1 (ID, IDOBJEKT, KEN, LFDNR, TXT, IPKT, XP, YP)"
                    "  VALUES (1, 11, 0, 0, 'Peak', 4, 4, 110); UPDATE G1 SET %1")
                .arg(stored));
        EXPECT_FALSE(points.readRows({"LFDNR", "TXT", "IPKT", "XP", "YP"}, asPoint)) << stored;
        EXPECT_EQ(prompts.take(),
                  QString("Datenfehler: Werte der Spalte %1 der Tabelle G1 können nicht aus der "
                          "Spalte %1 eingelesen werden!\nVB-Error: %2")
                      .arg(column, failure));
    }
}

TEST_F(DataAccess, AWriteReusesAppendsAndTrimsOnlyItsOwnRows) {
    sql("INSERT INTO G2_2 (ID, IDOBJEKT, PKTNR, KEN, PX) VALUES"
        " (1, 11, 2, 'v', 9), (1, 11, 1, 'V', 9), (1, 11, 1, 'W', 9), (1, 13, 1, 'V', 9), (2, 11, 1, 'V', "
        "9)");
    clsDATEN points(project, "G2_2", 1);
    points.ESPK1 = "KEN";
    points.ESPK1W = "V";
    const QString all = "SELECT ID, IDOBJEKT, PKTNR, KEN, PX FROM G2_2";

    EXPECT_TRUE(points.DVTSF("PX", {1, 2, 3}, {{"IDOBJEKT", 11}, "PKTNR"}));
    EXPECT_EQ(rows(all), "1,11,2,V,2; 1,11,1,V,1; 1,11,1,W,9; 1,13,1,V,9; 2,11,1,V,9; 1,11,,V,3");
    EXPECT_TRUE(points.DVTS("PX", 5, {{"IDOBJEKT", 11}}));
    EXPECT_EQ(rows(all), "1,11,2,V,5; 1,11,1,W,9; 1,13,1,V,9; 2,11,1,V,9");
    EXPECT_TRUE(points.LOESCHEN());
    EXPECT_EQ(rows(all), "1,11,1,W,9; 2,11,1,V,9");
}

TEST_F(DataAccess, RowsBeforeAFailureStayUnlessTheCallerRollsBack) {
    const clsDATEN readings(project, "E3", 1);
    EXPECT_FALSE(readings.DVTTF("NU", {"1", "x", "3"}));
    EXPECT_EQ(prompts.take(),
              "Datenfehler: Werte können nicht in Spalte NU der Tabelle E3 gespeichert werden!");
    EXPECT_EQ(rows("SELECT NU FROM E3"), "1");
    {
        const Transaction undone(database);
        EXPECT_FALSE(readings.DVTTF("NU", {"5", "6", "x"}));
    }
    EXPECT_FALSE(readings.DVTSF("NU", {}));
    EXPECT_FALSE(readings.DVTSF("NU", std::vector<float>(rowLimit + 1)));
    EXPECT_EQ(rows("SELECT NU FROM E3"), "1");
    EXPECT_TRUE(readings.DVTSF("NU", std::vector<float>(rowLimit)));
}

TEST_F(DataAccess, NothingOfATransactionIsStoredAfterTheDiskFills) {
    sql("PRAGMA max_page_count = 40");
    {
        Transaction transaction(database);
        EXPECT_TRUE(clsDATEN(project, "E1", 1).DVTT("KEN", "A"));
        EXPECT_FALSE(clsDATEN(project, "E3", 1).DVTSF("NU", std::vector<float>(30'000, 0.5)));
        EXPECT_TRUE(prompts.take().contains("Datenträger voll"));
        clsDATEN(project, "E4", 1).DVTI("N", 1);
    }
    EXPECT_EQ(rows("SELECT ID FROM E1 UNION ALL SELECT ID FROM E3 UNION ALL SELECT ID FROM E4"), "");
    EXPECT_TRUE(clsDATEN(project, "E1", 1).DVTT("KEN", "A"));
}

TEST_F(DataAccess, ArraysKeepTheirElementsAtNullsAndReportSurplusRowsOnce) {
    sql("INSERT INTO E3 (ID, I1, NU) VALUES (1, 3, 30), (1, 1, 10), (1, 2, NULL), (1, 4, 40)");
    const clsDATEN readings(project, "E3", 1);
    std::vector<float> roomy(5, -1), tight(2, -1);
    EXPECT_TRUE(readings.DTVSF("NU", roomy, {"I1"}));
    EXPECT_EQ(roomy, (std::vector<float>{10, -1, 30, 40, -1}));
    EXPECT_FALSE(readings.DTVSF("NU", tight, {"I1"}));
    EXPECT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.take().contains("eingelesen werden!\nVB-Error: 9\n"));

    std::vector<Value> list;
    EXPECT_TRUE(readings.DTVCOL("NU", list, {"I1"}));
    EXPECT_EQ(list, (std::vector<Value>{10.0f, 30.0f, 40.0f}));
}

TEST_F(DataAccess, AnswersQuestionsAboutKeys) {
    sql("INSERT INTO E1 (ID, KEN, AKT) VALUES (9, 'b', 1), (0, 'M', 0), (5, 'Ä', 0), (3, 'Cab', 1);"
        "INSERT INTO E3 (ID, I1) VALUES (9, 5), (9, 9), (9, 3), (3, NULL), (3, 1)");
    const clsDATEN datasets(project);
    EXPECT_EQ(datasets.LID(true), (std::vector{3, 9}));
    EXPECT_EQ(datasets.LKEN(false), (std::vector<QString>{"Ä", "b", "Cab"}));

    const auto span = clsDATEN(project, "E3").INDEX({"I1"}).value();
    EXPECT_EQ(std::tuple(span.MINI, span.MAXI, span.AN), std::tuple(3, 9, 3));
    EXPECT_EQ(clsDATEN(project, "E3", 5).INDEXL({"I1"}).value().AN, 0);
    EXPECT_FALSE(clsDATEN(project, "E3", 3).INDEX({"I1"}));
    EXPECT_TRUE(prompts.take().startsWith("Index: VB-Error: 94"));
    sql("INSERT INTO E3 (ID, I1) VALUES (4, 0), (4, 2.5)");
    EXPECT_FALSE(clsDATEN(project, "E3", 4).INDEX({"I1"}));
    EXPECT_EQ(prompts.take(), "Index: VB-Error: 13\nTabelle E3, Spalte I1: Typen unverträglich: 2,5");

    std::vector<int> ids;
    EXPECT_TRUE(datasets.IDKRIT(ids, {{"KEN", "b", "LIKE"}, {"ID", 2, ">"}}));
    EXPECT_EQ(ids, (std::vector{9, 3}));
    EXPECT_FALSE(datasets.IDKRIT(ids, {{"KEN", "a", "like"}}));
    for (const char* uncontained : {"a_", "%", "\\"})
        EXPECT_FALSE(datasets.IDKRIT(ids, {{"KEN", uncontained, "LIKE"}})) << uncontained;
    EXPECT_TRUE(datasets.IDKRIT(ids, {{"ID", 5, "> 0 OR 1 ="}}));
    EXPECT_EQ(ids, std::vector{5});
}

TEST_F(DataAccess, TheKeyQueriesGiveNoIdThatNamesNoRowForCertain) {
    const clsDATEN datasets(project);
    const auto failureOf = [](const auto& query) -> QString {
        try {
            query();
        } catch (const Error& failure) {
            return failure.description();
        }
        return "none";
    };
    for (const auto& [stored, refusal] :
         {std::pair{"(2.5, 'B', 1)", "Tabelle E1, Spalte ID: keine ganze Zahl"},
          {"(3, 'B', 1)", "Tabelle E1, Spalte ID: die Nummer 3 kommt mehrfach vor"}}) {
        sql(QString("DELETE FROM E1; INSERT INTO E1 (ID, KEN, AKT) VALUES (3, 'A', 1), %1").arg(stored));
        EXPECT_EQ(failureOf([&] { datasets.LID(true); }), refusal) << stored;
        EXPECT_EQ(failureOf([&] { datasets.LID(false); }), refusal) << stored;
    }
    sql("DELETE FROM E1; INSERT INTO E1 (ID, KEN, AKT) VALUES (3, 'A', '1x')");
    EXPECT_EQ(failureOf([&] { datasets.LID(true); }), "Typen unverträglich: 1x");

    std::vector<int> ids{7};
    sql("DELETE FROM A1; INSERT INTO A1 (ID, TAF) VALUES (2.5, 100)");
    EXPECT_FALSE(clsDATEN(project, "A1").IDKRIT(ids, {{"TAF", 50, ">"}}));
    EXPECT_EQ(prompts.take(), "Datenfehler: VB-Error: 13\nTabelle A1, Spalte ID: keine ganze Zahl");
    EXPECT_EQ(ids, std::vector{7});
}

TEST_F(DataAccess, AFailureNeverAnswersSuccess) {
    clsDATEN data(project, "E1", 1);
    EXPECT_FALSE(data.EINFMDB("DORVEK"));
    EXPECT_EQ(prompts.take(), "");
    replaceFile(folder.filePath("DORVEK.mdb"), QByteArray(4096, 'x'));
    EXPECT_FALSE(data.EINFMDB("DORVEK"));
    EXPECT_TRUE(prompts.take().startsWith("Datenzugriff - Datenbank DORVEK: VB-Error: 3000"));
    EXPECT_EQ(&data.database(), &database);

    data.ESPID.clear();
    EXPECT_FALSE(data.DVTT("KEN", "A"));
    EXPECT_FALSE(data.LOESCHEN());
}

TEST_F(DataAccess, ANewDatasetStartsCleanAndAChoiceOfTestsKeepsTheSeries) {
    sql("INSERT INTO E1 (ID, KEN, AKT) VALUES (0, 'M', 0), (3, 'A', 1), (7, 'B', 1), (4, 'C', 0);"
        "INSERT INTO A1 (ID) VALUES (0), (3), (8); INSERT INTO M1 (IDM) VALUES (1)");
    EXPECT_EQ(newDatasetId(database), 9);
    EXPECT_EQ(rows("SELECT ID FROM A1"), "0; 3; 8");
    EXPECT_FALSE(findDataset(database, "m"));

    activateDatasets(database, {7, 4});
    EXPECT_TRUE(isEvaluated(database, seriesId));
    EXPECT_EQ(rows("SELECT ID, AKT FROM E1 UNION ALL SELECT IDM, 0 FROM M1"), "0,0; 3,0; 7,1; 4,1; 1,0");
}

TEST_F(DataAccess, ATestIsEvaluatedOnlyByAMarkThatIsFalseForCertain) {
    for (const auto& [mark, evaluated] :
         {std::pair{"0", true}, {"1", false}, {"'abc'", false}, {"'1x'", false}, {"0.5", false}}) {
        sql(QString("DELETE FROM A1; INSERT INTO A1 (ID, BONEU) VALUES (1, %1)").arg(mark));
        EXPECT_EQ(isEvaluated(database, 1), evaluated) << mark;
    }
    EXPECT_FALSE(isEvaluated(database, 2));
}

TEST_F(DataAccess, NoCommandActsOnARowOfE1ThatNamesNoTestForCertain) {
    // As another tool may leave them: ids that are no whole Long, one id twice, a mark that is text,
    // tests under the series' own id, below it and without one. The series' own row is no test.
    sql("INSERT INTO E1 (ID, KEN, AKT) VALUES (2.5, 'B', 1), (4, 'F', 1), (1, 'A', 1), (9e999, 'C', 0),"
        " ('1,5', 'D', 1), (4, 'E', 0), (5, 'G', 'True'), (6, 'H', 0), (3000000000, 'I', 1), (0, 'M', 1),"
        " (5, 'G2', 0), (0, 'S0', 1), (-3, 'N3', 1), (NULL, 'NL', 1)");
    const Datasets datasets = readDatasets(database);
    QStringList readable, unreadable;
    for (const Dataset& dataset : datasets.readable)
        readable << dataset.KEN + QString::number(dataset.ID);
    for (const UnreadableDataset& dataset : datasets.unreadable)
        unreadable << dataset.KEN + ": " + dataset.reason;
    EXPECT_EQ(readable, QStringList({"A1", "H6"}));
    EXPECT_EQ(unreadable,
              QStringList({"B: Tabelle E1, Spalte ID: keine ganze Zahl",
                           "C: Tabelle E1, Spalte ID: außerhalb des Wertebereichs",
                           "D: Tabelle E1, Spalte ID: keine Zahl",
                           "E: Tabelle E1, Spalte ID: die Nummer 4 kommt mehrfach vor",
                           "F: Tabelle E1, Spalte ID: die Nummer 4 kommt mehrfach vor",
                           "G: Tabelle E1, Spalte AKT: keine Zahl",
                           "G2: Tabelle E1, Spalte ID: die Nummer 5 kommt mehrfach vor",
                           "I: Tabelle E1, Spalte ID: außerhalb des Wertebereichs",
                           "N3: Tabelle E1, Spalte ID: außerhalb des Wertebereichs",
                           "NL: Tabelle E1, Spalte ID: Ein Wert fehlt",
                           "S0: Tabelle E1, Spalte ID: die Nummer 0 gehört der Mehrfachauswertung"}));
    EXPECT_TRUE(datasets.unreadableWith("s0"));
    EXPECT_FALSE(datasets.readableWith("s0"));

    EXPECT_EQ(clsDATEN(project, "E2").ESPIDW, 1);
    EXPECT_EQ(newDatasetId(database), 7);
    activateDatasets(database, {6});
    EXPECT_EQ(rows("SELECT KEN, AKT FROM E1"),
              "B,1; F,1; A,0; C,0; D,1; E,0; G,True; H,1; I,1; M,1; G2,0; S0,1; N3,1; NL,1");
    EXPECT_EQ(firstActiveDatasetId(database), 6);
    // SQL takes the text as true, the lists cannot read it: the lists decide.
    sql("UPDATE E1 SET AKT = '1x' WHERE KEN = 'A'");
    EXPECT_EQ(firstActiveDatasetId(database), 6);
    // A later row first in label order, marked by a text that SQL takes as 0 and the lists as 0.5. The
    // active tests, which are read apart, are those of the whole list.
    sql("INSERT INTO E1 (ID, KEN, AKT) VALUES (8, 'AB', '0,5')");
    const auto ids = [](const std::vector<Dataset>& datasets) {
        QStringList all;
        for (const Dataset& dataset : datasets)
            if (dataset.AKT)
                all << QString::number(dataset.ID);
        return all.join(' ');
    };
    EXPECT_EQ(ids(activeDatasets(database)), "8 6");
    EXPECT_EQ(ids(readDatasets(database).readable), "8 6");
    EXPECT_EQ(firstActiveDatasetId(database), 8);
    sql("DELETE FROM E1 WHERE ID <> 2.5");
    EXPECT_EQ(firstActiveDatasetId(database), seriesId);
}

TEST_F(DataAccess, ASeriesIsNeitherStoredNorDiscardedOverATestUnderItsId) {
    sql("INSERT INTO E1 (ID, KEN, KOM) VALUES (0, 'SAND-4', 'von anderswo');"
        "INSERT INTO G0 (ID, IDOBJEKT) VALUES (0, 11); INSERT INTO M1 (IDM) VALUES (1)");
    const QString before = rows("SELECT * FROM E1") + rows("SELECT ID FROM G0") + rows("SELECT * FROM A1");
    EXPECT_FALSE(seriesIdIsFree(database));
    for (const auto& command : {discardSeries, provideSeries})
        EXPECT_EQ(refusalOf([&] { command(database); }),
                  "Der Datensatz SAND-4 steht unter der Nummer 0, die der Mehrfachauswertung gehört. "
                  "Deshalb wird die Mehrfachauswertung weder verworfen noch gespeichert.");
    EXPECT_EQ(rows("SELECT * FROM E1") + rows("SELECT ID FROM G0") + rows("SELECT * FROM A1"), before);
    EXPECT_EQ(rows("SELECT IDM FROM M1"), "1");

    sql("DELETE FROM E1");
    provideSeries(database);
    EXPECT_TRUE(seriesIdIsFree(database));
    EXPECT_EQ(rows("SELECT ID, KEN, KOM FROM E1"), "0,M,Mehrfachauswertung");

    // Readings under 0 that no row of E1 names are no part of the series either.
    sql("DELETE FROM E1; INSERT INTO E3 (ID, I1) VALUES (0, 1)");
    discardSeries(database);
    EXPECT_EQ(rows("SELECT ID, I1 FROM E3") + rows("SELECT ID FROM G0"), "0,1");
}

TEST_F(DataAccess, ASeriesIsNotStoredOverRowsOfNoTestUnderItsId) {
    const test::ScopedLocale english("en_US");
    sql("INSERT INTO E2 (ID) VALUES (0); INSERT INTO E4 (ID) VALUES (0), (0)");
    EXPECT_FALSE(seriesIdIsFree(database));
    EXPECT_EQ(refusalOf([&] { provideSeries(database); }),
              "Rows that belong to no file are stored under the number 0, which belongs to the multiple "
              "calculation: table E2: 1 row, table E4: 2 rows. Therefore the multiple calculation is not "
              "stored.");
    EXPECT_EQ(rows("SELECT ID FROM E1 UNION ALL SELECT ID FROM A1"), "");
}

TEST_F(DataAccess, EveryReadingNeedsANumberOfItsOwn) {
    const struct {
        const char* numbers;
        QString refusal;
    } cases[] = {
        {"0, 1, 2", ""},
        {"0, NULL, 2", "Tabelle E3, Spalte I1: Ein Wert fehlt"},
        {"0, '1'' ', 2", "Tabelle E3, Spalte I1: keine Zahl"},
        {"0, 4.5, 2", "Tabelle E3, Spalte I1: keine ganze Zahl"},
        {"0, 40000, 2", "Tabelle E3, Spalte I1: außerhalb des Wertebereichs"},
        {"0, 5, 2, 5", "Tabelle E3, Spalte I1: die Nummer 5 kommt mehrfach vor"},
    };
    for (const auto& [numbers, refusal] : cases) {
        sql("DELETE FROM E3; INSERT INTO E3 (ID, I1) VALUES (2, 1), (2, 1)");
        for (const QString& number : QString(numbers).split(", "))
            sql("INSERT INTO E3 (ID, I1) VALUES (1, " + number + ")");
        try {
            requireReadingNumbers(database, 1);
            EXPECT_EQ(refusal, "") << numbers;
        } catch (const Error& failure) {
            EXPECT_EQ(failure.description(), refusal) << numbers;
        }
    }

    // In the middle of an English line the reason begins in lower case.
    const test::ScopedLocale english("en_US");
    sql("DELETE FROM E3; INSERT INTO E3 (ID, I1) VALUES (1, NULL)");
    EXPECT_THAT([&] { requireReadingNumbers(database, 1); },
                testing::ThrowsMessage<Error>(testing::StrEq("table E3, column I1: a value is missing")));
}

} // namespace
} // namespace ostralim
