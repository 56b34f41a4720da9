#include "drawn.h"
#include "plot/construction_symbols.h"
#include "plot/geometry.h"

#include <limits>

namespace ostralim::test {
namespace {

using Floats = std::vector<float>;

class Curves : public DiagramFixture {
protected:
    void SetUp() override { scale(); }
    /// The paths since the last call.
    QString take() { return paths(std::exchange(drawing, {})); }
};

TEST_F(Curves, AreCutToTheBoxWhoseEdgesBelongToIt) {
    constexpr float infinite = std::numeric_limits<float>::infinity();
    const std::tuple<Floats, Floats, const char*> cases[]{
        {{-20, 120}, {120, -20}, "20,20 120,120"},
        {{0, 100, 100}, {0, 0, 100}, "20,120 120,120 120,20"},
        {{-10, 5}, {95, 110}, ""},
        {{10, 20, 30, 30}, {10, 1e30f, 10, 10}, "30,110 30,20 | 50,20 50,110"},
        {{10, 20, 30, 40}, {10, infinite, 10, 20}, "50,110 60,100"},
        {{}, {}, ""},
    };
    for (const auto& [X, Y, expected] : cases) {
        diagram.POLYGON(X, Y);
        EXPECT_EQ(take(), expected);
    }
    diagram.POLYGON(Floats{10, 20, 30}, Floats{10, 10, 10}, {}, {false, true});
    EXPECT_EQ(take(), "40,110 50,110");

    diagram.POLYGON(Floats{1, 2}, Floats{1});
    EXPECT_EQ(prompts.take(), "Polygon: VB-Fehler: 9\nIndex außerhalb des gültigen Bereichs");
}

TEST_F(Curves, MarkAResultAtTheEndOfAnAxisButNotAMissingOne) {
    // 400 / 67.5 is no single-precision number, so the last value misses the edge by a hair.
    sql("UPDATE G0 SET RL = 52.5, XMAX = 400, YMIN = -50, YMAX = 50, MX = 0, MY = 0");
    ASSERT_TRUE(diagram.SKALEN({.x = {.EAXE = 0, .ELMIN = {0, 400}, .ELDIFF = {400}}, .y = hidden}));
    for (const auto& [x, y, shown] : {std::tuple{400.f, 10.f, true},
                                      {400, 50, true},
                                      {200, -50, true},
                                      {0, 0, false},
                                      {400.1f, 10, false},
                                      {200, 50.1f, false}}) {
        diagram.mark(x, y, PointSymbol::OpenSquare);
        EXPECT_EQ(!take().isEmpty(), shown) << x << ' ' << y;
    }
}

TEST_F(Curves, CarryTheirMarksInTheColourOfTheirSymbol) {
    diagram.POLYGON({10, 10}, {50, 10},
                    {.PSIT = PointChoice::First,
                     .PSTYP = PointSymbol::Triangle,
                     .PNR = PointChoice::Last,
                     .TEXT = "L",
                     .LAGETEXT = LabelPlace::RightBelowLast,
                     .LAGEPFEIL = ArrowPlace::AtLast,
                     .FARBEN = true});
    diagram.TEXT({50, 50}, "after", Coordinates::World);

    EXPECT_EQ(paths(drawing),
              "30,110 70,110 | 29.3,110.33 30.7,110.33 30,109.33 | 70,110 67.59,109.35 67.59,110.65 70,110");
    EXPECT_EQ(written(textOf(drawing, "1").corner), "71,109");
    EXPECT_EQ(written(textOf(drawing, "L").corner), "72,110");
    EXPECT_EQ(textOf(drawing, "L").colour, QColor(0, 255, 0));
    EXPECT_EQ(textOf(drawing, "after").colour, Qt::black);
}

TEST(CurveMarks, ChoosePointsByTheirCode) {
    const std::tuple<int, int, std::vector<int>> cases[]{
        {-1, 3, {0}},        {1, 3, {2}},           {2, 3, {0, 2}},
        {2, 1, {0}},         {-7, 3, {0, 1, 2}},    {20, 3, {0, 1, 2}},
        {3, 11, {0, 5, 10}}, {4, 11, {0, 3, 6, 9}}, {5, 11, {0, 2, 4, 6, 8, 10}},
    };
    for (const auto& [code, count, chosen] : cases)
        EXPECT_EQ(chosenPoints(static_cast<PointChoice>(code), count), chosen) << code << " of " << count;
}

TEST(CurveMarks, WriteALabelAlongItsSegmentFromLeftToRight) {
    const QPolygonF curve(QList<QPointF>{{0, 0}, {10, 10}, {0, 20}, {0, 30}});
    for (const auto& [place, point, angle] : {std::tuple{LabelPlace::AlongFirstSegment, "5,5", -45},
                                              {LabelPlace::AlongMiddleSegment, "5,15", 45},
                                              {LabelPlace::AlongLastSegment, "0,25", 90}}) {
        EXPECT_EQ(written(labelAnchor(curve, place).value().point), point);
        EXPECT_EQ(labelAnchor(curve, place).value().alignment.AL, angle);
        EXPECT_FALSE(labelAnchor(curve.mid(0, 1), place));
    }
}

TEST(CurveModes, OutlineBarsAndStairs) {
    const QPolygonF points(QList<QPointF>{{10, 50}, {20, 40}, {30, 45}});
    const std::pair<int, const char*> cases[]{
        {1, "5,60 5,50 10,50 15,50 15,40 20,40 25,40 25,45 30,45 35,45 35,60"},
        {2, "5,55 10,55 10,50 10,45 20,45 20,40 20,42.5 30,42.5 30,45 30,47.5 5,47.5"},
        {4, "5,60 5,50 10,50 10,40 20,40 20,45 30,45 30,60"},
        {5, "5,60 10,60 10,50 20,50 20,40 30,40 30,45 5,45"},
        {6, "5,60 10,50 10,40 20,40 20,45 30,45"},
        {8, "5,50 10,50 10,45 20,45 20,40 20,42.5 30,42.5 30,45 5,45"},
        {9, ""},
    };
    for (const auto& [mode, outline] : cases)
        EXPECT_EQ(written(curveOutline(static_cast<CurveMode>(mode), points, {5, 60})), outline) << mode;
}

TEST_F(Curves, ArcsFollowTheDirectionsOfTheAxes) {
    const std::tuple<const char*, double, double, const char*> cases[]{
        {"OX = 1, OY = 1", 0, 90, "0,90"},     {"OX = 1, OY = 1", 350, 10, "350,20"},
        {"OX = -1, OY = 1", 0, 60, "120,60"},  {"OX = 1, OY = -1", 0, 60, "300,60"},
        {"OX = -1, OY = -1", 0, 60, "180,60"},
    };
    for (const auto& [directions, AL1, AL2, expected] : cases) {
        sql(QString("UPDATE G0 SET ") + directions);
        scale();
        diagram.KREIS({.centre = {50, 50}, .R = 10, .AL1 = AL1 * degree, .AL2 = AL2 * degree});
        const auto arc = std::exchange(drawing, {}).all<Drawing::Arc>().at(0);
        EXPECT_EQ(written(QPointF(arc.start, arc.span)), expected) << directions;
    }
}

TEST_F(Curves, ArcsEndInArrowsAndDotsUnlessTheyEncloseTheBox) {
    diagram.KREIS({.centre = {50, 50}, .R = 10, .AL2 = 90 * degree, .LAGEPFEIL = ArcEnds::DotThenArrow});
    EXPECT_EQ(written(drawing.all<Drawing::Arc>().at(1).centre), "80,70");
    EXPECT_EQ(take(), "70,60 72.31,60.96 72.64,59.66 70,60");

    diagram.KREIS({.centre = {70, 70}, .R = 10, .AL2 = 15 * degree, .BOKREISP = true}, Coordinates::Area);
    EXPECT_EQ(take(), "80,70 79.85,68.26 79.66,67.41");

    diagram.KREIS({.centre = {50, 50}, .R = 71, .LAGEPFEIL = ArcEnds::DotThenArrow});
    EXPECT_TRUE(drawing.isEmpty());
    diagram.KREIS({.centre = {-5, 50}, .R = 120, .LAGEPFEIL = ArcEnds::DotThenArrow});
    ASSERT_EQ(drawing.items().size(), 1) << "with its centre outside, the dot remains";
    EXPECT_EQ(written(drawing.all<Drawing::Arc>().at(0).centre), "135,70");
}

TEST_F(Curves, ConstructionSymbolsHaveTheirShapes) {
    GELAENDESCHRAFFUR(diagram, {.start = {10, 50}, .H1 = std::numbers::sqrt2});
    EXPECT_EQ(take(), "30,70 31,71 | 31,71 32,72 | 31,71 32,70 | 32,72 33,71 | 33,71 34,72 | 33,71 34,70");

    KOTENDREIECK(diagram, {.point = {50, 50}, .DH = 4, .GW = true});
    EXPECT_EQ(take(), "66,70 74,70 | 66,66 74,66 | 70,70 66,66 | 70,70 74,66 | 67,71 73,71 | 69,72 71,72");
    KOTENDREIECK(diagram, {.point = {50, 50}, .DH = 4, .VOLL = TriangleFill::Full});
    EXPECT_EQ(take().split('|').size(), 4 + 68);

    SCHNITTKRAFT(diagram, {10, 50}, {30, 50}, 8, ForceArrow::Along);
    EXPECT_TRUE(take().startsWith("30,70 50,70 | 36,68.75 44,68.75 | 44,68.75 "));
}

TEST_F(Curves, LoadAreasChooseTheirScaleOnce) {
    LASTFLAECHEN(diagram, {{10, 50}}, {{30, 50}}, 2);
    EXPECT_EQ(prompts.take(), "Lastflächen: VB-Fehler: 11\nDivision durch Null");
    EXPECT_EQ(take(), "");

    LASTFLAECHEN(diagram, {{10, 50}, {QPointF(24, 18)}}, {{30, 50}}, 2);
    EXPECT_TRUE(take().startsWith("30,70 50,70 | 30,70 42,61 | "));
    LASTFLAECHEN(diagram, {{10, 50}, {QPointF(0, 10)}}, {{30, 50}}, 2);
    EXPECT_TRUE(take().startsWith("30,70 50,70 | 30,70 30,65 | "));
    EXPECT_EQ(rows("SELECT MSP FROM G0"), "2");
}

} // namespace
} // namespace ostralim::test
