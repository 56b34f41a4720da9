#include "exchange/exchange_dialog.h"
#include "shell/program_fixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace ostralim {
namespace {

class ExchangeMenu : public test::ProgramFixture {
protected:
    /// Runs a command, does something in its dialog and leaves with Esc.
    void visit(
        QAction* entry, const std::function<void(QWidget&)>& work = [](QWidget&) {}) {
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            work(*dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        entry->trigger();
    }
};

TEST_F(ExchangeMenu, OnlyWorkWithAnotherProjectLeavesSomethingToSave) {
    start("P2");
    start("P1");
    visit(menus().mnuEXPINF);
    visit(menus().mnuEXPIMP);
    EXPECT_FALSE(window().workspace().hasUnsavedChanges());

    visit(menus().mnuEXPIMP, [&](QWidget& dialog) {
        dynamic_cast<frmEXPIMP&>(dialog).chooseFolder(laboratory.projectsFolder() + "/P2");
    });
    EXPECT_TRUE(window().workspace().hasUnsavedChanges());
    EXPECT_TRUE(menus().mnuDATEI->isEnabled());
    EXPECT_EQ(prompts.take(), "");
}

} // namespace
} // namespace ostralim
