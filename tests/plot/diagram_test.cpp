#include "drawn.h"

namespace ostralim::test {
namespace {

using Diagram = DiagramFixture;
using Floats = std::vector<float>;

const Axis automatic{.EBOMAX = true,
                     .ELMIN = {0, 100, 200, 400},
                     .ELDIFF = {100, 200, 400},
                     .ELIT = {2},
                     .ELGIT = {1},
                     .ETEXT = "c"};
constexpr auto storedRow = "SELECT XMIN, XMAX, YMIN, YMAX, MX, MY FROM G0 WHERE ID = 7";

TEST_F(Diagram, StoresTheLimitsAndScalesThatItFinds) {
    ASSERT_TRUE(
        diagram.SKALEN({.x = automatic, .y = automatic}, Scaling::LimitsFromData, Floats{390}, Floats{150}));
    EXPECT_EQ(rows(storedRow), "0,400,0,200,0,0");
    EXPECT_TRUE(drawing.isEmpty());

    ASSERT_TRUE(diagram.SKALEN({.x = automatic, .y = automatic}));
    EXPECT_EQ(rows(storedRow), "0,400,0,200,4,2");

    // Stored scales hold, whatever the limits are.
    ASSERT_TRUE(diagram.SKALEN({.x = automatic, .y = automatic}, Scaling::FromData, Floats{1}, Floats{1}));
    EXPECT_EQ(rows(storedRow), "0,100,0,100,4,2");
}

TEST_F(Diagram, CouplesRangesAndScales) {
    ASSERT_TRUE(diagram.SKALEN({.x = automatic, .y = automatic, .EXYIT = RangeCoupling::YFollowsX},
                               Scaling::FromData, Floats{390}));
    EXPECT_EQ(rows(storedRow), "0,400,0,400,4,4");

    sql("UPDATE G0 SET MX = 0, MY = 0, MYMX = 1");
    ASSERT_TRUE(diagram.SKALEN({.x = automatic, .y = automatic}, Scaling::FromData, Floats{90}, Floats{150}));
    EXPECT_EQ(rows(storedRow), "0,100,0,200,2,2");
}

TEST_F(Diagram, DrawsTicksGridNumbersAndCaptions) {
    Axis y = automatic;
    y.ELZL = {2};
    y.ETEXT = "{g,1}t";
    ASSERT_TRUE(diagram.SKALEN({.x = automatic, .y = y}));

    EXPECT_EQ(paths(drawing), "20,120 120,120 | 20,120 20,121.5 | 70,120 70,121.5 | 120,120 120,121.5 | "
                              "20,20 20,120 | 120,20 120,120 | "
                              "20,120 20,20 | 20,120 18.5,120 | 20,70 18.5,70 | 20,20 18.5,20 | "
                              "20,120 120,120 | 20,20 120,20");
    EXPECT_EQ(texts(drawing), "0|100|c|0|50|100|τ");
    EXPECT_NEAR(textOf(drawing, "c").corner.y(), 122, 1e-6);
    EXPECT_NEAR(textOf(drawing, "τ").corner.x() + textHeight({}), 14, 1e-6);
    EXPECT_EQ(textOf(drawing, "τ").angle, 90);
}

TEST_F(Diagram, MovesAnAxisAwayFromTheOppositeEdge) {
    sql("UPDATE G0 SET OX = 2, OY = 2");
    ASSERT_TRUE(diagram.SKALEN({.x = hidden, .y = {.EAXE = -4, .ELMIN = {0, 100}, .ELDIFF = {100}}}));
    EXPECT_EQ(paths(drawing), "124,20 124,120 | 124,20 125.5,20 | 124,120 125.5,120");
    EXPECT_EQ(written(diagram.frame()->KOORDTRANS(10, 30)), "110,50");
    EXPECT_EQ(written(diagram.frame()->KOORDTRANSINV({110, 50})), "10,30");
}

TEST_F(Diagram, WorksInLogarithmsOnALogarithmicAxis) {
    sql("UPDATE G0 SET XMIN = 0.1, XMAX = 1000");
    Axis x = hidden;
    x.ESKT = ScaleType::Logarithmic;
    x.ELMIN = {0.1f, 1000};
    ASSERT_TRUE(diagram.SKALEN({.x = x, .y = hidden}));

    diagram.POLYGON(Floats{-5, 100}, Floats{10, 20});
    EXPECT_EQ(paths(drawing), "45,110 95,100");
    EXPECT_EQ(written(diagram.frame()->KOORDTRANSINV({95, 100})), "100,20");
}

TEST_F(Diagram, ShowsOneBoxWhenItIsNotOrCannotBeScaled) {
    diagram.KREIS({.R = 1});
    EXPECT_EQ(prompts.take(), "Koordinatentransformation: VB-Fehler: 11\nDivision durch Null");

    sql("UPDATE G0 SET RL = 120");
    EXPECT_FALSE(diagram.SKALEN({.x = automatic, .y = automatic}));
    diagram.POLYGON(Floats{1, 2}, Floats{1, 2});
    diagram.TEXT({1, 1}, "a", Coordinates::World);
    EXPECT_EQ(prompts.take(), "Skalen: VB-Fehler:11\nDivision durch Null");
    EXPECT_TRUE(drawing.isEmpty());
}

TEST_F(Diagram, ScrollsWhenItsStoredScaleNeedsMoreRoom) {
    sql("UPDATE G0 SET MX = 0.5, MY = 1");
    ScrollBarState across{.value = 5000}, down{.value = 5000};
    ASSERT_TRUE(diagram.SKALEN({.x = automatic, .y = automatic, .EXBALKEN = &across, .EYBALKEN = &down}));

    EXPECT_TRUE(across.visible);
    EXPECT_EQ(across.largeChange, 5070);
    EXPECT_FALSE(down.visible);
    EXPECT_EQ(written(diagram.frame()->KOORDTRANS(50, 0)), "50,120");
    EXPECT_TRUE(drawing.isEmpty());
}

TEST_F(Diagram, LeavesOutATextThatSticksOutAndReportsAMalformedOne) {
    scale();
    diagram.TEXT({99, 50}, "beyond the box", Coordinates::World);
    diagram.TEXT({119, 70}, "in the area", Coordinates::Area);
    diagram.TEXT({3, 70}, "beyond the area", Coordinates::Area, {TextX::Centre});
    diagram.TEXT({3, 70}, "upright", Coordinates::Area, {TextX::Centre, TextY::Top, 90});
    diagram.TEXT({50, 50}, "a{t,x}b", Coordinates::World);
    EXPECT_EQ(texts(drawing), "in the area|upright|a");
    EXPECT_EQ(prompts.take(), "Text: VB-Fehler: 13\nTypen unverträglich");
}

TEST_F(Diagram, ClipsStoredPolylinesAndCirclesToTheBox) {
    // A diamond and a circle, each cut by all four edges. The points have gaps and are out of order.
    sql("INSERT INTO G2_1 (ID, IDOBJEKT, KEN, LFDNR, LA, FB) VALUES (7, 11, 0, 1, 2, 9);"
        "INSERT INTO G2_2 (ID, IDOBJEKT, LFDNR, PKTNR, KEN, PX, PY) VALUES"
        " (7, 11, 1, 90, 'W', -10, 50), (7, 11, 1, 0, 'W', -10, 50), (7, 11, 1, 5, 'W', 110, 50),"
        " (7, 11, 1, 1, 'W', 50, 110), (7, 11, 1, 6, 'W', 50, -10), (7, 11, 1, 2, 'V', 5, 5);"
        "INSERT INTO G3 (ID, IDOBJEKT, KEN, LFDNR, MPX, MPY, R) VALUES (7, 11, 0, 1, 50, 50, 57.735027)");
    scale();

    EXPECT_EQ(paths(drawing), "20,60 60,20 | 80,20 120,60 | 120,80 80,120 | 60,120 20,80");
    EXPECT_EQ(drawing.all<Drawing::Path>().at(0).pen, (Pen{LineStyle::Dot, 0, QColor(0, 0, 255)}));
    QPolygonF pieces;
    for (const auto& arc : drawing.all<Drawing::Arc>())
        pieces << QPointF(arc.start, arc.span);
    EXPECT_EQ(written(pieces), "30,30 120,30 210,30 300,30");
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(Diagram, PassesOverAnUnreadableStoredObject) {
    sql("INSERT INTO G1 (ID, IDOBJEKT, KEN, LFDNR, TXT, XP, YP, FB) VALUES"
        " (7, 11, 0, 1, 'first', 10, 50, 4), (7, 11, 0, 2, 'broken', 'x', 50, 0), (7, 11, 0, 3, 'last', 10, "
        "10, 9),"
        " (7, 11, 3, 1, 'a line', 10, 50, 0), (7, 12, 0, 1, 'another picture', 10, 50, 0),"
        " (8, 11, 0, 1, 'another test', 10, 50, 0);"
        "INSERT INTO G1 (ID, IDOBJEKT, KEN, LFDNR, TXT, XP, YP, SG) VALUES (7, 11, 0, 4, 'half', 10, 10, "
        "10.5)");
    scale();
    diagram.TEXT({50, 50}, "afterwards", Coordinates::Area);

    EXPECT_EQ(texts(drawing), "first|last|afterwards");
    EXPECT_EQ(written(textOf(drawing, "first").corner), "30,70");
    EXPECT_EQ(textOf(drawing, "first").colour, QColor(128, 0, 0));
    EXPECT_EQ(textOf(drawing, "first").font, Font());
    EXPECT_EQ(textOf(drawing, "afterwards").colour, Qt::black);
    // A size of 10.5 is no whole number, as the column wants: it is not rounded to 10.
    EXPECT_EQ(prompts.take(), "Skalen: VB-Fehler:13\nTabelle G1, Spalte XP: Typen unverträglich: x | "
                              "Skalen: VB-Fehler:13\nTabelle G1, Spalte SG: Typen unverträglich: 10,5");
    const ScopedLocale english("en_US");
    scale();
    EXPECT_EQ(prompts.take(), "Skalen: VB-Fehler:13\ntable G1, column XP: type mismatch: x | "
                              "Skalen: VB-Fehler:13\ntable G1, column SG: type mismatch: 10.5");
}

} // namespace
} // namespace ostralim::test
