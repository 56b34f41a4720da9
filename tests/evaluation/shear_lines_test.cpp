#include "evaluation/shear_lines.h"
#include "store/datasets.h"
#include "support/project_fixture.h"

#include <gmock/gmock.h>

namespace ostralim {
namespace {

class ShearLinesOfASeries : public test::ProjectFixture {
protected:
    /// Three tests whose labels run against their ids, and one that is not selected.
    ShearLinesOfASeries() {
        sql("INSERT INTO E1 (ID, KEN, AKT) VALUES (3, 'A', 1), (1, 'C', 1), (2, 'B', 1), (4, 'D', 0), (0, "
            "'M', 1);"
            "INSERT INTO A1 (ID, SIF, TAF, SIR, TAR) VALUES"
            "  (1, 100, 70, 100, 52), (2, 200, 125, 200, 98), (3, 400, 245, 400, 201), (4, 50, 90, 50, 90);"
            "INSERT INTO A1 (ID, BONEU) VALUES (0, 1);"
            "INSERT INTO M1 (IDM, AL) VALUES (1, 0.95)");
    }

    /// Evaluates as the command does, and gives "c ± Δc, φ ± Δφ" of both lines.
    QString evaluate() {
        const auto lines = evaluateShearLines(project, readSeries(project).value());
        if (!lines)
            return "failed";
        sql("UPDATE A1 SET BONEU = 0");
        QStringList shown;
        for (const auto& [c, phi, dc, dphi] : *lines)
            shown << QString::asprintf("%.1f ± %.1f, %.1f ± %.1f", c, dc, phi, dphi);
        return shown.join("; ");
    }

    QString points() { return rows("SELECT LFDNR, PKTNR, PX, PY FROM G2_2 WHERE ID = 0 ORDER BY 1, 2"); }

    const QString ofThree = "10.0 ± 19.6, 30.4 ± 3.0; 0.5 ± 21.6, 26.5 ± 3.3";
};

TEST_F(ShearLinesOfASeries, NumbersTheTestsByIdAndCountsAsRepeatedWhenAnyIs) {
    EXPECT_EQ(readSeries(project)->labels().join(""), "CBA");
    EXPECT_FALSE(readSeries(project)->repeated());
    sql("INSERT INTO E2 (ID, VART) VALUES (1, 0), (2, 1)");
    EXPECT_TRUE(readSeries(project)->repeated());
}

TEST_F(ShearLinesOfASeries, AreFittedStoredAndTakenBackUnchanged) {
    EXPECT_EQ(evaluate(), ofThree);
    EXPECT_EQ(rows("SELECT ID, IDOBJEKT, KEN, LFDNR, TXT, round(XP, 2), round(YP, 2) FROM G1"),
              "0,14,3,0,Scherfestigkeit,10,30.36; 0,14,3,1,Restfestigkeit,0.5,26.53");
    EXPECT_EQ(rows("SELECT ID, IDOBJEKT, KEN, LFDNR, LA, FB, LB, PSTYP, PSIT FROM G2_1"),
              "0,14,3,0,0,0,0,2,-1; 0,14,3,1,0,0,0,0,-1");
    EXPECT_EQ(points(), "0,0,100,70; 0,1,200,125; 0,2,400,245; 1,0,100,52; 1,1,200,98; 1,2,400,201");

    const QString writes = rows("SELECT total_changes()");
    evaluateShearLines(project, *readSeries(project));
    EXPECT_EQ(rows("SELECT total_changes()"), writes);
    EXPECT_EQ(evaluate(), ofThree);
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(ShearLinesOfASeries, AnAdjustedLineStaysUntilTheNextFit) {
    evaluate();
    adjustStoredLine(project, PeakLine, 5, 31);
    EXPECT_EQ(evaluate(), "5.0 ± 36.2, 31.0 ± 5.5; 0.5 ± 21.6, 26.5 ± 3.3");

    sql("UPDATE A1 SET BONEU = 1 WHERE ID = 0");
    EXPECT_EQ(evaluate(), ofThree);
    EXPECT_EQ(rows("SELECT (SELECT count(*) FROM G1), count(*) FROM G2_1"), "2,2");
}

TEST_F(ShearLinesOfASeries, NeverOutliveTheirPoints) {
    for (const char* damage : {"DELETE FROM G1 WHERE LFDNR = 1", "UPDATE G1 SET YP = NULL",
                               "UPDATE G2_2 SET PY = 71 WHERE PY = 70"}) {
        evaluate();
        adjustStoredLine(project, PeakLine, 5, 31);
        sql(damage);
        EXPECT_EQ(evaluate(), ofThree) << damage;
    }

    deleteDataset(database, 3);
    evaluateShearLines(project, *readSeries(project));
    EXPECT_FALSE(isEvaluated(database, seriesId)) << "the diagrams must start afresh too";
    EXPECT_EQ(evaluate(), "15.0 ± 0.0, 28.8 ± 0.0; 6.0 ± 0.0, 24.7 ± 0.0");
    EXPECT_EQ(points(), "0,0,100,70; 0,1,200,125; 1,0,100,52; 1,1,200,98");
}

TEST_F(ShearLinesOfASeries, AFailedFitOrWriteStoresNoLine) {
    sql("UPDATE A1 SET SIR = 123.4");
    EXPECT_EQ(evaluate(), "failed");
    EXPECT_THAT(prompts.take().toStdString(), testing::StartsWith("Lineare Regression: FehlerNr.:11"));

    sql("UPDATE A1 SET SIR = SIF; DROP TABLE G2_2");
    EXPECT_THROW(evaluate(), Error);
    EXPECT_EQ(rows("SELECT * FROM G1"), "");
    EXPECT_FALSE(isEvaluated(database, seriesId));
}

} // namespace
} // namespace ostralim
