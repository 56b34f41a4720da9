#include "grid/grid_model.h"
#include "platform/numbers.h"
#include "support/grid_driver.h"
#include "support/printing.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace ostralim {
namespace {

using enum ColumnKind;
using test::shown;

TEST(Cell, HoldsExactlyWhatItsFormatShows) {
    const struct {
        GridColumn column;
        Value given;
        QString text;
        Value held;
    } cases[] = {
        {{.ELFORMAT = "#0.000"}, QString(" 2,5"), "2,500", 2.5},
        {{.ELFORMAT = "#0.0##"}, QString("1,23456"), "1,235", 1.235},
        {{.ELFORMAT = "#0.000"}, -0.0004f, "0,000", 0.0},
        {{.ELFORMAT = "#0.000", .holdsSetUp = true}, 0.0004f, "0,0004", 0.0004},
        {{.ELFORMAT = "#0.000"}, 123456.7f, "123456,700", 123456.7},
        {{.ELFORMAT = "#0.0##"},
         -double{std::numeric_limits<float>::max()},
         "-340282346638528000000000000000000000000,0",
         -3.40282346638528e38},
        {{.ELFORMAT = "#0.000"}, QString("1.5"), "1.5", QString("1.5")},
        {{}, QString("007"), "007", QString("007")},
        {{.ELSTYP = Date}, QString("3.1.2003"), "03.01.03", QDate(2003, 1, 3)},
        {{.ELSTYP = Time}, QString("9:05"), "09:05:00", QTime(9, 5)},
    };
    for (const auto& [column, given, text, held] : cases) {
        Cell cell{given};
        cell.format(column);
        EXPECT_EQ(cell.text(column), text);
        EXPECT_TRUE(cell.value == held) << text.toStdString();
    }
}

TEST(Cell, RoundsAsTheNumberFormatDoes) {
    const GridColumn column{.ELFORMAT = "#0.000"};
    std::mt19937 random(1);
    for (int i = 0; i < 20000; ++i) {
        // Many of these lie on or next to a tie.
        const auto number = static_cast<float>(static_cast<int>(random()) % (1 << i % 31) / 1e4);
        Cell cell{number};
        cell.format(column);
        ASSERT_EQ(cell.text(column), formatNumber(number, u"#0.000")) << number;
    }
}

TEST(ElapsedTime, IsSecondsOrDaysByWhatIsKnown) {
    const struct {
        QString date1, time1, date2, time2;
        float expected;
    } cases[] = {{"13.12.03", "10:00:00", "13.12.03", "10:30:00", 1800},
                 {"31.12.03", "23:00:00", "01.01.04", "01:00:00", 7200},
                 {"", "10:00:00", "13.12.03", "09:00:00", -3600},
                 {"13.12.03", "", "16.12.03", "09:00:00", 3},
                 {"x", "10:00:00", "13.12.03", "", 0}};
    for (const auto& [date1, time1, date2, time2, expected] : cases)
        EXPECT_EQ(ZEITDIFFERENZ(date1, time1, date2, time2), expected);
}

TEST(GridModel, NumbersIndexLevelsLikeAnOdometer) {
    GridModel three({{.ELSTYP = Index1}, {.ELSTYP = Index2}, {.ELSTYP = Index3}});
    three.ELINDEXMIN({1, 1, 1});
    three.ELINDEXMAX(3, 2);
    EXPECT_EQ(shown(three), "1|1|1; 1|1|2; 1|2|1; 1|2|2; 1|3|1; 1|3|2");
    three.setRowCount(7);
    three.NUMMERIEREN();
    EXPECT_TRUE(shown(three).endsWith("1|3|2; 2|1|1"));

    GridModel gap({{.ELSTYP = Index1}, {.ELSTYP = Index3}});
    gap.setRowCount(2);
    gap.NUMMERIEREN();
    EXPECT_EQ(shown(gap), "0|; 1|");
    EXPECT_EQ(gap.fixedColumns(), 1);
}

TEST(GridModel, FillsElapsedMinutesFromTheChosenRow) {
    GridModel cells({{.ELSTYP = Time}, {}, {.ELSTYP = Elapsed, .ELFORMAT = "0.0"}});
    cells.setValues(0, {0, 1},
                    {QTime(10, 0), 1, QTime(10, 1), 1, QTime(10, 3), 2, QTime(10, 7, 30), 2, {}, 2});
    for (const auto& [since, expected] : {std::pair{GridModel::sinceRowAbove, "0 1,0 2,0 4,5 "},
                                          {GridModel::sinceFirstRow, "0 1,0 3,0 7,5 "},
                                          {1, "0 1,0 2,0 6,5 "}}) {
        cells.EDET = since;
        cells.AKTUALISIEREN();
        QStringList elapsed;
        for (int row = 0; row < cells.rowCount(); ++row)
            elapsed << cells.EMATRIX(row, 2);
        EXPECT_EQ(elapsed.join(' '), expected);
    }
}

} // namespace
} // namespace ostralim
