#include "plot/drawn.h"
#include "plot3d/space_diagram.h"
#include "plot3d/space_settings.h"

#include <algorithm>

namespace ostralim {
namespace {

using Path = Drawing::Path;

testing::AssertionResult isAt(QPointF point, double x, double y) {
    if (QLineF(point, {x, y}).length() < 0.01)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "is at " << point.x() << ", " << point.y();
}

class SpaceDiagram : public test::ProjectFixture {
protected:
    /// Stores the settings and draws the frame.
    bool drawFrame(Scaling NR = Scaling::FromStored, const std::vector<SpacePoint>& data = {}) {
        storeSpaceSettings(project, 0, 41, settings);
        return diagram.SKALEN3D(description, NR, data);
    }

    /// x and y from 1 to 10, and z from 0 to 50.
    void useLogarithmicFloor() {
        for (const SpaceAxis axis : {AxisX, AxisY})
            description.axes[axis] = {.ESKT = ScaleType::Logarithmic, .ELMIN = {1, 2, 5, 10}};
        settings.limits = {{1, 1, 0}, {10, 10, 50}};
    }

    std::vector<Path> pathsIn(const QColor& colour) const {
        auto paths = drawing.all<Path>();
        std::erase_if(paths, [&](const Path& path) { return path.pen.colour != colour; });
        return paths;
    }

    SpaceSettings settings{.viewpoint = {-30, 30, 90}, .limits = {{0, 0, 0}, {10, 5, 5}}};
    SpaceDescription description{.EID = 0, .EIDOBJEKT = 41};
    Drawing drawing;
    cls3DGRAFIK diagram{project, drawing, QRectF(0, 0, 120, 90)};
};

TEST(Axonometry, FitsTheBoxIntoItsRoomAndCentresIt) {
    const SpaceBox box{{0, 0, 0}, {1, 1, 1}};
    const Axonometry isometric(box, {-30, 30, 90}, {5, 5, 110, 80});
    EXPECT_NEAR(isometric.MASSSTAB, 40, 1e-4);
    EXPECT_TRUE(isAt(isometric.origin, 25.36, 65));

    const Axonometry longInX(box, {0, 30, 90, 2, 1}, {5, 5, 90, 70});
    EXPECT_NEAR(longInX.MASSSTAB, 31.402, 1e-3);
    EXPECT_TRUE(isAt(longInX.project({1, 1, 1}), 95, 16.45));
}

TEST_F(SpaceDiagram, DrawsThreeSolidAndNineDottedEdgesWithTicksPointingOutwards) {
    description.axes[AxisX].ETEXT = "{g,1}s";
    ASSERT_TRUE(drawFrame());

    std::map<LineStyle, int> edges;
    std::vector<QLineF> ticks;
    for (const Path& path : drawing.all<Path>()) {
        if (const QLineF line(path.points[0], path.points[1]); line.length() > 39.9)
            ++edges[path.pen.style];
        else
            ticks.push_back(line);
    }
    EXPECT_EQ(edges, (std::map<LineStyle, int>{{LineStyle::Solid, 3}, {LineStyle::Dot, 9}}));
    ASSERT_EQ(ticks.size(), 11 + 6 + 6);
    EXPECT_TRUE(isAt(ticks[10].p1(), 60, 85));
    EXPECT_TRUE(isAt(ticks[10].p2(), 58.70, 85.75));
    EXPECT_EQ(test::texts(drawing), "0|10|σ|0|5|0|5");
}

TEST_F(SpaceDiagram, WritesTheNumbersAlongTheNeighbouringAxisAndAwayFromTheBox) {
    for (const auto& [OY, angle, endsAtTheAxis] :
         {std::tuple{30, 30, true}, {120, -60, false}, {240, 60, false}, {-27, -27, true}}) {
        SCOPED_TRACE(OY);
        drawing.clear();
        settings.viewpoint.OY = OY;
        drawFrame();
        const auto texts = drawing.all<Drawing::Text>();
        EXPECT_EQ(texts[0].angle, angle);
        EXPECT_NEAR(QLineF(diagram.KOORDTRANSAXO({}), texts[0].corner).length(),
                    2 + (endsAtTheAxis ? textWidth("0", {}) : 0), 0.01);
        // The lower numbers of y and z share their anchor, and stand on either side of it.
        ASSERT_EQ(texts.size(), 6);
        EXPECT_NEAR(QLineF(texts[2].corner, texts[4].corner).length(), textHeight({}), 0.01);
    }
}

TEST_F(SpaceDiagram, StoresOnlyTheLimitsThatFollowTheDataAsRealValues) {
    auto& [x, y, z] = description.axes;
    x = {.EBOMIN = true,
         .EBOMAX = true,
         .ESKT = ScaleType::Logarithmic,
         .ELMIN = {0.2f, 0.3f, 0.4f, 4, 5, 6},
         .ESKZ = "#0.0###"};
    z.EBOMIN = z.EBOMAX = true;
    settings.limits.upper[AxisY] = 7;
    const std::vector<SpacePoint> data{{0.35f, 40, 17.5f}, {4.2f, 50, 3.2f}};
    const QString limits = "SELECT round(XMIN, 5), XMAX, YMIN, YMAX, ZMIN, ZMAX FROM G0";

    EXPECT_TRUE(drawFrame(Scaling::LimitsFromData, data));
    EXPECT_EQ(rows(limits), "0.3,5,0,7,2,20");
    EXPECT_TRUE(drawing.isEmpty());

    drawFrame(Scaling::FromData, data);
    EXPECT_EQ(rows(limits), "0.3,5,0,7,2,22");
    EXPECT_EQ(test::texts(drawing), "0,3|5,0|0|10|2|22");
    EXPECT_TRUE(isAt(diagram.KOORDTRANSAXO(diagram.linearised({5, 10, 22})), 94.64, 25));
}

TEST_F(SpaceDiagram, ReportsAFlatBoxOnceAndThenDrawsNothing) {
    settings.viewpoint = {90, 90, 90};
    EXPECT_FALSE(drawFrame());
    diagram.POLYGON3D({{1, 1, 1}, {2, 2, 2}}, {.PSIT = PointChoice::All, .TEXT = "a"});
    diagram.BLOCK2();
    diagram.KREISBOGEN3D({}, 90, {1, 0, 0});
    EXPECT_EQ(prompts.take(), "Sub SKALEN3D, Klassenmodul cls3DGRAFIK: VB-Error 11\n" +
                                  Error(ErrorNumber::DivisionByZero).description());
    EXPECT_TRUE(drawing.isEmpty());
}

TEST_F(SpaceDiagram, LaysOutThreeViewsAtOneScale) {
    diagram = {project, drawing, QRectF(0, 0, 160, 120)};
    description.ETYP3D = Presentation::ThreeViews;
    description.axes[AxisX].ELGIT = description.axes[AxisY].ELGIT = {2};
    ASSERT_TRUE(drawFrame());

    const auto far = diagram.KOORDTRANSRISSE({10, 5, 5});
    EXPECT_TRUE(isAt(far[Plan], 155, 55.83));
    EXPECT_TRUE(isAt(far[FrontView], 155, 50.83));
    EXPECT_TRUE(isAt(far[SideView], 50.83, 55.83));
    EXPECT_EQ(test::texts(drawing), "0|5|10|0|2|4|0|5|10|0|5|0|5|0|2|4");
    const auto zAxes = pathsIn(paletteColour(PaletteColour::DarkGreen));
    ASSERT_EQ(zAxes.size(), 2);
    EXPECT_TRUE(isAt(zAxes[0].points[0], 63.33, 5));
    EXPECT_TRUE(isAt(zAxes[1].points[0], 5, 101.67));

    drawing.clear();
    diagram.POLYGON3D({{0, 0, 0}, {10, 5, 5}}, {.PNR = PointChoice::Last});
    EXPECT_EQ(test::texts(drawing), "1|1|1");
    diagram.KREISBOGEN3D({10, 5, 5}, 90, {10, 0, 5}, "sr");
    diagram.KREISBOGEN3D({10, 5, 5}, 90, {10, 0, 5}, "SR");
    ASSERT_EQ(drawing.all<Drawing::Arc>().size(), 1);
    EXPECT_TRUE(isAt(drawing.all<Drawing::Arc>()[0].centre, 50.83, 55.83));
}

TEST_F(SpaceDiagram, DrawsTheStoredPlanesInRedAndBlue) {
    useLogarithmicFloor();
    drawFrame();
    EXPECT_THROW(diagram.BLOCK1(), Error) << "without a row";

    sql("INSERT INTO G4 (ID, IDOBJEKT, A1, B1, C1, A2, B2, C2, XMINB, XMAXB, YMINB, YMAXB) "
        "VALUES (0, 41, 30, 0, 0, 25, 0, 10, 1, 10, 1, 10)");
    diagram.BLOCK1();
    EXPECT_TRUE(pathsIn(Qt::red).empty() && pathsIn(Qt::blue).empty());
    diagram.BLOCK2();
    // The planes cross half way along x, at z = 30; the second one ends at 35.
    EXPECT_TRUE(isAt(pathsIn(Qt::red).at(0).points[3], 42.68, 51));
    EXPECT_TRUE(isAt(pathsIn(Qt::blue).at(0).points[3], 60, 57));
}

TEST_F(SpaceDiagram, MarksACurveInTheColourOfItsSymbol) {
    useLogarithmicFloor();
    drawFrame();
    drawing.clear();
    diagram.POLYGON3D({{1, 1, 0}, {10, 1, 0}}, {.PSIT = PointChoice::First,
                                                .PSTYP = PointSymbol::OpenSquare,
                                                .TEXT = "a",
                                                .LAGETEXT = LabelPlace::RightOfLast,
                                                .LAGEPFEIL = ArrowPlace::AtLast,
                                                .FARBEN = true});
    EXPECT_EQ(pathsIn(Qt::cyan).size(), 3) << "line, symbol and arrow head";
    EXPECT_TRUE(isAt(drawing.all<Drawing::Text>().at(0).corner, 61.5, 85 - textHeight({}) / 2));

    diagram.POLYGON3D({{1, 1, 0}, {1, 10, 0}});
    EXPECT_EQ(pathsIn(Qt::black).size(), 1) << "the pen is the caller's again";
    diagram.POLYGON3D({{0, 1, 0}, {0, 10, 0}});
    EXPECT_TRUE(prompts.take().startsWith("Polygon 3D: VB-Fehler: 5\n"));

    diagram.POLYGON3D({{1, 1, 0}}, {.PSIT = PointChoice::First});
    EXPECT_EQ(prompts.take(), "");
    diagram.POLYGON3D({{1, 1, 0}}, {.TEXT = "along no segment"});
    EXPECT_TRUE(prompts.take().startsWith("Polygon 3D: VB-Fehler: 9\n"));
}

TEST_F(SpaceDiagram, LeavesOutTextsBeyondTheMarginsAndEndsOneAtAMalformedCode) {
    drawFrame();
    drawing.clear();
    diagram.TEXT3D(SpacePoint{10, 0, 0}, "below");
    diagram.TEXT3D(SpacePoint{10, 0, 0}, "2E5", {.ARY = TextY::Bottom});
    diagram.TEXT3D({1, 1}, "a{g}b", Coordinates::Area);
    EXPECT_EQ(test::texts(drawing), "2E5|a");
    EXPECT_EQ(prompts.take(), "Sub TEXT3D, Klassenmodul cls3DGRAFIK: VB-Error: 0\n");
}

TEST_F(SpaceDiagram, DrawsAnArcCounterClockwiseFromItsStart) {
    drawFrame();
    drawing.clear();
    diagram.KREISBOGEN3D({}, 0, {10, 0, 0});
    diagram.KREISBOGEN3D({}, -90, {10, 0, 0});
    diagram.KREISBOGEN3D({}, 90, {10, 0, 0}, "AR");
    diagram.KREISBOGEN3D({}, 90, {10, 0, 0}, "SR");
    EXPECT_TRUE(drawing.isEmpty());
    // The projection is the only view there is; only the names of the other two miss it.
    for (const char* name : {"GR", "gr", "ar", "XY"})
        diagram.KREISBOGEN3D({}, 90, {10, 0, 0}, name);
    EXPECT_EQ(drawing.all<Drawing::Arc>().size(), 4);
    drawing.clear();

    diagram.KREISBOGEN3D({}, 120, {10, 0, 0}, "", ArcEnds::DotThenArrow);
    const auto arcs = drawing.all<Drawing::Arc>();
    ASSERT_EQ(arcs.size(), 2);
    EXPECT_NEAR(arcs[0].start, 330, 0.01);
    EXPECT_NEAR(arcs[0].span, 120, 0.01);
    EXPECT_TRUE(isAt(arcs[1].centre, 60, 85)) << "the dot";
    EXPECT_TRUE(isAt(drawing.all<Path>().at(0).points[0], 25.36, 25)) << "the tip, on the z axis";
}

} // namespace
} // namespace ostralim
