#include "exchange/exchange_dialog.h"
#include "input/electronics_presets_dialog.h"
#include "shell/program_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>

namespace ostralim {
namespace {

void leave(QWidget& dialog) {
    QTest::keyClick(&dialog, Qt::Key_Escape);
}

class DialogCommands : public test::ProgramFixture {
protected:
    /// Runs a command on a freshly saved project; `work` must close its dialog.
    bool leavesSomethingToSave(QAction* entry, const std::function<void(QWidget&)>& work) {
        window().workspace().save();
        // Timers also run while the dialog is still loading.
        QTimer untilShown;
        untilShown.callOnTimeout([&] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                untilShown.stop();
                work(*dialog);
            }
        });
        untilShown.start();
        entry->trigger();
        return window().workspace().hasUnsavedChanges();
    }
};

TEST_F(DialogCommands, MarkTheProjectAsChangedOnlyWhenTheirDialogDidSomething) {
    start("P2");
    start("P1");
    EXPECT_TRUE(leavesSomethingToSave(menus().mnuEXPIMP, [&](QWidget& dialog) {
        dynamic_cast<frmEXPIMP&>(dialog).chooseFolder(laboratory.projectsFolder() + "/P2");
        leave(dialog);
    }));
    EXPECT_TRUE(leavesSomethingToSave(menus().mnuVEVORGABEN, [](QWidget& widget) {
        auto& dialog = dynamic_cast<frmVEVORGABEN&>(widget);
        dialog.cboAKVK->setEditText("K1");
        dialog.cmdOK->click();
    }));
    for (QAction* entry :
         {menus().mnuEXPIMP, menus().mnuEXPINF, menus().mnuVVORGABEN, menus().mnuVEVORGABEN, menus().mnuINFO})
        EXPECT_FALSE(leavesSomethingToSave(entry, leave)) << entry->text();

    EXPECT_TRUE(menus().mnuDATEI->isEnabled());
    EXPECT_EQ(prompts.take(), "");
}

} // namespace
} // namespace ostralim
