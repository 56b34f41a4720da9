#include "input/series_presets_dialog.h"
#include "support/project_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace ostralim {
namespace {

using SeriesPresets = test::ProjectFixture;
constexpr auto stored = "SELECT KOM, BOBER, EB, SI0, SIB, SIK, SIT, AL FROM M1";

TEST_F(SeriesPresets, StartEmptyAndAreFoundAgainInAnotherLocale) {
    sql("INSERT INTO M1 (IDM, KOM) VALUES (1, 'Damm')");
    frmMVORGABEN first(project, nullptr);
    EXPECT_TRUE(first.optBOBER[0]->isChecked());
    EXPECT_EQ(first.cboSI0->currentText(), "");
    EXPECT_EQ(first.cboAL->currentText(), "0,5");

    first.optBOBER[1]->click();
    first.cboEB->setCurrentIndex(1);
    first.cboSI0->setCurrentIndex(0);
    first.txtSIK->setText(" ");
    first.txtSIT->setText("2,5");
    first.cboAL->setCurrentIndex(9);
    first.accept();
    EXPECT_EQ(rows(stored), "Damm,1,0.25,0.001,,,2.5,0.95");

    const test::ScopedLocale english("en_US");
    const frmMVORGABEN second(project, nullptr);
    EXPECT_TRUE(second.optBOBER[1]->isChecked());
    EXPECT_EQ(second.cboEB->currentText(), "0.25");
    EXPECT_EQ(second.cboAL->currentText(), "0.95");
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(SeriesPresets, ShowEveryValueThatCanBeReadAndKeepItOnOk) {
    sql("INSERT INTO M1 (IDM, KOM, BOBER, EB, SI0, SIB, AL) VALUES (1, 'Damm', 1, 0.5, 1e999, 100, 0.95)");
    frmMVORGABEN dialog(project, nullptr);
    EXPECT_EQ(prompts.take(), "Kontextmenü für Auswertevorgaben: VB-Fehler: 6\nÜberlauf");
    EXPECT_TRUE(dialog.optBOBER[1]->isChecked());
    EXPECT_EQ(dialog.cboEB->currentText() + ' ' + dialog.cboSI0->currentText() + ' ' +
                  dialog.cboSIB->currentText() + ' ' + dialog.cboAL->currentText(),
              "0,5  100 0,95");
    dialog.accept();
    EXPECT_EQ(rows(stored), "Damm,1,0.5,,100,,,0.95");

    // Cancel leaves the rest unread, and so nothing may be written.
    sql("UPDATE M1 SET SI0 = 1e999");
    prompts.answers = {Answer::Cancel};
    const frmMVORGABEN cancelled(project, nullptr);
    EXPECT_EQ(cancelled.cboSIB->currentText(), "");
    EXPECT_FALSE(cancelled.cmdOK->isEnabled());
}

TEST_F(SeriesPresets, StayOpenAfterARefusedValueOrAFailedWrite) {
    frmMVORGABEN dialog(project, nullptr);
    dialog.cboEB->setEditText("2");
    dialog.accept();
    EXPECT_EQ(
        prompts.take(),
        "Bezugsporenzahl: Zahlenwert außerhalb der vorgegeben Schranken:\r\nMinimum: 0,0001, Maximum: 1");

    dialog.cboEB->setEditText("1");
    sql("CREATE TRIGGER refuse BEFORE INSERT ON M1 BEGIN SELECT RAISE(ABORT, 'no'); END");
    dialog.accept();
    EXPECT_TRUE(prompts.take().startsWith("Datenfehler"));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(rows(stored), "");
}

} // namespace
} // namespace ostralim
