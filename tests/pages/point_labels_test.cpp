#include "pages/point_labels.h"
#include "plot/drawn.h"
#include "plot/geometry.h"

namespace ostralim::test {
namespace {

/// A picture of 80 x 60 mm with the frame of a diagram.
class PointLabels : public ProjectFixture {
protected:
    PointLabels() { drawing.rectangle(box); }

    void label(const QPolygonF& points, LabelPlacing placing) {
        std::vector<PointLabel> labels;
        for (int number = 0; const QPointF point : points)
            labels.push_back({point, number++});
        beneath = drawing;
        drawLabels({project, 0, false, false, drawing, {80, 60}, bar}, labels, placing);
    }

    QRectF digits(int number) const {
        const auto text = textOf(drawing, QString::number(number));
        return {text.corner + QPointF(0, 0.6), QSizeF(textWidth(text.characters, text.font), 2)};
    }

    /// The pale lines.
    std::vector<QLineF> leaders() const {
        std::vector<QLineF> lines;
        for (const auto& path : drawing.all<Drawing::Path>())
            if (path.pen.colour.alphaF() < 1)
                lines.emplace_back(path.points[0], path.points[1]);
        return lines;
    }

    void expectAllReadable(int count) const {
        for (int number = 0; number < count; ++number) {
            const QRectF place = digits(number);
            EXPECT_TRUE(QRectF(0, 0, 80, 60).contains(place)) << number;
            for (int other = 0; other < number; ++other)
                EXPECT_FALSE(place.intersects(digits(other))) << number << " and " << other;
            for (auto path : beneath.all<Drawing::Path>()) {
                if (path.closed)
                    path.points << path.points.first();
                for (int i = 1; i < path.points.size(); ++i)
                    EXPECT_FALSE(clipped({path.points[i - 1], path.points[i]}, place)) << number;
            }
        }
    }

    const QRectF box{7, 2.5, 67.5, 50.5};
    Drawing drawing, beneath;
    ScrollBarState bar;
};

TEST_F(PointLabels, OnlyThoseThatAreInTheWayMove) {
    // One alone, a pile, one in the corner of the frame, and one whose usual place holds the next symbol.
    const QPolygonF points{
        {{20, 10}, {40, 30}, {40, 30}, {40, 30.4}, {40, 31}, {40, 29}, {74.5, 53}, {20, 40}, {23, 41.5}}};
    for (const QPointF point : points)
        PUNKTSYMBOL(drawing, point, PointSymbol::Cross, {});
    label(points, {LabelPlacing::Symbols, LabelPlace::RightBelowLast});

    expectAllReadable(9);
    EXPECT_EQ(written(textOf(drawing, "0").corner), "22,10");
    EXPECT_LT(digits(7).center().x(), 21.5) << "on the side of its own point";
    for (const QLineF& leader : leaders())
        EXPECT_LT(QLineF(leader.p1(), {40, 30}).length(), 2.2) << "only the pile needs lines";
    EXPECT_FALSE(leaders().empty());
}

TEST_F(PointLabels, CrowdedCurveEndsGetAColumnInTheirOrder) {
    QPolygonF ends;
    for (int i = 0; i < 12; ++i)
        drawing.line({7, 28}, (ends << QPointF(60, 15 - i)).last());
    drawing.line({7, 28}, {74.5, 28});
    label(ends, {.subject = LabelPlacing::CurveEnds, .place = LabelPlace::RightOfLast, .box = box});

    expectAllReadable(12);
    ASSERT_EQ(leaders().size(), 12);
    for (int number = 0; const QLineF& leader : leaders()) {
        EXPECT_EQ(leader.p1(), ends[11 - number]);
        EXPECT_NEAR(leader.y2(), digits(11 - number++).center().y(), 0.1);
    }
    EXPECT_TRUE(std::ranges::is_sorted(leaders(), {}, &QLineF::y2));
}

} // namespace
} // namespace ostralim::test
