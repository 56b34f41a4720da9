#pragma once

#include "platform/guard.h"
#include "shell/menus.h"
#include "shell/start_screen.h"
#include "shell/status_bar.h"
#include "shell/workspace.h"

#include <QMainWindow>

#include <chrono>

class QStackedWidget;

namespace ostralim {

/// The two fixed waits. Tests and the benchmark set them to zero.
struct Waits {
    std::chrono::milliseconds pressedPanel{250};
    std::chrono::milliseconds fullProgressBar{1500};
};

/// The main window: menus, status bar and the child windows. It runs no command of its own; the
/// groups of commands bind themselves to its menu entries and panels.
class frmMAIN : public QMainWindow, public WindowHost {
public:
    /// A command gets the guard that is titled with its caption. What it throws is shown there too.
    using Command = std::function<void(Guard& guard)>;

    frmMAIN(Workspace& workspace, const Waits& waits);
    ~frmMAIN() override;

    const Menus menus;
    StatusBar& stbMAIN;
    const Waits waits;

    Workspace& workspace() const { return workspace_; }
    const Project& project() const { return workspace_.project(); }
    mdiAUTOSTART& startScreen() const { return *startScreen_; }
    ChildWindow& activeChild() const { return *history_.back(); }

    void bind(QAction* entry, Command command);
    /// The command runs each time the menu opens, before its entries show.
    void bind(QMenu* menu, Command command);
    void bind(Panel panel, Command command);
    /// `mayClose` is asked whenever the window is to close, with whether its close box was used.
    void bindClosing(std::function<bool(bool byCloseBox)> mayClose) { mayClose_ = std::move(mayClose); }

    /// Shows the active datasets in the status bar.
    void DATENSATZANZEIGEN();
    /// Unloads every child window but the start screen.
    void unloadChildren();

    void stbMAIN_PanelClick(Panel panel) override;
    void mnuBEENDEN_Click() override;
    void setPanelVisible(Panel panel, bool visible) override;
    void loadChild(ChildWindow* window) override;
    void showChild(ChildWindow& window) override;
    void unloadChild(ChildWindow& window) override;
    std::vector<ChildWindow*> childWindows() const override;

private:
    void closeEvent(QCloseEvent* event) override;
    void run(const QString& caption, const Command& command);

    Workspace& workspace_;
    QStackedWidget* const children_;
    mdiAUTOSTART* const startScreen_;
    std::vector<ChildWindow*> history_; ///< The windows that have been in front, the present one last.
    std::map<Panel, Command> panelCommands_;
    std::map<const QAction*, Command> menuCommands_;
    std::function<bool(bool)> mayClose_;
};

} // namespace ostralim
