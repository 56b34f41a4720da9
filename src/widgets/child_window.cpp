#include "widgets/child_window.h"

#include <QShortcut>

namespace ostralim {

ChildWindow::ChildWindow(const QString& name, WindowHost& host) : host_(host) {
    setObjectName(name);
    setFocusPolicy(Qt::ClickFocus);
    bindKey(Qt::ALT | Qt::Key_Q, [this] { host_.mnuBEENDEN_Click(); });
}

void ChildWindow::bindKey(const QKeySequence& key, const std::function<void()>& action) {
    auto* shortcut = new QShortcut(key, this);
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, action);
}

void ChildWindow::bindKey(const QKeySequence& key, Panel panel) {
    bindKey(key, [this, panel] { host_.stbMAIN_PanelClick(panel); });
}

} // namespace ostralim
