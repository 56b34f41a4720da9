#include "shell/log_off.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/eventfd.h>

namespace ostralim {
namespace {

/// A signal handler may do next to nothing, so it only wakes the event loop through this descriptor.
volatile std::sig_atomic_t wakeUp = -1;

} // namespace

LogOffWatch::LogOffWatch() {
    wakeUp = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [] { QCoreApplication::exit(); });
    std::signal(SIGTERM, [](int) { ::eventfd_write(wakeUp, 1); });
    qApp->installEventFilter(this);
}

bool LogOffWatch::eventFilter(QObject* receiver, QEvent* event) {
    // Left to Qt, the desktop's request would close the main window as if by its close box.
    if (receiver != qApp || event->type() != QEvent::Quit)
        return false;
    QCoreApplication::exit();
    return true;
}

} // namespace ostralim
