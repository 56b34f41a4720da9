#include "grid/grid.h"
#include "input/device_presets_dialog.h"
#include "support/grid_driver.h"
#include "support/project_fixture.h"

namespace ostralim {
namespace {

using namespace test;

class DevicePresets : public ProjectFixture {
protected:
    DevicePresets() {
        presets.executeScript("INSERT INTO TQB_V1 (IDV, GER, ZN, PF, FN) VALUES"
                              "(0, 'A', 0.1234567, NULL, 1), (1, 'B', 0, 0, 2), (2, 'C', NULL, 1, 0.0004)");
    }

    QString stored() { return dump(presets, "SELECT IDV, GER, ZN, PF, FN FROM TQB_V1"); }
    static void press(QDialog& dialog, const char* button) {
        dialog.findChild<QPushButton*>(button)->click();
    }
};

TEST_F(DevicePresets, KeepShapesAndFactorsWithTheirDevices) {
    frmVVORGABEN dialog(project, nullptr);
    activate(dialog);
    EXPECT_EQ(shown(*dialog.msgFLX->EFLX),
              "0|A|0,12346|Kreis||1,000||||; 1|B|0,00000|Kreis||2,000||||; 2|C||Quadrat||0,0004||||");

    click(*dialog.msgFLX, 1, 1);
    press(dialog, "cmdW");
    type("D\r\r\t0,000002"); // Enter belongs to the grid, and OK takes the open cell along.
    EXPECT_TRUE(dialog.isVisible());
    dialog.cmdOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored(), "0,A,0.12346,0,1; 1,D,0.000002,1,0.0004");
}

TEST_F(DevicePresets, StayOpenAndStoreNothingAfterABadShapeOrNumber) {
    const QString before = stored();
    frmVVORGABEN dialog(project, nullptr);
    activate(dialog);
    GridModel& cells = *dialog.msgFLX->EFLX;
    press(dialog, "cmdW");
    cells.setValue(1, 3, QString("kreis"));
    dialog.accept();
    EXPECT_EQ(prompts.take(), "Vorgaben: Probenform ?");

    cells.setValue(1, 3, QString("Kreis"));
    cells.setValue(1, 9, QString("abc"));
    dialog.accept();
    EXPECT_TRUE(prompts.take().startsWith("Datenfehler: Werte der Spalte DEU"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(stored(), before);
}

TEST_F(DevicePresets, CanAllBeRemovedAndBeginAgain) {
    frmVVORGABEN emptied(project, nullptr);
    for (int i = 0; i < 3; ++i)
        press(emptied, "cmdW");
    emptied.accept();
    EXPECT_EQ(stored() + prompts.take(), "");

    frmVVORGABEN dialog(project, nullptr);
    activate(dialog);
    EXPECT_FALSE(dialog.msgFLX->isEnabled());
    press(dialog, "cmdH");
    type("Neu");
    dialog.accept();
    EXPECT_EQ(stored(), "0,Neu,,0,");
}

TEST_F(DevicePresets, CannotBeSavedWhenTheyCouldNotBeLoaded) {
    presets.executeScript("UPDATE TQB_V1 SET FT = 1e999");
    const frmVVORGABEN dialog(project, nullptr);
    EXPECT_EQ(prompts.shown.size(), 1);
    EXPECT_FALSE(dialog.cmdOK->isEnabled());

    // A shape stored as 0.5 is no shape, and the box says which column holds it.
    presets.executeScript("UPDATE TQB_V1 SET FT = NULL; UPDATE TQB_V1 SET PF = 0.5 WHERE IDV = 1");
    prompts.take();
    const frmVVORGABEN halved(project, nullptr);
    EXPECT_TRUE(prompts.take().startsWith("Datenfehler: Werte der Spalte PF der Tabelle TQB_V1"));
    EXPECT_FALSE(halved.cmdOK->isEnabled());
}

} // namespace
} // namespace ostralim
