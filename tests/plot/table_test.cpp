#include "drawn.h"
#include "plot/table.h"

namespace ostralim::test {
namespace {

class Tables : public testing::Test {
protected:
    void draw(std::optional<RowWindow> window = {}) { table.TABELLE(drawing = {}, prompts, window); }

    void numberRows(int count) {
        table.body.clear();
        for (int row = 0; row < count; ++row)
            table.body.push_back({row});
    }

    /// Where the first `length` characters of a text end.
    double endOf(const QString& text, int length) {
        return textOf(drawing, text).corner.x() + textWidth(text.left(length), {});
    }

    clsTABELLE table{.columns = {{10, ColumnRule::Double, CellAlignment::Centre},
                                 {13, ColumnRule::Single, CellAlignment::DecimalPoint, "###0.0"},
                                 {13, ColumnRule::None, CellAlignment::DecimalPoint, "0.000"}},
                     .header = {{"a", "b", "c"}, {"d", "e", "f"}},
                     .ERZ = 1,
                     .EZH = 3.5};
    Drawing drawing;
    ScriptedPrompts prompts;
};

TEST_F(Tables, HaveDoubleFramesAndSpanningHeaderCells) {
    table.columns[1].ELGITLEER = 1;
    table.body = {{1}, {}};
    draw();

    EXPECT_EQ(paths(drawing), "2.5,2.5 38.5,2.5 38.5,11.5 2.5,11.5 | 2,2 39,2 39,12 2,12 | "
                              "12.5,2.5 12.5,11.5 | 13,2.5 13,11.5 | 25.5,8 25.5,11.5 | "
                              "2.5,12 38.5,12 38.5,21 2.5,21 | 2,11.5 39,11.5 39,21.5 2,21.5 | "
                              "12.5,12 12.5,21 | 13,12 13,21 | 25.5,12 25.5,21");
    EXPECT_EQ(texts(drawing), "a|b|d|e|f|1");
    EXPECT_NEAR(endOf("b", 0) + endOf("b", 1), 2 * 25.5, 1e-6);
    EXPECT_NEAR(textOf(drawing, "1").corner.y() + textHeight({}) / 2, 15, 1e-6);
}

TEST_F(Tables, AlignNumbersOnTheDecimalSeparatorOfTheLocale) {
    table.body = {{0, 1234.5f, 1.6f}, {1, 60, Value()}};
    for (const auto& [locale, separator] : {std::pair{"de_DE", ","}, {"en_US", "."}}) {
        const ScopedLocale scoped(locale);
        draw();
        EXPECT_NEAR(endOf(QString("1234") + separator + '5', 5), 19 + 1.667, 1e-3);
        EXPECT_NEAR(endOf(QString("60") + separator + '0', 3), 19 + 1.667, 1e-3);
        EXPECT_NEAR(endOf(QString("1") + separator + "600", 2), 32 - 0.5, 1e-3);
    }
}

TEST_F(Tables, ScrollThroughTheRowsThatDoNotFit) {
    numberRows(30);
    constexpr double twentyRows = 86;
    for (const auto& [value, first] : {std::pair{0, 0}, {2500, 2}, {5000, 5}, {10000, 10}})
        EXPECT_EQ(table.rowsOnScreen(twentyRows, value), (RowWindow{first, first + 19})) << value;
    EXPECT_EQ(table.EYBALKEN(twentyRows, 0).place, QRectF(40, 12, 5, 71.5));

    draw(RowWindow{27, 29});
    EXPECT_EQ(texts(drawing), "a|b|c|d|e|f|27|28|29");
}

TEST_F(Tables, LoseNoRowWhenTheyFitExactly) {
    table.ERU = 25;
    constexpr double height = 69.99999;
    numberRows(9);
    EXPECT_FALSE(table.EYBALKEN(height, 0).visible);
    EXPECT_EQ(table.rowsOnScreen(height, 0), (RowWindow{0, 8}));
    EXPECT_EQ(table.rowsOnPaper(height, 0), (RowWindow{0, 8}));

    numberRows(10);
    EXPECT_TRUE(table.EYBALKEN(height, 0).visible);
    EXPECT_EQ(table.rowsOnScreen(height, 10000), (RowWindow{1, 9}));
    EXPECT_EQ(table.rowsOnPaper(height, 10000), (RowWindow{2, 9}));
}

TEST_F(Tables, ShowStatisticsOfAllRows) {
    table.header.clear();
    table.columns[1].ELMW = table.columns[2].ELMW = true;
    table.body = {{0, 1, 5}, {1, 2, 5}, {2, 3}};
    table.statistics = {{"m"}, {"s"}, {"v"}};
    draw(RowWindow{0, 0});
    EXPECT_EQ(texts(drawing), "0|1,0|5,000|m|2,0|-|s|1,0|-|v|0,5|-");
}

TEST_F(Tables, DrawSymbolsInTheirOwnColours) {
    table = {.columns = {{.ELSB = 10, .ELFORMAT = "SYMBOL"}},
             .body = {{3}},
             .statistics = {{"m"}},
             .ERZ = 1,
             .EZH = 4};
    draw();
    EXPECT_EQ(texts(drawing), "m") << "only the body has symbols";
    const auto circle = drawing.all<Drawing::Arc>().at(0);
    EXPECT_EQ(written(circle.centre), "7.5,5.5");
    EXPECT_EQ(circle.pen.colour, QColor(128, 0, 0));
    EXPECT_EQ(circle.fill, Drawing::Filled);
}

TEST_F(Tables, NeedTheirColumnWidths) {
    table = {.body = {{1}}, .name = "picBILD15"};
    draw();
    EXPECT_EQ(prompts.take(), "Tabelle: Angabe der Spaltenbreiten in Objekt picBILD15 fehlt !");
    EXPECT_TRUE(drawing.isEmpty());
}

} // namespace
} // namespace ostralim::test
