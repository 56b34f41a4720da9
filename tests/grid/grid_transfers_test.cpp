#include "grid/grid_transfers.h"
#include "grid_fixture.h"

namespace ostralim {
namespace {

class GridTransfers : public test::GridFixture {
protected:
    GridTransfers() {
        sql("INSERT INTO E3 (ID, I1, DATUM, UHRZEIT, TU, UU) VALUES (1, 2, NULL, NULL, 30, NULL),"
            "(1, 0, '2003-12-01', '09:05:00', 10.12345, 0.5), (1, 1, NULL, NULL, NULL, 1), (2, 0, NULL, "
            "NULL, 7, 7)");
    }

    clsDATEN readings{project, "E3", 1};
    QString stored() { return rows("SELECT ID, I1, DATUM, UHRZEIT, TU, UU FROM E3 ORDER BY ID, I1"); }
};

TEST_F(GridTransfers, StoreWhatTheCellsShow) {
    ASSERT_TRUE(readGrid(readings, grid, {"I1"}));
    EXPECT_EQ(test::shown(cells), "0|01.12.03|09:05:00|10,12345|0,5; 1||||1; 2|||30|");

    cells.AKTUALISIEREN();
    cells.setRowCount(2);
    cells.setValue(1, 3, QString(" 2,65 "));
    cells.setValue(1, 4, QString("  "));
    ASSERT_TRUE(writeGrid(readings, grid, {"I1"}));
    EXPECT_EQ(stored(), "1,0,2003-12-01,09:05:00,10.123,0.5; 1,1,,,2.65,; 2,0,,,7,7");
}

TEST_F(GridTransfers, MoveOneColumnAndOnlyGrowTheGrid) {
    fill(4);
    ASSERT_TRUE(DTFFM(readings, "UU", grid, 3, {"I1"}));
    EXPECT_EQ(column(3), "0,5 1 3 4");
    ASSERT_TRUE(DFTFM(readings, "TU", grid, 3, {"I1"}));
    EXPECT_EQ(rows("SELECT I1, TU FROM E3 WHERE ID = 1 ORDER BY I1"), ",4; 0,0.5; 1,1; 2,3");
    ASSERT_TRUE(DTFF(clsDATEN(project, "E3", 2), "UU", grid, 3, {}, 5));
    EXPECT_EQ(column(3), "0,5 1 3 4  7");
}

TEST_F(GridTransfers, BringBackTheLongestTestInItsOrder) {
    fill(GridModel::maximumRows);
    const QString forces = column(3);
    ASSERT_TRUE(writeGrid(readings, grid, {"I1"}));
    cells.setRowCount(1);
    ASSERT_TRUE(readGrid(readings, grid, {"I1"}));
    EXPECT_TRUE(column(3) == forces);
}

TEST_F(GridTransfers, TakeADisabledGridForNoRows) {
    ASSERT_TRUE(readGrid(clsDATEN(project, "E3", 9), grid));
    EXPECT_FALSE(grid.isEnabled());
    ASSERT_TRUE(writeGrid(readings, grid));
    EXPECT_EQ(stored(), "2,0,,,7,7");
}

TEST_F(GridTransfers, ShowWhatTheyCanOfRowsThatHoldAnInfinity) {
    sql("UPDATE E3 SET TU = 1e999 WHERE ID = 1 AND I1 = 1");
    // All columns in one pass end at the infinity, but keep what came before it.
    EXPECT_FALSE(readGrid(readings, grid, {"I1"}));
    EXPECT_EQ(test::shown(cells), "0|01.12.03|09:05:00|10,12345|0,5; 1||||");
    // One column passes over its cell and goes on.
    EXPECT_FALSE(DTFF(readings, "TU", grid, 4, {"I1"}));
    EXPECT_EQ(column(4), "10,12345  30");
    ASSERT_EQ(prompts.shown.size(), 2);
    for (int gridColumn = 3; const Message& box : std::exchange(prompts.shown, {}))
        EXPECT_TRUE(box.text.startsWith(
            QString("Werte der Spalte TU der Tabelle E3 können nicht in die Spalte %1\n").arg(gridColumn++)))
            << box.text.toStdString();
}

TEST_F(GridTransfers, RoundNoNumberOfAWholeColumnButLeaveTheIndexToTheGrid) {
    sql("UPDATE E3 SET I1 = 1.5 WHERE ID = 1 AND I1 = 1");
    ASSERT_TRUE(readGrid(readings, grid, {"I1"}));
    EXPECT_FALSE(DTFF(readings, "I1", grid, 4, {"I1"}));
    EXPECT_EQ(column(4), "0 1 2");
    const QString box = prompts.take();
    EXPECT_TRUE(
        box.startsWith("Datenfehler: Werte der Spalte I1 der Tabelle E3 können nicht in die Spalte 4\n"));
    EXPECT_TRUE(box.endsWith("\nTypen unverträglich: 1,5")) << box.toStdString();
}

TEST_F(GridTransfers, AnswerFalseAfterOneBox) {
    fill(3);
    cells.setValue(1, 4, QString("abc"));
    cells.setValue(2, 4, QString("def"));
    EXPECT_FALSE(writeGrid(readings, grid, {"I1"}));
    ASSERT_EQ(prompts.shown.size(), 1);
    const QString box = prompts.take();
    EXPECT_TRUE(
        box.startsWith("Datenfehler: Werte der Spalte UU der Tabelle E3 können nicht in die Spalte 4\n"
                       "der FlexGrid-Tabelle 0 geschrieben werden!\nVB-Error: 13\n"));
    EXPECT_TRUE(box.endsWith("abc"));
    EXPECT_EQ(grid.currentIndex(), cells.index(1, 4));

    sql("UPDATE E3 SET TU = 1e999");
    for (const char* field : {"MISSING", "TU"}) {
        EXPECT_FALSE(DTFF(readings, field, grid, 3));
        EXPECT_TRUE(prompts.take().contains("eingelesen werden!"));
        EXPECT_EQ(column(3), "1 2 3");
    }
}

} // namespace
} // namespace ostralim
