#include "pages/multi/series_pages.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace ostralim::test {
namespace {

class LineWindow : public SeriesPages {
protected:
    void SetUp() override { ASSERT_TRUE(calculate()); }

    void open() {
        doubleClick({130, 120});
        ASSERT_EQ(host.front->objectName(), "mdiAUSGG");
        show(*host.front);
    }

    /// Replaces the text of a box as the user does.
    void type(const char* name, const QString& text) {
        auto& box = control<QLineEdit>(name);
        box.setFocus();
        box.selectAll();
        QTest::keyClicks(&box, text);
    }

    /// Presses and drags at places given as stresses, on axes up to 400 and 300 kN/m².
    void dragMark(QPointF from, QPointF to) {
        const auto place = [](QPointF stress) {
            return QPointF(10 + 245 * stress.x() / 400, 153 - 145 * stress.y() / 300);
        };
        emit sheet().pressed(place(from), Qt::LeftButton);
        emit sheet().dragged(place(to));
    }

    /// "X1 Y1 X2 Y2 a b"
    QString boxes() const {
        QStringList shown;
        for (const char* name : {"txtX1", "txtY1", "txtX2", "txtY2", "txtA", "txtB"})
            shown << control<QLineEdit>(name).text();
        return shown.join(' ');
    }

    QString stored() { return rows("SELECT round(XP, 3), round(YP, 4) FROM G1 WHERE ID = 0 ORDER BY LFDNR"); }
};

TEST_F(LineWindow, ATypedLineShowsAtTheNextLoadingWithoutHalfWidths) {
    open();
    EXPECT_EQ(boxes(), "0 10 400 244,285 10 30,358");
    EXPECT_EQ(rows("SELECT RL, RR, RO, RU, XMAX, YMAX FROM G0 WHERE IDOBJEKT = 140"), "10,5,8,12,400,300");

    control<QComboBox>().setCurrentText("Restfestigkeit");
    type("txtA", "2,5");
    type("txtB", "45");
    EXPECT_EQ(boxes(), "0 2,5 400 402,5 2,5 45");
    type("txtY2", "202,5");
    EXPECT_EQ(boxes(), "0 2,5 400 202,5 2,5 26,5651");
    type("txtX1", "-");
    EXPECT_EQ(boxes(), "0 2,5 400 202,5 2,5 26,5651") << "what is no number becomes 0";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    first->KONTEXT({});
    EXPECT_EQ(parameters(), "10,0 ± 19,6; 30,4 ± 3,0; 0,5 ± 21,6; 26,5 ± 3,3");
    ASSERT_TRUE(calculate());
    EXPECT_EQ(parameters(), "10,0; 30,4; 2,5; 26,6");
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(LineWindow, DraggingMovesTheNearerMarkAndNeedsNoDatabase) {
    open();
    const QString marks = paths(sheet().overlay()), picture = paths(sheet().drawing());
    sql("ALTER TABLE G1 RENAME TO away1; ALTER TABLE G2_2 RENAME TO away2; ALTER TABLE G0 RENAME TO away3");
    dragMark({150, 100}, {100, 80});
    dragMark({300, 100}, {400, 260});
    sql("ALTER TABLE away1 RENAME TO G1; ALTER TABLE away2 RENAME TO G2_2; ALTER TABLE away3 RENAME TO G0");
    EXPECT_EQ(boxes(), "100 80 400 260 20 30,9638");
    EXPECT_NE(paths(sheet().overlay()), marks);
    EXPECT_EQ(paths(sheet().drawing()), picture);

    press("cmdUEBERNEHMEN");
    EXPECT_NE(paths(sheet().drawing()), picture);
    press("cmdZURUECKSETZEN");
    EXPECT_EQ(boxes(), "0 10 400 244,285 10 30,358");
    EXPECT_EQ(paths(sheet().drawing()), picture);
    EXPECT_TRUE(stored().startsWith("20,30.9638;")) << stored();

    // Another line keeps the abscissas, and the first comes back as it was applied.
    type("txtX1", "50");
    control<QComboBox>().setCurrentIndex(1);
    control<QComboBox>().setCurrentIndex(0);
    EXPECT_EQ(boxes(), "50 50 400 260,002 20 30,964");
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(LineWindow, EnterInTheOpenListOnlyChoosesALine) {
    open();
    const QString fitted = stored();
    auto& list = control<QComboBox>();
    list.showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list.view()->window()));
    QTest::keyClick(list.view(), Qt::Key_Down);
    QTest::keyClick(list.view(), Qt::Key_Return);
    EXPECT_FALSE(list.view()->isVisible());
    EXPECT_EQ(list.currentText(), "Restfestigkeit");
    EXPECT_EQ(stored(), fitted);
}

TEST_F(LineWindow, AVerticalLineIsRefused) {
    open();
    const QString fitted = stored();
    for (const auto& [box, text, angle] :
         {std::tuple{"txtX2", "0", "1000000"}, {"txtB", "90", "90"}, {"txtB", "120", "120"}}) {
        type(box, text);
        EXPECT_EQ(control<QLineEdit>("txtB").text(), angle);
        press("cmdUEBERNEHMEN");
        EXPECT_TRUE(prompts.take().startsWith("Ausgleichsgeraden: ")) << text;
        EXPECT_EQ(stored(), fitted);
    }
}

TEST_F(LineWindow, WithoutALineNothingCanBeEdited) {
    sql("DELETE FROM G1 WHERE ID = 0");
    open();
    dragMark({0, 0}, {100, 100});
    QTest::keyClick(host.front, Qt::Key_Return);
    EXPECT_FALSE(control<QLineEdit>("txtA").isEnabled());
    EXPECT_EQ(boxes().trimmed() + stored() + prompts.take(), "");
    EXPECT_EQ(rows("SELECT RL, RR, RO, RU, XMAX, YMAX FROM G0 WHERE IDOBJEKT = 140"), "10,5,8,12,400,300");
}

TEST_F(LineWindow, AFailedLoadingIsReportedAndLeavesNothingToEdit) {
    sql("DROP TABLE G2_2");
    open();
    const QString box = prompts.take();
    EXPECT_TRUE(box.startsWith("Ausgleichsgeraden: VB-Fehler:3000")) << box;
    EXPECT_FALSE(control<QLineEdit>("txtA").isEnabled());
}

} // namespace
} // namespace ostralim::test
