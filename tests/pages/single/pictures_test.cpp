#include "pages/single/test_pages.h"

#include <gmock/gmock.h>

namespace ostralim::test {
namespace {

using Pictures = TestPages;

/// The centres of the open squares of a drawing, in mm.
QString squares(const Drawing& drawing) {
    QPolygonF centres;
    for (const auto& path : drawing.all<Drawing::Path>())
        if (path.closed && path.points.size() == 4)
            centres << path.points.boundingRect().center();
    return written(centres);
}

std::size_t circles(const Drawing& drawing) {
    return drawing.all<Drawing::Arc>().size();
}

TEST_F(Pictures, AfterAnEvaluationTheLimitsFollowTheDataAndOneAnother) {
    ASSERT_TRUE(calculate());
    EXPECT_EQ(rows("SELECT IDOBJEKT, XMIN, XMAX, YMIN, YMAX, RR, RO, MYMX FROM G0 ORDER BY 1"),
              "11,0,12,0,150,5.5,2.5,0; 12,0,200,0,1.2,5.5,2.5,0; 13,0,12,-0.3,0.3,5.5,2.5,0; "
              "14,0,200,0,150,3,2.5,1; 15,,,,,0,0,; 21,0,1,0,1,5.5,3,0; 22,0,200,0,3,5.5,3,0; "
              "24,0,200,0,3,5.5,3,0; 25,0,200,0,30,5.5,3,0; 26,0,200,0,6,5.5,3,0");
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(Pictures, TheCoulombDiagramHoldsBothPoints) {
    const struct {
        float SIF, TAF, SIR, TAR;
        const char* limits;
    } cases[]{{195, 170, 195, 90, "0,400,0,300"},
              {200, 150, 200, 90, "0,200,0,150"},
              {150, 100, 165, 90, "0,200,0,150"},
              {30, 20, 30, 10, "0,40,0,30"},
              {1100, 950, 1100, 90, "0,1200,0,900"}};
    for (const auto& [SIF, TAF, SIR, TAR, expected] : cases) {
        std::tie(curve.normalStress[3], curve.shearStress[3]) = std::pair(SIF, TAF);
        std::tie(curve.normalStress[9], curve.shearStress[9]) = std::pair(SIR, TAR);
        store({3, 9, 0}, {0, 2, 4});
        sql("UPDATE A1 SET BONEU = 1");
        ASSERT_TRUE(calculate());
        EXPECT_EQ(limits(14), expected) << SIF;
    }
}

TEST_F(Pictures, MarksStandAtTheCharacteristicPoints) {
    ASSERT_TRUE(calculate());
    // The boxes run from 7 to 74.5 mm, and from 53 up to 2.5 mm (3 mm on page 2).
    EXPECT_THAT(squares(picture(11)), testing::AnyOf("23.87,12.6", "23.88,12.6")); // 23.875
    EXPECT_TRUE(squares(picture(13)).startsWith("29.5,23.54"));
    EXPECT_EQ(circles(picture(13)), 2); // The turning point and its legend.
    EXPECT_TRUE(squares(picture(14)).endsWith("67.6,12.6"));
    EXPECT_EQ(squares(picture(22)), "67.75,3");
    EXPECT_EQ(circles(picture(24)) + circles(picture(25)), 2);
    EXPECT_EQ(squares(picture(26)), "69.44,5.41"); // atan 0.1 = 5.711°
    EXPECT_EQ(written(picture(21).all<Drawing::Path>().back().points), "7,53 22.83,28 38.67,11.33 54.5,3");
}

TEST_F(Pictures, WithoutDilatancyItsMarksAndLegendAreLeftOut) {
    std::ranges::transform(curve.displacement, curve.heave.begin(), [](float u) { return -0.02f * u; });
    store({3, 9, 0}, {0, 2, 4});
    ASSERT_TRUE(calculate());
    EXPECT_FALSE(texts(picture(13)).contains("ψ"));
    for (const int number : {13, 24, 25, 26})
        EXPECT_TRUE(squares(picture(number)).isEmpty() && circles(picture(number)) == 0) << number;
}

TEST_F(Pictures, RepeatedShearingHasASymmetricAxisThatHoldsItsMaxima) {
    makeItRepeated();
    sql("UPDATE A1 SET PSMAX = 2, SIPSMAX = 50, UPSMAX = 1");
    ASSERT_TRUE(calculate());
    EXPECT_EQ(limits(14), "0,120,0,90");
    EXPECT_EQ(limits(11), "0,4,-120,120");
    EXPECT_EQ(squares(picture(11)), "40.75,7.76 40.75,43.53");
    EXPECT_EQ(squares(picture(13)) + squares(picture(26)), "");
    EXPECT_NE(squares(picture(22)), "");
    EXPECT_EQ(written(picture(21).all<Drawing::Path>().back().points), "7,53 30.75,26.68 54.5,3");

    for (auto* series : {&curve.shearStress, &curve.normalStress})
        std::ranges::for_each(*series, [](float& stress) { stress *= 8; });
    store({2, 6, 10, 14, 0}, {});
    sql("UPDATE A1 SET BONEU = 1");
    ASSERT_TRUE(calculate());
    EXPECT_EQ(limits(11), "0,4,-900,900");
}

TEST_F(Pictures, TablesShowTheResultsInTheUsersNumberForm) {
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(texts(picture(15)).endsWith("|1|60,0|1,600|20,0|80,8|0,625|ρ|s| = 2,650 g/cm³ (Schätzwert)"))
        << texts(picture(15));
    // The saturation's separator lies two thirds across its column, from 51.5 to 64.5 mm with 1.5 mm
    // padding: at 58 + 5 / 6 mm.
    EXPECT_NEAR(textOf(picture(15), "80,8").corner.x() + textWidth("80,", {}), 58.833, 1e-3);
    EXPECT_TRUE(texts(picture(16))
                    .endsWith("|1|0,500|1,000|180,0|185,0|25,0|Coulombsche Scherparameter|"
                              "c = 0.0 kN/m²|c|r| = 0.0 kN/m²|φ| = 33,7 °|φ|r| = 25,9 °"))
        << texts(picture(16));

    const ScopedLocale english("en_US");
    sql("UPDATE E2 SET BORHS = 1; UPDATE E4 SET BVERF = 1");
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(texts(picture(15)).endsWith("80.8|0.625|ρ|s| = 2.650 g/cm³"));
    EXPECT_TRUE(texts(picture(16)).contains("Scherparameter (mit Dilatanz)"));
}

TEST_F(Pictures, APeakOfNoStrengthLeavesTheBrittlenessEmptyAndSaysWhy) {
    sql("UPDATE G1 SET YP = 0 WHERE IDOBJEKT = 11 AND LFDNR = 0");
    ASSERT_TRUE(calculate());
    EXPECT_EQ(prompts.take(), "TQB: Physikalische Inkonsistenz: Restscherwinkel ist größer Scherwinkel! | "
                              "TQB: VB-Fehler:11\nDivision durch Null: IB = (TAF - TAR) / TAF");
    EXPECT_EQ(rows("SELECT TAF, TAR, IB IS NULL FROM A1"), "0,90,1");
    EXPECT_TRUE(texts(picture(16))
                    .endsWith("|1|0,500|1,000|180,0|185,0|Coulombsche Scherparameter|"
                              "c = 0.0 kN/m²|c|r| = 0.0 kN/m²|φ| = 0,0 °|φ|r| = 0,0 °"))
        << texts(picture(16));
}

TEST_F(Pictures, SaturationNeedsBothDensities) {
    for (const auto& [densities, cells] : {std::pair{"RHD = NULL, RHS = NULL", "|60,0|20,0|0,625|"},
                                           {"RHD = 0, RHS = 2.65", "|0,000|20,0|0,625|"},
                                           {"RHD = 2.65, RHS = 2.65", "|20,0|100,0|0,625|"}}) {
        sql(QString("UPDATE E2 SET ") + densities);
        ASSERT_TRUE(calculate());
        EXPECT_TRUE(texts(picture(15)).contains(cells)) << texts(picture(15));
    }
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(Pictures, APeakWithoutDisplacementGivesOneBoxAndAnEmptyFrame) {
    store({3, 9, 3}, {0, 2, 4});
    ASSERT_TRUE(calculate());
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.take().startsWith("Bild 21: VB-Fehler: 11\n"));
    EXPECT_TRUE(texts(picture(21)).contains("u/u"));
    for (const auto& path : picture(21).all<Drawing::Path>())
        EXPECT_EQ(path.points.size(), 2);

    // Cancel leaves the picture, not the printing.
    prompts.answers = {Answer::Cancel};
    const auto printed = second->DRUCKEN();
    ASSERT_TRUE(printed);
    EXPECT_TRUE(prompts.take().startsWith("Bild 21: VB-Fehler: 11\n"));
    EXPECT_TRUE(texts(*printed).contains("u/u") && texts(*printed).contains("max")) << texts(*printed);
}

TEST_F(Pictures, OnlyAPictureWithoutSettingsStartsFromItsDefaults) {
    ASSERT_TRUE(calculate());
    sql("DELETE FROM G0 WHERE IDOBJEKT = 13; UPDATE G0 SET XMAX = 40, RL = 9 WHERE IDOBJEKT = 11");
    ASSERT_TRUE(calculate());
    EXPECT_EQ(rows("SELECT XMAX, YMAX, RL FROM G0 WHERE IDOBJEKT IN (11, 13) ORDER BY IDOBJEKT"),
              "40,150,9; 40,0.3,7");
}

TEST_F(Pictures, AStoredPolylineWhoseNumberIsNotWholeDrawsNoPointsAndItsBoxNamesTheColumn) {
    // Polylines 1 and 2 with their points; then 2 is numbered 2.5, which names no points.
    sql("INSERT INTO G2_2 (ID, IDOBJEKT, LFDNR, PKTNR, KEN, PX, PY) VALUES (7, 11, 1, 0, 'W', 1, 10),"
        " (7, 11, 1, 1, 'W', 2, 20), (7, 11, 2, 0, 'W', 5, 50), (7, 11, 2, 1, 'W', 6, 60);"
        "INSERT INTO G2_1 (ID, IDOBJEKT, KEN, LFDNR) VALUES (7, 11, 0, 1)");
    ASSERT_TRUE(calculate());
    const QString first = paths(picture(11));
    sql("INSERT INTO G2_1 (ID, IDOBJEKT, KEN, LFDNR) VALUES (7, 11, 0, 2)");
    ASSERT_TRUE(calculate());
    ASSERT_NE(paths(picture(11)), first);
    EXPECT_EQ(prompts.take(), "");

    sql("UPDATE G2_1 SET LFDNR = 2.5 WHERE LFDNR = 2");
    ASSERT_TRUE(calculate());
    EXPECT_EQ(paths(picture(11)), first);
    EXPECT_EQ(prompts.take(), "Skalen: VB-Fehler:13\nTabelle G2_1, Spalte LFDNR: keine ganze Zahl");
    const ScopedLocale english("en_US");
    ASSERT_TRUE(calculate());
    EXPECT_EQ(paths(picture(11)), first);
    EXPECT_EQ(prompts.take(), "Skalen: VB-Fehler:13\ntable G2_1, column LFDNR: not a whole number");
}

// Rounded, IPKT 2.5 would have taken the peak at reading 2, and LFDNR 2.5 would have put the peak in
// the place of the start of shearing, and results from either would have been stored.
TEST_F(Pictures, APeakWhoseReadingOrPlaceIsNotWholeIsNotEvaluatedAndItsBoxNamesTheColumn) {
    for (const char* column : {"IPKT", "LFDNR"}) {
        store({3, 9, 0}, {0, 2, 4});
        sql("UPDATE A1 SET TAF = NULL, SIF = NULL, BONEU = 1");
        sql(QString("UPDATE G1 SET %1 = 2.5 WHERE IDOBJEKT = 11 AND LFDNR = 0").arg(column));
        EXPECT_FALSE(calculate()) << column;
        EXPECT_EQ(prompts.take(),
                  QString("Datenfehler: Werte der Spalte %1 der Tabelle G1 können nicht aus der "
                          "Spalte %1 eingelesen werden!\nVB-Error: 13\nTypen unverträglich: 2,5")
                      .arg(column));
        EXPECT_EQ(rows("SELECT TAF, SIF, BONEU FROM A1"), ",,1") << column;
    }
}

TEST_F(Pictures, AFailedReadEndsTheLoadingWithOneBox) {
    for (const char* damage : {"DROP TABLE G1", "DROP TABLE G2_2", "DROP TABLE E2"}) {
        sql(damage);
        EXPECT_FALSE(calculate()) << damage;
        EXPECT_EQ(prompts.shown.size(), 1) << prompts.take();
        EXPECT_TRUE(prompts.take().startsWith("Datenfehler"));
        EXPECT_EQ(rows("SELECT * FROM G0"), "");
    }
}

} // namespace
} // namespace ostralim::test
