#include "widgets/child_window.h"

#include <QKeyEvent>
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

void ChildWindow::bindEnter(const std::function<void()>& action) {
    enter_ = action;
}

// A key reaches the window only when the focused control and those around it have passed it on.
void ChildWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || !enter_ || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        enter_();
}

} // namespace ostralim
