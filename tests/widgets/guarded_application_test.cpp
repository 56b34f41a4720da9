#include "platform/error.h"
#include "support/scripted_prompts.h"
#include "widgets/guarded_application.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace ostralim {
namespace {

/// While its first box is open, the failure comes back, as a repaint behind the box would bring it.
struct FailingAgainUnderTheBox : test::ScriptedPrompts {
    Answer ask(const Message& message) override {
        if (shown.empty() && button)
            QTest::mouseClick(button, Qt::LeftButton);
        return ScriptedPrompts::ask(message);
    }

    QPushButton* button = nullptr;
};

class GuardedEvents : public testing::Test {
protected:
    GuardedEvents() {
        QObject::connect(&button, &QPushButton::clicked, [this] {
            if (++clicks <= failing)
                throw Error(ErrorNumber::DivisionByZero);
        });
    }

    ~GuardedEvents() override { GuardedApplication::instance().reportTo(before); }

    void click() { QTest::mouseClick(&button, Qt::LeftButton); }

    FailingAgainUnderTheBox prompts;
    Prompts* const before = GuardedApplication::instance().reportTo(&prompts);
    QPushButton button;
    int clicks = 0;
    int failing = 1;
};

TEST_F(GuardedEvents, AFailureThatAHandlerLetsEscapeIsShownAndTheProgramGoesOn) {
    click();
    EXPECT_EQ(prompts.take(), "TQB: VB-Error: 11\nDivision durch Null");
    click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(GuardedEvents, AFailureUnderItsBoxOpensNoFurtherBox) {
    failing = 2;
    prompts.button = &button;
    click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(prompts.take(), "TQB: VB-Error: 11\nDivision durch Null");
}

} // namespace
} // namespace ostralim
