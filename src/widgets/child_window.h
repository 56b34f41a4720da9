#pragma once

#include <QKeySequence>
#include <QWidget>

#include <functional>

namespace ostralim {

class ChildWindow;

/// The panels of the status bar that act as buttons, by their place in it.
enum class Panel {
    SaveInput = 8,
    DiscardInput,
    ShowPage,
    Print,
    ScreenCopy,
    WordProcessor,
    Cad,
    ClosePages,
};

/// What a child window may ask of the main window.
class WindowHost {
public:
    virtual ~WindowHost() = default;

    /// Runs a panel's command, as a click on it does. It may close the window that asks.
    virtual void stbMAIN_PanelClick(Panel panel) = 0;
    /// Quits the program.
    virtual void mnuBEENDEN_Click() = 0;
    virtual void setPanelVisible(Panel panel, bool visible) = 0;

    /// Takes a window over and keeps it loaded, hidden.
    virtual void loadChild(ChildWindow* window) = 0;
    /// Brings a loaded window to the front.
    virtual void showChild(ChildWindow& window) = 0;
    /// Closes a window and deletes it later; the one shown before it comes back.
    virtual void unloadChild(ChildWindow& window) = 0;
    /// The loaded windows in the order of their loading.
    virtual std::vector<ChildWindow*> childWindows() const = 0;

    /// The loaded windows of one kind.
    template <class Window>
    std::vector<Window*> loaded() const {
        std::vector<Window*> found;
        for (ChildWindow* window : childWindows())
            if (auto* ofKind = dynamic_cast<Window*>(window))
                found.push_back(ofKind);
        return found;
    }
};

/// A window that fills the main window, one in front of the others. Its title, if any, is shown in
/// the main window's. Alt+Q quits in every one.
class ChildWindow : public QWidget {
public:
    /// `name` is the window's own, such as "mdiSEITE1".
    ChildWindow(const QString& name, WindowHost& host);

    /// Called each time the window comes to the front.
    virtual void activated() {}

protected:
    WindowHost& host() const { return host_; }

    /// Runs `action` for a key while this window is in front.
    void bindKey(const QKeySequence& key, const std::function<void()>& action);
    void bindKey(const QKeySequence& key, Panel panel);
    /// Runs `action` for Enter that no control takes for itself, as a default button does: Enter that
    /// closes an open list, or that an editor uses, does only that.
    void bindEnter(const std::function<void()>& action);

    void keyPressEvent(QKeyEvent* event) override;

private:
    WindowHost& host_;
    std::function<void()> enter_;
};

} // namespace ostralim
