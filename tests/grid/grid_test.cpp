#include "grid_fixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

namespace ostralim {
namespace {

using namespace test;

class Grid : public GridFixture {
protected:
    Grid() {
        grid.editsBlocks = true;
        activate(grid);
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    void drag(QPoint from, QPoint to) {
        QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(grid.viewport(), to);
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, to);
    }
};

TEST_F(Grid, TakesTypedRowsAndAppendsOneOnEnterInTheLastCell) {
    type("3.1.03\t9:05\r\r\t1,23456\t2\r");
    EXPECT_EQ(shown(cells), "0|03.01.03|09:05:00|1,235|2,000");
    type("\r4.1.03\r");
    EXPECT_EQ(shown(cells), "0|03.01.03|09:05:00|1,235|2,000; 1|04.01.03|||");
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(Grid, OpensTheEditorForCharactersAndDoubleClicksOnly) {
    cells.enterValue(0, 3, QString("12,5"));
    click(grid, 0, 3);
    type(" \b\x1b");
    EXPECT_FALSE(grid.ETXT->isVisible());

    type("7");
    EXPECT_EQ(grid.ETXT->text(), "7");
    EXPECT_EQ(grid.ETXT->geometry(), grid.visualRect(cells.index(0, 3)));
    EXPECT_TRUE(grid.ETXT->alignment() & Qt::AlignRight);
    press(Qt::Key_Escape);
    EXPECT_EQ(column(3), "12,5");

    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, pointOf(grid, 0, 3));
    EXPECT_EQ(grid.ETXT->selectedText(), "12,5");
    type("\b\r");
    EXPECT_TRUE(isNull(cells.value(0, 3)));

    fill(3);
    click(grid, 1, 0); // A number cannot be edited; it selects its row.
    EXPECT_EQ(grid.currentIndex(), cells.index(1, 1));
    grid.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "\t\t2\t");
}

TEST_F(Grid, KeepsARefusedDateOpenWhateverIsTriedNext) {
    fill(100);
    type("31.2.03");
    const std::function<void()> attempts[] = {
        [&] { type("\r"); },
        [&] { press(Qt::Key_Down); },
        [&] { click(grid, 2, 3); },
        [&] { QTest::mouseClick(grid.verticalScrollBar(), Qt::LeftButton); },
        [&] { grid.ZEILEENTFERNEN(); },
    };
    for (const auto& attempt : attempts) {
        attempt();
        EXPECT_EQ(prompts.take(), "MSFlexGrid / Datumsspalte Datum: Eingegeber Wert ist kein gültiges "
                                  "Datums- oder Zeitformat!");
        EXPECT_TRUE(grid.ETXT->hasFocus());
    }
    EXPECT_EQ(cells.rowCount(), 100);
    EXPECT_EQ(grid.verticalScrollBar()->value(), 0);

    grid.ETXT->setText("28.2.03");
    click(grid, 2, 2);
    EXPECT_EQ(column(1).trimmed(), "28.02.03");
    EXPECT_EQ(cells.EMATRIX(0, 1), "28.02.03");

    type("10.05.30\r"); // A date is no time.
    EXPECT_TRUE(prompts.take().startsWith("MSFlexGrid / Uhrzeitspalte Uhrzeit: "));
}

TEST_F(Grid, OffersAListAndChecksLimits) {
    clsFLX other(project, {{.ELSTYP = ColumnKind::List, .ELCBO = {"Kreis", "Quadrat"}}, {.ELMAX = 10}});
    other.EFLX->setValue(0, 0, QString("Kreis"));
    activate(other);
    type("xy");
    EXPECT_EQ(other.ECBO->currentText(), "Kreisxy");
    press(Qt::Key_Down);
    type("\r\t11\r");
    EXPECT_EQ(prompts.take(), "MSFlexGrid / Spalte I2: Zahlenwert außerhalb der vorgegeben Schranken:\r\n"
                              "Minimum: 0, Maximum: 10");
    type("\b\r");
    EXPECT_EQ(shown(*other.EFLX), "Quadrat|1");
}

TEST_F(Grid, CopiesABlockAndPastesIntoTheSelectionOnly) {
    fill(3);
    drag(pointOf(grid, 1, 4), pointOf(grid, 0, 2));
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "\t1\t\r\t2\t");

    for (const auto& [text, forces, displacements] :
         {std::array<QString, 3>{"a\tb\tc\rd\te\rf\rg", "a d f", "b e "},
          {"a\r\nb\r\n", "a b 3", "  "},
          {"a\n\n\t1,23456", "a  ", "  1,23456"},
          {"", "1 2 3", "  "}}) {
        cells.removeRowsIf([](int) { return true; });
        cells.setInUse(true);
        fill(3);
        drag(pointOf(grid, 0, 3), pointOf(grid, 2, 4));
        QGuiApplication::clipboard()->setText(text);
        press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(column(3), forces);
        EXPECT_EQ(column(4), displacements);
    }

    grid.selectAll();
    QGuiApplication::clipboard()->setText("x");
    grid.paste();
    EXPECT_TRUE(shown(cells).startsWith("0|x|"));
}

TEST_F(Grid, FillsDownAndRightFromTheHandleOnly) {
    fill(4);
    drag(pointOf(grid, 0, 3, 0.8), pointOf(grid, 3, 3));
    drag(pointOf(grid, 3, 3, 0.95), pointOf(grid, 0, 3));
    EXPECT_EQ(column(3), "1 2 3 4");
    drag(pointOf(grid, 1, 3, 0.95), pointOf(grid, 2, 4));
    EXPECT_EQ(column(3), "1 2 2 4");
    EXPECT_EQ(column(4), " 2 2 ");

    grid.editsBlocks = false;
    drag(pointOf(grid, 0, 3, 0.95), pointOf(grid, 3, 3));
    EXPECT_EQ(column(3), "1 2 2 4");
}

TEST_F(Grid, InsertsAndRemovesRowsDownToTheEmptyGrid) {
    clsFLX coupled(project, {{.ELSTYP = ColumnKind::Index1}, {}});
    coupled.EFLX->setRowCount(2);
    grid.EFLXK = &coupled;
    fill(2);
    click(grid, 1, 3);
    type("7");
    grid.ZEILEEINFUEGEN();
    EXPECT_EQ(shown(cells), "0|||1|; 1||||; 2|||7,0|");
    EXPECT_EQ(shown(*coupled.EFLX), "0|; 1|; 2|");

    grid.ZEILEENTFERNEN();
    grid.ZEILEENTFERNEN();
    EXPECT_EQ(shown(cells), "0|||1|");
    grid.ZEILEENTFERNEN();
    grid.ZEILEENTFERNEN();
    EXPECT_EQ(shown(cells), "||||");
    EXPECT_FALSE(grid.isEnabled() || coupled.isEnabled());

    grid.ZEILEEINFUEGEN();
    EXPECT_EQ(shown(cells), "0||||");
    EXPECT_TRUE(grid.isEnabled());
}

TEST_F(Grid, RefusesARowBeyondItsLimit) {
    fill(32766);
    grid.ZEILEEINFUEGEN();
    EXPECT_TRUE(prompts.take().startsWith("MSFlexGrid / Zeile einfügen: VB-Error: 6\n"));
    EXPECT_EQ(cells.rowCount(), 32766);
}

TEST_F(Grid, ThinsToTheMultiplesOfTheStep) {
    const struct {
        std::deque<std::optional<QString>> inputs;
        QString kept;
    } cases[] = {
        {{"1", "11", "4"}, "2 4 6 8 10 12"}, // 2.5 rounds to 2.
        {{"4,9", "10", "2"}, "1 2 3 6 9 11 12"},
        {{}, "1 2 3 4 5 6 7 8 9 10 11 12"},
        {{"5", "5", "1"}, "1 2 3 4 5 6 7 8 9 10 11 12"},
        {{"x", "0", "1", "1e30", "12", "0", std::nullopt, "2"}, "6 12"},
    };
    for (const auto& [inputs, kept] : cases) {
        fill(12);
        prompts.inputs = inputs;
        grid.ZEILENFILTER();
        EXPECT_EQ(column(3).remove(",0"), kept);
        EXPECT_EQ(cells.number(cells.rowCount() - 1, 0), cells.rowCount() - 1);
    }

    prompts.take();
    prompts.inputs = {"1", "x"};
    prompts.answers = {Answer::Cancel};
    grid.ZEILENFILTER();
    EXPECT_EQ(prompts.take(), "Zeilenfilter: Erste Zeile:  | Zeilenfilter: Letzte Zeile:  | MSFlexGrid / "
                              "Zeilenfilter: Ungültige Angabe für die Nummer der letzten Zeile!");
}

} // namespace
} // namespace ostralim
