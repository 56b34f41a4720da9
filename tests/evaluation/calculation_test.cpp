#include "evaluation/calculation.h"
#include "evaluation/result_tables.h"
#include "support/project_fixture.h"

#include <gmock/gmock.h>

namespace ostralim::test {
namespace {

constexpr int id = 7;

/// A square sample under 100 kN/m², on which a shear-force reading of 10 is 1 kN/m².
class Calculation : public ProjectFixture {
protected:
    Calculation() { enterTest(); }

    void enterTest() {
        sql("DELETE FROM E2; DELETE FROM E4; DELETE FROM A1; DELETE FROM G1; DELETE FROM G2_2;"
            "INSERT INTO E2 (ID, VART, PF, DP, HP, RHS, RHD, ZN, FN, FT, FW, FU, FST)"
            " VALUES (7, 0, 1, 100, 20, 2.65, 1.6, 0, 0.001, 0.001, 1, 1, 1);"
            "INSERT INTO E4 (ID, BVERF, N, CF, CR, UTYP) VALUES (7, 0, 1, 0, 2, 0);"
            "INSERT INTO A1 (ID, BONEU) VALUES (7, 1)");
        enterReadings({0, 100, 400, 600, 700, 650, 550, 500, 500},
                      {0, -0.2f, -0.3f, -0.32f, -0.28f, -0.16f, -0.1f, -0.08f, -0.07f});
    }

    /// The rows are created backwards, since it is I1 that must order them.
    void enterReadings(const std::vector<float>& TU, std::vector<float> WU1 = {}) {
        sql("DELETE FROM E3");
        WU1.resize(TU.size());
        for (int i = static_cast<int>(TU.size()) - 1; i >= 0; --i)
            database.execute("INSERT INTO E3 (ID, I1, NU, TU, WU1, UU) VALUES (7, ?, 1000, ?, ?, ?)",
                             {i, TU[i], WU1[i], std::max(i - 1, 0)});
    }

    bool calculate() { return clsBERECHNEN(project, id).BERECHNUNG(); }
    bool evaluate() { return calculate() && KENNWERTE(project, id); }

    /// Columns of A1, rounded to three decimals.
    QString results(const QString& columns) {
        return rows("SELECT round(" + columns.split(' ').join(", 3), round(") + ", 3) FROM A1");
    }

    ScopedLocale german{"de_DE"};
};

TEST_F(Calculation, SingleShearing) {
    ASSERT_TRUE(evaluate());
    EXPECT_EQ(rows("SELECT I1, SI, round(E, 5), EP FROM A2"), "0,100,0.65625,0; 1,100,0.63969,0.01");
    EXPECT_EQ(
        rows("SELECT IDOBJEKT, KEN, LFDNR, TXT, IPKT, XP, round(YP, 3) FROM G1"),
        "11,2,0,Scherfestigkeit,2,2,60; 11,2,1,Restfestigkeit,7,7,50; 11,2,2,Anfangsverschiebung,0,0,10; "
        "13,2,0,Minimaler Kontraktanz,0,0,0; 13,2,1,Nullkontraktanz,2,2,-0.12; 13,2,2,Dilatanz,3,3,-0.08");
    EXPECT_EQ(rows("SELECT IDOBJEKT, LFDNR, LA FROM G2_1"), "11,0,0; 13,0,0");
    EXPECT_EQ(rows("SELECT IDOBJEKT, LFDNR, KEN, PX, round(PY, 3), PZ FROM G2_2 WHERE PKTNR = 4"),
              "11,0,V,4,65,100; 13,0,V,4,0.04,");

    EXPECT_EQ(results("E1 EP1 SI1 U0 IB BONEU TAF1"), "0.64,0.01,100,0,0.167,1,");
    EXPECT_EQ(results("TAF SIF UF PHF PSF TAR SIR UR PHR PSR"), "60,100,2,30.964,2.291,50,100,7,26.565,0");
    EXPECT_EQ(results("PSMIN PS0 PSMAX PHPSMIN PHPS0 PHPSMAX"), "-5.711,6.843,3.434,5.711,30.964,34.992");
    EXPECT_EQ(results("UPSMIN UPS0 UPSMAX W2PSMIN W2PS0 W2PSMAX SIPS0"), "0,2,3,0,-0.12,-0.08,100");
    EXPECT_EQ(rows("SELECT round(E1, 4), round(IB, 4) FROM A1"), "0.6397,0.1667");

    sql("UPDATE E4 SET BVERF = 1");
    ASSERT_TRUE(KENNWERTE(project, id));
    EXPECT_EQ(results("PHF PHR PHPSMIN PHPS0 PHPSMAX"), "35.902,30,5.826,34.313,42.299");
    EXPECT_NEAR(readResults(project, id).value().PHF, 35.902, 1e-3);
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(Calculation, RepeatedShearing) {
    sql("UPDATE E2 SET VART = 1");
    enterReadings({0, 400, 800, 700, 0, -500, -750, 0, 600, 0, -550, 0, 500});
    ASSERT_TRUE(evaluate());
    EXPECT_EQ(results("TAF TAF1 TAF2 TAR TAR1 TAR2 SIF SIR"), "77.5,80,-75,57.5,60,-55,100,100");
    EXPECT_EQ(results("PHF PHR UF UR"), "37.776,29.899,0.5,0.5");

    // Followed as measured, the displacement tells the strokes apart.
    sql("UPDATE E4 SET UTYP = 1; UPDATE E3 SET NU = 1000 + 100 * (I1 = 8)");
    ASSERT_TRUE(evaluate());
    EXPECT_EQ(results("TAF TAF1 TAF2 TAR TAR1 TAR2 SIF SIR"), "77.5,80,-75,57.5,60,-55,100,105");
    EXPECT_EQ(results("PHF PHR IB UF UF1 UF2 UR UR1 UR2 PSF"), "37.776,28.706,0.258,2.5,1,4,5.5,5,6,");
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(Calculation, MovesTheProgressForwardsAndTo100OnlyWhenItSucceeds) {
    using Values = std::vector<float>;
    const std::tuple<const char*, Values, Values> cases[] = {
        {"", {0, 8, 36, 42, 46, 48, 58, 60, 76, 100}, {30, 42, 60, 65, 85}},
        {"UPDATE E2 SET VART = 1", {0, 8, 36, 42, 46, 50, 58, 60, 76, 100}, {30, 50, 55, 80}},
        {"UPDATE E2 SET VART = 2", {0, 8, 36, 42, 46, 60, 76, 100}, {}},
        {"UPDATE E2 SET FST = 700", {0, 8, 36, 42}, {}},
    };
    for (const auto& [change, calculation, results] : cases) {
        enterTest();
        sql(change);
        progress.values.clear();
        EXPECT_EQ(calculate(), calculation.back() == 100) << change;
        EXPECT_EQ(std::exchange(progress.values, {}), calculation) << change;
        if (calculation.back() == 100) {
            EXPECT_TRUE(KENNWERTE(project, id));
            EXPECT_EQ(progress.values, results) << change;
        }
    }
    prompts.take();
}

TEST_F(Calculation, AMovedPointCountsUntilTheNextCalculation) {
    sql("UPDATE E3 SET NU = 1400 WHERE I1 = 4");
    ASSERT_TRUE(calculate());
    sql("UPDATE G1 SET IPKT = 3, XP = 3, YP = 70 WHERE IDOBJEKT = 11 AND LFDNR = 0");
    ASSERT_TRUE(KENNWERTE(project, id));
    EXPECT_EQ(results("TAF SIF UF"), "70,140,3");
    ASSERT_TRUE(evaluate());
    EXPECT_EQ(results("TAF SIF UF"), "60,100,2");
}

TEST_F(Calculation, TakesNoStoredPolylineForAMeasuredCurve) {
    ASSERT_TRUE(calculate());
    // Polylines that the diagrams draw, under the numbers of the curves and their points.
    sql("INSERT INTO G2_2 (ID, IDOBJEKT, LFDNR, PKTNR, KEN, PX, PY, PZ)"
        " SELECT ID, IDOBJEKT, LFDNR, PKTNR, 'W', PX + 0.5, PY + 9, PZ + 1 FROM G2_2");
    ASSERT_TRUE(KENNWERTE(project, id));
    EXPECT_EQ(results("TAF SIF UF PHF PSF TAR SIR UR PHR PSR"), "60,100,2,30.964,2.291,50,100,7,26.565,0");

    const ShearCurve toPeak = readCurveToPeak(project, id).value();
    EXPECT_THAT(toPeak.displacement, testing::ElementsAre(0, 1, 2));
    EXPECT_THAT(toPeak.shearStress, testing::Pointwise(testing::FloatNear(1e-4f), {10, 40, 60}));
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(Calculation, LeavesNothingOfTheLastRunAndTouchesNothingElse) {
    sql("INSERT INTO G1 (ID, IDOBJEKT, KEN, LFDNR, TXT) VALUES (7, 11, 0, 1, 'note'), (8, 13, 2, 0, 'other');"
        "INSERT INTO A2 (ID, I1) VALUES (8, 5)");
    ASSERT_TRUE(calculate());
    sql("UPDATE E2 SET VART = 1");
    enterReadings({400, -300, 200, -100}); // Shearing starts with the very first reading.
    ASSERT_TRUE(calculate());
    EXPECT_EQ(rows("SELECT ID, I1 FROM A2 ORDER BY ID"), "7,0; 8,5");
    EXPECT_EQ(rows("SELECT count(*) FROM G2_2"), "8");
    EXPECT_EQ(rows("SELECT ID, IDOBJEKT, KEN, count(*) FROM G1 GROUP BY 1, 2, 3"),
              "7,11,0,1; 7,11,2,5; 8,13,2,1");

    sql("UPDATE E2 SET VART = 2");
    ASSERT_TRUE(evaluate());
    EXPECT_EQ(rows("SELECT TXT FROM G1"), "note; other");
    EXPECT_EQ(results("SI1 TAF"), "100,");
}

TEST_F(Calculation, RefusesWithOneBox) {
    const QString warning = "Auswerten/Neuberechnen: ";
    const QString inconsistent = warning + "Physikalische Inkonsistenz: ";
    const std::pair<QString, QString> cases[] = {
        {"UPDATE E2 SET PF = -1", inconsistent + "Scherfläche AP = 0 [m²]!"},
        {"UPDATE E2 SET HP = NULL", inconsistent + "Probenhöhe HP = 0 [mm]!"},
        {"UPDATE E4 SET N = 0", warning + "Der Glättungsfaktor n muß mindestens 1 sein!"},
        {"DELETE FROM E3", warning + "Der Versuch hat keine Meßwerte!"},
        {"UPDATE E2 SET FST = 700", warning + "Kein Meßwert TU liegt über der Fehlerschranke!"},
        {"UPDATE E4 SET N = 7", warning + "Fehlerschranke für TU zu groß!"},
        {"UPDATE E2 SET FT = 1e36", "TQB: VB-Fehler:6\nÜberlauf"},
        // These ask, and are answered with Cancel.
        {"UPDATE E2 SET RHD = 5.3", inconsistent + "Verh. Feststoffdichte zu Trockendichte 0,5 <= 1!"},
        {"UPDATE E2 SET FN = 0", inconsistent + "Normalspannung  bei Scherfestigkeit SIF = 0 [kN/m²]!"},
        {"UPDATE E2 SET FT = 0", inconsistent + "Scherfestigkeit TAF = 0 [kN/m²]!"},
        {"UPDATE E2 SET FU = -1", inconsistent + "Verschiebung bei Scherfestigkeit UF = -7 [mm]!"},
        {"UPDATE E3 SET TU = -100 WHERE I1 = 8", inconsistent + "Restfestigkeit TAR = -10 [kN/m²]!"},
    };
    for (const auto& [change, box] : cases) {
        enterTest();
        sql(change);
        prompts.answers = {Answer::Cancel};
        EXPECT_FALSE(calculate());
        EXPECT_EQ(prompts.take(), box);
        EXPECT_EQ(rows("SELECT E1, (SELECT count(*) FROM G1), (SELECT count(*) FROM G2_2) FROM A1"), ",0,0");
    }
}

TEST_F(Calculation, AFailedWriteKeepsCurveAndPointsOfTheLastRunTogether) {
    ASSERT_TRUE(calculate());
    const QString stored = "SELECT XP, YP FROM G1 UNION ALL SELECT PX, PY FROM G2_2";
    const QString before = rows(stored);
    sql("UPDATE E2 SET FT = 0.002; CREATE TRIGGER refusal BEFORE UPDATE ON G2_2 WHEN new.IDOBJEKT = 13"
        " BEGIN SELECT raise(ABORT, 'refused'); END");
    EXPECT_FALSE(calculate());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Datenfehler");
    EXPECT_EQ(rows(stored), before);
}

TEST_F(Calculation, DoubtfulPointsStillGiveFiniteResults) {
    const auto impossible = [](const QString& angle) {
        return "TQB: Berechnung des " + angle + " mit Dilatanz nicht möglich!";
    };
    const QString allImpossible = impossible("Scherwinkels") + " | " + impossible("Restscherwinkels") +
                                  " | " + impossible("Scherwinkels an einem Dilatanzpunkt");
    const QString swapped = "TQB: Physikalische Inkonsistenz: Restscherwinkel ist größer Scherwinkel!";
    struct Case {
        QString change, angles, boxes;
    };
    const Case cases[] = {
        {"UPDATE G1 SET YP = 0 WHERE IDOBJEKT = 11 AND LFDNR = 0", "0,0,34.992,",
         swapped + " | TQB: VB-Fehler:11\nDivision durch Null: IB = (TAF - TAR) / TAF"},
        {"UPDATE G1 SET IPKT = 99", "0,0,0,0.167", ""},
        {"UPDATE E4 SET BVERF = 1; UPDATE G2_2 SET PZ = 40", "56.31,51.34,60.255,0.167", allImpossible},
        {"UPDATE E4 SET BVERF = 1; UPDATE G2_2 SET PZ = 0", "0,0,0,0.167", allImpossible},
    };
    for (const auto& [change, angles, boxes] : cases) {
        enterTest();
        ASSERT_TRUE(calculate());
        sql(change);
        EXPECT_TRUE(KENNWERTE(project, id));
        EXPECT_EQ(results("PHF PHR PHPSMAX IB"), angles);
        EXPECT_EQ(prompts.take(), boxes);
    }
}

TEST_F(Calculation, NoResultsFromThePointsOfTheOtherKindOfTest) {
    for (const int kind : {0, 1}) {
        database.execute("UPDATE E2 SET VART = ?", {kind});
        ASSERT_TRUE(evaluate());
        const QString before = rows("SELECT * FROM A1");
        sql("UPDATE E2 SET VART = 1 - VART");
        EXPECT_FALSE(KENNWERTE(project, id));
        EXPECT_EQ(prompts.take(),
                  "Auswerten/Neuberechnen: Die Versuchsart wurde geändert. Bitte neu berechnen!");
        EXPECT_EQ(rows("SELECT * FROM A1"), before);
    }
}

TEST_F(Calculation, NoResultsFromACurveThatDoesNotFitThePresets) {
    for (const char* change : {"UPDATE E4 SET N = 8", "UPDATE E4 SET N = 0", "UPDATE E4 SET BVERF = 2",
                               "DELETE FROM G2_2; UPDATE E2 SET VART = 1"}) {
        enterTest();
        ASSERT_TRUE(calculate());
        sql(change);
        EXPECT_FALSE(KENNWERTE(project, id)) << change;
        EXPECT_EQ(std::exchange(prompts.shown, {}).size(), 1u) << change;
        EXPECT_EQ(results("PHF"), "") << change;
    }
}

} // namespace
} // namespace ostralim::test
