#include "shell/log_off.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <csignal>

namespace ostralim {
namespace {

/// Counts the close requests that would ask to save.
class Window : public QWidget {
public:
    int closeRequests = 0;

private:
    void closeEvent(QCloseEvent* event) override {
        ++closeRequests;
        event->ignore();
    }
};

TEST(LogOff, EndsTheEventLoopWithoutAskingTheWindows) {
    const LogOffWatch watch;
    Window window;
    window.show();
    const std::pair<const char*, std::function<void()>> requests[] = {
        {"SIGTERM", [] { std::raise(SIGTERM); }},
        {"the desktop's log-out", [] { QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit)); }},
    };
    for (const auto& [name, request] : requests) {
        QTimer::singleShot(0, request);
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        EXPECT_EQ(QCoreApplication::exec(), 0) << name;
        EXPECT_EQ(window.closeRequests, 0) << name;
    }
}

} // namespace
} // namespace ostralim
