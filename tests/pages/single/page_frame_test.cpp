#include "pages/single/test_pages.h"
#include "support/full_disk.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>

namespace ostralim::test {
namespace {

using PageFrame = TestPages;

constexpr QPointF background(130, 15);

TEST_F(PageFrame, PrintsTheHeaderAndShiftsThePictures) {
    ASSERT_TRUE(calculate());
    first->KONTEXT({.HBOKF = false, .HBOKFS = true});
    EXPECT_FALSE(texts(sheet().drawing()).contains("Ostralim"));

    const Drawing one = first->DRUCKEN().value(), two = second->DRUCKEN().value();
    EXPECT_TRUE(
        texts(one).startsWith("Ostralim|Datensatz S1          Gerät: RS 3|dicht|Projekt P1|Seite 1/2|"));
    EXPECT_TRUE(
        texts(two).startsWith("Ostralim|Datensatz S1|dicht|Projekt P1|Seite 2/2|Bearbeiter: Tester|"));
    EXPECT_EQ(written(textOf(one, "Ostralim").corner), "15,15");

    const auto corner = [&](const Drawing& paper, int number, const QString& text) {
        return written(textOf(paper, text).corner - textOf(picture(number), text).corner);
    };
    EXPECT_EQ(corner(one, 11, "u [mm]"), "13,45");
    EXPECT_EQ(corner(one, 12, "ε"), "97,45");
    EXPECT_EQ(corner(one, 13, "ψ"), "13,105");
    EXPECT_EQ(corner(one, 14, "σ"), "97,105");
    EXPECT_EQ(corner(one, 15, "80,8"), "193,40");
    EXPECT_EQ(corner(one, 16, "25,0"), "193,95");
    EXPECT_EQ(corner(two, 22, "σ"), "93,40");
    EXPECT_EQ(corner(two, 26, "max"), "173,100");
    EXPECT_FALSE(texts(two).contains("min"));
    EXPECT_EQ(second->visiblePictures().size(), 5);
}

TEST_F(PageFrame, PrintsWhenTheDiskIsFull) {
    ASSERT_TRUE(calculate());
    const std::size_t whole = first->DRUCKEN()->items().size();
    const FullDisk full(0);
    EXPECT_EQ(first->DRUCKEN()->items().size(), whole);
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(PageFrame, ScrollsOnlyInASmallWindow) {
    ASSERT_TRUE(calculate());
    const QScrollBar& bar = *control<QScrollArea>().verticalScrollBar();
    EXPECT_EQ(bar.maximum(), 0);
    first->resize(700, 400);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.maximum() > 0; }));
}

TEST_F(PageFrame, KeysTurnPagesAndPressPanels) {
    ASSERT_TRUE(calculate());
    EXPECT_FALSE(host.visible.at(Panel::Cad));
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers held = {}) {
        QTest::keyClick(host.front, key, held);
        show(*host.front);
        return host.front;
    };
    EXPECT_EQ(press(Qt::Key_PageDown), first);
    EXPECT_EQ(press(Qt::Key_PageUp, Qt::ShiftModifier), second);
    EXPECT_EQ(press(Qt::Key_PageUp), second);
    EXPECT_EQ(press(Qt::Key_PageDown), first);

    for (const Qt::Key key : {Qt::Key_S, Qt::Key_C, Qt::Key_W, Qt::Key_A})
        press(key, Qt::ControlModifier);
    press(Qt::Key_P);
    press(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_Escape);
    using enum Panel;
    EXPECT_EQ(host.pressed, (std::vector{ShowPage, ScreenCopy, WordProcessor, Cad, Print, ClosePages}));
    press(Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(host.quit);
}

TEST_F(PageFrame, ThePageDialogActsOnThePageInFront) {
    ASSERT_TRUE(calculate());
    QTest::mouseRelease(&sheet(), Qt::LeftButton, {}, sheet().toPixels(background).toPoint());
    click({50, 60});
    EXPECT_FALSE(first->findChild<QDialog*>());

    click(background);
    auto& dialog = control<QDialog>("frmKONTEXT");
    auto& header = control<QCheckBox>("chkBOKF");
    auto& number = control<QCheckBox>("chkBOKFS");
    header.click();
    EXPECT_FALSE(number.isChecked() || number.isEnabled());
    header.click();
    EXPECT_TRUE(number.isChecked() && number.isEnabled());

    show(*second);
    number.click();
    dialog.accept();
    EXPECT_TRUE(texts(sheet().drawing()).contains("Projekt P1"));
    EXPECT_FALSE(texts(sheet().drawing()).contains("Seite"));
    EXPECT_FALSE(texts(*second->DRUCKEN()).contains("Seite"));
    EXPECT_TRUE(texts(*first->DRUCKEN()).contains("Seite 1/2"));

    show(*first);
    click(background);
    EXPECT_TRUE(dialog.isVisible() && number.isChecked());
}

TEST_F(PageFrame, ColoursReachTheScreen) {
    ASSERT_TRUE(calculate());
    const auto colourAt = [&](QPointF place) {
        return sheet().grab().toImage().pixelColor(sheet().toPixels(place).toPoint());
    };
    EXPECT_EQ(colourAt(background), Qt::white);
    first->KONTEXT({.FARBEMDI = Qt::yellow, .FARBEPIC = Qt::cyan});
    EXPECT_EQ(colourAt(background), Qt::yellow);
    EXPECT_EQ(colourAt({70, 80}), Qt::cyan);
}

} // namespace
} // namespace ostralim::test
