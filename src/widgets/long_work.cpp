#include "widgets/long_work.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

namespace ostralim {
namespace {

constexpr auto paintingOnly = QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers;

/// Releases are let through: they start nothing, and end what was pressed before the work began.
bool startsSomething(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::Wheel:
        return true;
    case QEvent::Close:
        return event.spontaneous();
    default:
        return false;
    }
}

} // namespace

LongWork::LongWork() : dialog_(QApplication::activeModalWidget()) {
    qApp->installEventFilter(this);
}

LongWork::~LongWork() {
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers); // Drains what has queued up.
}

bool LongWork::eventFilter(QObject*, QEvent* event) {
    if (!startsSomething(*event) || QApplication::activeModalWidget() != dialog_)
        return false;
    event->ignore();
    return true;
}

void repaintWindows() {
    QCoreApplication::processEvents(paintingOnly);
}

void pause(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec(paintingOnly);
}

} // namespace ostralim
