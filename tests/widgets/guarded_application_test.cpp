#include "platform/error.h"
#include "support/scripted_prompts.h"
#include "widgets/guarded_application.h"

#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace ostralim {
namespace {

/// Its handler fails as often as it is told to.
struct FailingHandler : QObject {
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (++handled <= failing)
            throw Error(ErrorNumber::DivisionByZero);
        return true;
    }

    void send() {
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(this, &event);
    }

    int handled = 0;
    int failing = 1;
};

/// While its first box is open, the failure comes back, as a repaint behind the box would bring it.
struct FailingAgainUnderTheBox : test::ScriptedPrompts {
    Answer ask(const Message& message) override {
        if (shown.empty() && again)
            again->send();
        return ScriptedPrompts::ask(message);
    }

    FailingHandler* again = nullptr;
};

class GuardedEvents : public testing::Test {
protected:
    ~GuardedEvents() override { GuardedApplication::instance().reportTo(before); }

    FailingAgainUnderTheBox prompts;
    Prompts* const before = GuardedApplication::instance().reportTo(&prompts);
    FailingHandler handler;
};

TEST_F(GuardedEvents, AFailureThatAHandlerLetsEscapeIsShownAndTheProgramGoesOn) {
    handler.send();
    EXPECT_EQ(prompts.take(), "TQB: VB-Error: 11\nDivision durch Null");
    handler.send();
    EXPECT_EQ(handler.handled, 2);
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(GuardedEvents, AFailureUnderItsBoxOpensNoFurtherBox) {
    handler.failing = 2;
    prompts.again = &handler;
    handler.send();
    EXPECT_EQ(handler.handled, 2);
    EXPECT_EQ(prompts.take(), "TQB: VB-Error: 11\nDivision durch Null");
}

// The test programs' own net: a dialog's driver that fails leaves no hand to close the dialog.
TEST(EscapedFailures, FailTheirTestAtOnceAndLeaveEveryModalLoop) {
    QDialog outer, inner;
    EXPECT_NONFATAL_FAILURE(
        {
            QTimer::singleShot(0, &outer, [&] {
                QTimer::singleShot(0, &inner, [] { throw Error(ErrorNumber::DivisionByZero); });
                inner.exec();
            });
            outer.exec();
        },
        "An event handler let this escape: TQB: VB-Error: 11\nDivision durch Null");
    EXPECT_FALSE(outer.isVisible() || inner.isVisible());
}

// A popup menu is no modal window, yet its loop ends too. Should the net leave it open, the case closes it
// itself after two seconds and fails, rather than wait for the time limit.
TEST(EscapedFailures, LeaveAPopupMenusLoopToo) {
    QDialog dialog;
    QMenu menu;
    menu.addAction("Kopieren");
    bool leftOpen = false;
    QTimer::singleShot(2000, &menu, [&] {
        leftOpen = menu.isVisible();
        menu.hide();
    });
    EXPECT_NONFATAL_FAILURE(
        {
            QTimer::singleShot(0, &dialog, [&] {
                QTimer::singleShot(0, &menu, [] { throw Error(ErrorNumber::DivisionByZero); });
                menu.exec(QPoint(10, 10));
            });
            dialog.exec();
        },
        "An event handler let this escape: TQB: VB-Error: 11\nDivision durch Null");
    EXPECT_FALSE(leftOpen);
    EXPECT_FALSE(dialog.isVisible() || menu.isVisible());
}

} // namespace
} // namespace ostralim
