#include "pages/multi/series_pages.h"
#include "store/datasets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>

#include <algorithm>

namespace ostralim::test {
namespace {

/// The test numbers that label a diagram's curves or points, sorted: what follows its two captions.
QString labels(const Drawing& diagram) {
    QString digits = texts(diagram).section("]", -1).remove('|');
    std::ranges::sort(digits);
    return digits;
}

/// The tests in a table of specimens, by their sizes of 61 mm and up.
QString specimens(const Drawing& drawing) {
    return texts(drawing).split('|').filter(QRegularExpression("^[67]\\d,0$")).join(' ').remove(",0");
}

TEST_F(SeriesPages, ShowTheShearParametersOfTheTestsThatTheyName) {
    for (int loading = 0; loading < 2; ++loading) {
        ASSERT_TRUE(calculate());
        EXPECT_EQ(parameters(), "10,0 ± 19,6; 30,4 ± 3,0; 0,5 ± 21,6; 26,5 ± 3,3");
    }
    const QString printed = texts(second->DRUCKEN().value());
    for (const char* part : {"Datensätze C, B, A", "Damm Nord", "2/4"})
        EXPECT_TRUE(printed.contains(part)) << printed;
    for (const int number : {11, 12, 13, 21, 22, 24, 25, 26})
        EXPECT_EQ(labels(picture(number)), "012") << number;
    EXPECT_TRUE(texts(picture(12)).split('|').contains("1,2")) << "the strain axis ends at 1.2 %, not at 1";

    sql("UPDATE E1 SET AKT = 0 WHERE ID = 3");
    ASSERT_TRUE(calculate());
    EXPECT_EQ(parameters(), "15,0 ± 0,0; 28,8 ± 0,0; 6,0 ± 0,0; 24,7 ± 0,0");
    EXPECT_EQ(limits(14), "0,200,0,150");
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(SeriesPages, TheAnglesStandAtTheirColumnUnlessALongCohesionPushesThem) {
    // Where the values of the block below the results table begin, in mm: c, c_r, φ, φ_r.
    const auto columns = [&] {
        QStringList found;
        for (const auto& text : picture(16).all<Drawing::Text>())
            if (text.characters.startsWith(" = "))
                found << written(text.corner);
        return found.join(' ');
    };
    ASSERT_TRUE(calculate());
    EXPECT_EQ(columns(), "17,55 46.5,55 17,60 46.5,60");

    sql("UPDATE G1 SET XP = -12345.6 WHERE ID = 0 AND KEN = 3 AND LFDNR = 0");
    ASSERT_TRUE(calculate());
    const QStringList pushed = columns().split(' ');
    const double cohesionEnd = 17 + markupSize(" = -12345,6", {.font = {.size = 9}}).width();
    EXPECT_GT(pushed.at(1).section(',', 0, 0).toDouble(), cohesionEnd + 6.5) << pushed.join(' ');
}

TEST_F(SeriesPages, AFailedFitOrReadIsNoSuccess) {
    for (const char* damage : {"UPDATE A1 SET SIF = 100", "UPDATE A1 SET SIF = SIR; DROP TABLE E2"}) {
        sql(damage);
        EXPECT_FALSE(calculate()) << damage;
        EXPECT_EQ(std::exchange(prompts.shown, {}).size(), 1u) << damage;
        EXPECT_EQ(rows("SELECT * FROM G1 WHERE ID = 0"), "");
        EXPECT_FALSE(isEvaluated(database, seriesId));
    }
}

TEST_F(SeriesPages, FramesFollowTheTestsOwnAndHoldEveryPoint) {
    // The first test was widened by hand, the third narrowed; the second has no settings.
    sql("INSERT INTO G0 (ID, IDOBJEKT, XMAX, YMAX) VALUES (1, 11, 16, 90), (1, 12, 120, 6), (1, 13, 4, 0.3),"
        "  (3, 12, 40, 0.3), (3, 13, 4, 0.15), (3, 14, 40, 30);"
        "UPDATE A1 SET SIF = 400.0001, UF = 7 WHERE ID = 3");
    const auto frames = [&] {
        return rows(
            "SELECT IDOBJEKT, OY, XMAX, YMIN, YMAX FROM G0 WHERE ID = 0 AND IDOBJEKT <> 21 ORDER BY 1");
    };
    ASSERT_TRUE(calculate());
    EXPECT_EQ(frames(), "11,1,16,0,300; 12,-1,200,0,6; 13,1,8,-0.6,0.6; 14,1,400,0,300; "
                        "22,1,400,0,12; 24,1,400,0,3; 25,1,400,0,30; 26,1,400,0,6");

    sql("UPDATE A1 SET TAF = 310 WHERE ID = 3; UPDATE E2 SET VART = 1 WHERE ID = 2;"
        "UPDATE A1 SET TAF2 = -610 WHERE ID = 2");
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(frames().startsWith("11,1,16,-900,900; 12,-1,200,0,6; 13,1,8,-0.6,0.6; 14,1,800,0,600"))
        << frames();
}

TEST_F(SeriesPages, TheCoulombDiagramDrawsEachLineThroughItsPoints) {
    sql("UPDATE E1 SET AKT = 0 WHERE ID = 3");
    ASSERT_TRUE(calculate());
    // 150 kN/m² take the 50.5 mm of the box, so both lines run from x = 7 to 74.33 mm.
    QStringList lines;
    for (const auto& path : picture(14).all<Drawing::Path>())
        if (path.pen.colour != Qt::black && path.points.boundingRect().width() > 10)
            lines << path.pen.colour.name() + ' ' + written(path.points);
    EXPECT_EQ(lines.join(" | "), "#ff0000 7,47.95 74.33,10.92 | #0000ff 7,50.98 74.33,20.01");
}

TEST_F(SeriesPages, PageTwoLeavesOutWhatATestLacks) {
    addTest("D", 300, 180, 150);
    sql("UPDATE E2 SET VART = 1 WHERE ID = 1; UPDATE A1 SET UF1 = 2, TAF1 = 70 WHERE ID = 1;"
        "UPDATE A1 SET U0 = UF, PS0 = PSMAX WHERE ID = 2;"
        "UPDATE A1 SET PSMAX = 0 WHERE ID = 3;"
        "UPDATE G1 SET IPKT = 500 WHERE ID = 4");
    ASSERT_TRUE(calculate());
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.take().startsWith("Bild 21: VB-Fehler: 11"));
    for (const auto& [number, shown] : {std::pair{21, "023"}, {22, "123"}, {24, "3"}, {25, "3"}, {26, "13"}})
        EXPECT_EQ(labels(picture(number)), shown) << number;
}

// Rounded, test B's curve would have ended at reading 2, short of its peak at reading 4.
TEST_F(SeriesPages, PageTwoEndsTheLoadingAtAPeakWhoseReadingNumberIsNotWhole) {
    sql("UPDATE G1 SET IPKT = 2.5 WHERE ID = 2");
    EXPECT_FALSE(calculate());
    EXPECT_EQ(prompts.take(),
              "Datenfehler: Werte der Spalte IPKT der Tabelle G1 können nicht aus der Spalte IPKT "
              "eingelesen werden!\nVB-Error: 13\nTypen unverträglich: 2,5");
}

TEST_F(SeriesPages, EqualTestsKeepTheirLabelsApart) {
    addTest("D", 200, 125, 98);
    ASSERT_TRUE(calculate());
    for (const int number : {11, 12, 13, 21, 22}) {
        const QLineF between(textOf(picture(number), "1").corner, textOf(picture(number), "3").corner);
        EXPECT_GT(between.length(), 2.4) << number;
    }
}

TEST_F(SeriesPages, NineTestsFitAndTwelveScrollOnScreenAndPaper) {
    while (lastId < 9)
        addTest("T", 300, 180, 150);
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(first->findChildren<QScrollBar*>(QRegularExpression("vscBILD")).empty());
    EXPECT_EQ(specimens(first->DRUCKEN().value()), "61 62 63 64 65 66 67 68 69");

    while (lastId < 12)
        addTest("T", 300, 180, 150);
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(control<QScrollBar>("vscBILD16").isVisible());
    control<QScrollBar>("vscBILD15").triggerAction(QScrollBar::SliderToMaximum);
    EXPECT_EQ(specimens(picture(15)), "64 65 66 67 68 69 70 71 72");
    EXPECT_EQ(specimens(first->DRUCKEN().value()), "64 65 66 67 68 69 70 71 72");
}

TEST_F(SeriesPages, TheSpecimenTableGivesTheSaturationInPerCentAsTheTestsOwnPageDoes) {
    sql("UPDATE E2 SET RHS = RHD WHERE ID = 2; UPDATE E2 SET RHD = NULL WHERE ID = 3");
    ASSERT_TRUE(calculate());
    // Number, size, dry density, water content and saturation; the void ratios are not known.
    const QString table = texts(picture(15));
    EXPECT_TRUE(table.endsWith("|0|61,0|1,600|20,0|80,8|1|62,0|1,600|20,0|100,0|2|63,0|20,0")) << table;
    // Unlike the test's own page, the separator lies four fifths across: at 58 + 1.5 mm.
    EXPECT_NEAR(textOf(picture(15), "80,8").corner.x() + textWidth("80,", {}), 59.5, 1e-3);
}

TEST_F(SeriesPages, TheResultsTableLeavesAnUnknownBrittlenessEmpty) {
    sql("UPDATE A1 SET IB = 0.123 WHERE ID = 1");
    ASSERT_TRUE(calculate());
    const QString table = texts(picture(16));
    EXPECT_TRUE(table.contains("|0|100,0|100,0|12,3|1|200,0|200,0|2|400,0|400,0|Coulombsche")) << table;
}

TEST_F(SeriesPages, TheDialogsSetTheLimitsAndSwitchesOfTheSeries) {
    sql("UPDATE E2 SET VART = 1 WHERE ID = 3; UPDATE M1 SET BO1 = 1");
    ASSERT_TRUE(calculate());
    ASSERT_TRUE(rightClick({50, 60}, [](Dialog& dialog) {
        dialog.findChild<QComboBox*>("cboSIMAX")->setCurrentText("800");
        dialog.findChild<QComboBox*>("cboEP1MAX")->setCurrentText("150");
        dialog.findChild<QCheckBox*>("chkBO4")->setChecked(true);
        dialog.accept();
    }));
    show(*second);
    ASSERT_TRUE(rightClick({130, 60}, [](Dialog& dialog) {
        dialog.findChild<QComboBox*>("cboPHMAX")->setCurrentText("60");
        dialog.findChild<QCheckBox*>("chkBO5")->setChecked(true);
        dialog.accept();
    }));

    ASSERT_TRUE(calculate());
    EXPECT_EQ(QStringList({limits(11), limits(12), limits(25)}).join("; "),
              "0,8,-600,600; 0,800,0,150; 0,400,0,60");
    EXPECT_EQ(rows("SELECT BO1, BO2, BO3, BO4, BO5 FROM M1"), "1,0,0,1,1");
}

} // namespace
} // namespace ostralim::test
