#include "support/project_fixture.h"
#include "widgets/control_transfers.h"

namespace ostralim {
namespace {

using ControlTransfers = test::ProjectFixture;

TEST_F(ControlTransfers, BringControlsBackAsTheyWereStored) {
    clsDATEN series(project, "M1", 1);
    series.ESPID = "IDM";
    QLineEdit text("0,65");
    QCheckBox tick;
    tick.setChecked(true);
    QComboBox choice;
    choice.addItems({"first", "second"});
    choice.setCurrentIndex(-1);
    EXPECT_TRUE(DFTT(series, "EB", text) && DFTC(series, "BO1", tick) && DFTML(series, "BOBER", choice));
    EXPECT_EQ(rows("SELECT EB, BO1, BOBER FROM M1"), "0.65,1,-1");

    text.clear();
    tick.setChecked(false);
    choice.setCurrentIndex(1);
    EXPECT_TRUE(DTFT(series, "EB", text) && DTFC(series, "BO1", tick) && DTFML(series, "BOBER", choice));
    EXPECT_EQ(text.text(), "0,65");
    EXPECT_TRUE(tick.isChecked());
    EXPECT_EQ(choice.currentIndex(), -1);

    sql("UPDATE M1 SET BOBER = 2");
    EXPECT_THROW(DTFML(series, "BOBER", choice), Error);
    sql("UPDATE M1 SET BOBER = NULL");
    EXPECT_TRUE(DTFML(series, "BOBER", choice));
    EXPECT_EQ(choice.currentIndex(), 0);
}

TEST_F(ControlTransfers, FillAListWithoutSelectingAndMatchItsEntriesExactly) {
    sql("INSERT INTO E2 (ID, GER, AKVK) VALUES (1, 'A', 'b'), (1, NULL, NULL), (1, 'B', NULL), (2, 'B', "
        "NULL)");
    QComboBox devices;
    EXPECT_TRUE(DTFMM(clsDATEN(project, "E2", 1), "GER", devices));
    EXPECT_EQ(devices.count(), 2);
    DTFMT(clsDATEN(project, "E2", 1), "AKVK", devices);
    EXPECT_EQ(devices.currentIndex(), -1);
    DTFMT(clsDATEN(project, "E2", 2), "GER", devices);
    EXPECT_EQ(devices.currentIndex(), 1);

    sql("UPDATE E2 SET GER = '<b>A</b>'");
    QLabel label;
    EXPECT_TRUE(DTFL(clsDATEN(project, "E2", 2), "GER", label));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

} // namespace
} // namespace ostralim
