#include "pages/single/test_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace ostralim::test {
namespace {

using DiagramDialogs = TestPages;

constexpr QPointF upperLeft(50, 60), upperMiddle(130, 60), table(210, 60);

QString selections(const QWidget& dialog) {
    QStringList shown;
    for (const QComboBox* list : dialog.findChildren<QComboBox*>())
        shown << list->currentText();
    return shown.join(' ');
}

void choose(QWidget& dialog, const char* list, const QString& entry) {
    dialog.findChild<QComboBox*>(list)->setCurrentText(entry);
}

TEST_F(DiagramDialogs, ChosenLimitsLastUntilTheNextEvaluation) {
    ASSERT_TRUE(calculate());
    EXPECT_FALSE(rightClick(table, [](Dialog&) {}));
    ASSERT_TRUE(rightClick(upperLeft, [](Dialog& dialog) { choose(dialog, "cboUMAX", "80"); }));
    ASSERT_TRUE(rightClick(upperMiddle, [](Dialog& dialog) {
        EXPECT_EQ(selections(dialog), "200 150 12 0,3 1,2");
        choose(dialog, "cboTAMAX", "60");
        EXPECT_EQ(selections(dialog), "80 60 12 0,3 1,2");
        choose(dialog, "cboSIMAX", "400");
        choose(dialog, "cboUMAX", "20");
        choose(dialog, "cboW2MAX", "0,9");
        choose(dialog, "cboEP1MAX", "3");
        dialog.accept();
    }));
    EXPECT_TRUE(texts(picture(13)).contains("-0,9|0,9")) << texts(picture(13));
    EXPECT_NEAR(valueAs<float>(database.scalar("SELECT MX FROM G0 WHERE IDOBJEKT = 11")), 20 / 67.5, 1e-6);

    first->DRUCKEN();
    first->KONTEXT({});
    ASSERT_TRUE(calculate());
    EXPECT_EQ(QStringList({limits(11), limits(12), limits(13), limits(14)}).join("; "),
              "0,20,0,300; 0,400,0,3; 0,20,-0.9,0.9; 0,400,0,300");

    sql("UPDATE A1 SET BONEU = 1");
    ASSERT_TRUE(calculate());
    EXPECT_EQ(limits(11), "0,12,0,150");
}

TEST_F(DiagramDialogs, AListWithoutSelectionLeavesItsLimitAlone) {
    makeItRepeated();
    ASSERT_TRUE(calculate());
    sql("UPDATE G0 SET XMAX = 7 WHERE IDOBJEKT = 11; UPDATE G0 SET XMAX = 250, YMAX = 150 WHERE IDOBJEKT = "
        "14");
    ASSERT_TRUE(rightClick(upperLeft, [](Dialog& dialog) {
        EXPECT_EQ(selections(dialog), "200 150  0,12 1,2");
        dialog.accept();
    }));
    EXPECT_EQ(limits(11), "0,7,-150,150");
    EXPECT_EQ(limits(13), "0,4,-0.12,0.12");
}

TEST_F(DiagramDialogs, PageTwoSharesItsLimitsAmongThePictures) {
    ASSERT_TRUE(calculate());
    show(*second);
    EXPECT_FALSE(rightClick(upperLeft, [](Dialog&) {}));
    ASSERT_TRUE(rightClick(upperMiddle, [](Dialog& dialog) {
        choose(dialog, "cboSIMAX", "800");
        EXPECT_EQ(selections(dialog), "800 30 6 3");
        choose(dialog, "cboPSMAX", "15");
        choose(dialog, "cboUMAX", "12");
        dialog.accept();
    }));
    EXPECT_EQ(rows("SELECT XMAX, YMAX FROM G0 WHERE IDOBJEKT > 21 ORDER BY IDOBJEKT"),
              "800,12; 800,-15; 800,12; 800,30; 800,15");
    EXPECT_TRUE(texts(picture(26)).contains("800"));
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(DiagramDialogs, AFailedWriteStoresNothing) {
    ASSERT_TRUE(calculate());
    sql("CREATE TRIGGER refuse BEFORE UPDATE OF YMIN ON G0 BEGIN SELECT RAISE(ABORT, 'no'); END");
    rightClick(upperLeft, [](Dialog& dialog) {
        choose(dialog, "cboSIMAX", "400");
        dialog.accept();
    });
    EXPECT_EQ(prompts.shown.size(), 1) << prompts.take();
    EXPECT_EQ(limits(14), "0,200,0,150");
}

TEST_F(DiagramDialogs, ALimitThatNoListCanShowIsReportedAndChangesNothing) {
    ASSERT_TRUE(calculate());
    sql("UPDATE G0 SET XMAX = 9e999 WHERE IDOBJEKT = 11");
    const auto settings = [this] { return rows("SELECT quote(XMAX), YMIN, YMAX FROM G0 ORDER BY IDOBJEKT"); };
    const QString stored = settings();
    EXPECT_FALSE(rightClick(upperLeft, [](Dialog&) {}));
    EXPECT_EQ(prompts.take(), "Kontextmenü Diagramm: VB-Fehler: 6\nÜberlauf");
    EXPECT_EQ(settings(), stored);
}

TEST_F(DiagramDialogs, TypedNumbersAreCheckedAndSwitchesStored) {
    sql("INSERT INTO G0 (ID, IDOBJEKT, ZMIN, ZMAX) VALUES (0, 41, 2.5, 40); INSERT INTO M1 (IDM, BO1) VALUES "
        "(1, 1)");
    const SettingField lower{.name = "txtZMIN", .symbol = "z", .cells = {{41, "ZMIN"}}};
    const SettingField upper{
        .name = "txtZMAX", .symbol = "z", .cells = {{41, "ZMAX"}}, .rule = {0, 90}, .above = "txtZMIN"};
    DiagramDialog dialog(project, 0, {"frm", {{"Skalen", {lower, upper}}}, {{"BO1", "a"}, {"BO4", "b"}}},
                         nullptr);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("txtZMIN")->text(), "2,5");
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
        box->toggle();

    for (const char* typed : {"abc", "91", "2,5", "45,5"}) {
        EXPECT_EQ(rows("SELECT ZMAX, BO1, BO4 FROM G0, M1"), "40,1,0");
        dialog.findChild<QLineEdit*>("txtZMAX")->setText(typed);
        dialog.accept();
    }
    EXPECT_EQ(prompts.shown.size(), 3);
    EXPECT_EQ(rows("SELECT ZMAX, BO1, BO4 FROM G0, M1"), "45.5,0,1");
}

TEST_F(DiagramDialogs, WriteNothingAfterAReadThatFailed) {
    // As another tool may leave the file: a column that the dialog reads is missing.
    sql("INSERT INTO G0 (ID, IDOBJEKT, ZMIN, ZMAX) VALUES (0, 41, 2.5, 40); INSERT INTO M1 (IDM, BO1) VALUES "
        "(1, 1); ALTER TABLE G0 RENAME COLUMN ZMAX TO Z");
    const SettingField lower{.name = "txtZMIN", .symbol = "z", .cells = {{41, "ZMIN"}}};
    const SettingField upper{.name = "txtZMAX", .symbol = "z", .cells = {{41, "ZMAX"}}};
    DiagramDialog dialog(project, 0, {"frm", {{"Skalen", {lower, upper}}}, {{"BO1", "a"}}}, nullptr);
    EXPECT_TRUE(prompts.take().startsWith("Datenfehler: "));
    dialog.findChild<QLineEdit*>("txtZMIN")->setText("3");
    dialog.cmdOK->click();
    EXPECT_EQ(rows("SELECT ZMIN, BO1 FROM G0, M1"), "2.5,1");
}

} // namespace
} // namespace ostralim::test
