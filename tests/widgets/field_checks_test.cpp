#include "support/printing.h"
#include "widgets/dialog.h"
#include "widgets/field_checks.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace ostralim {
namespace {

/// A dialog with one field that has to read "good".
class CheckedField : public testing::Test, protected Dialog {
protected:
    CheckedField() : Dialog("", Language::German, nullptr) {
        body->addWidget(field);
        checks.add(*field, [this] {
            refusals += field->text() != "good";
            return field->text() == "good";
        });
        show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
    }

    QLineEdit* field = new QLineEdit("bad");
    FieldChecks checks{*this};
    int refusals = 0;
};

TEST_F(CheckedField, KeepsTheFocusAndSwallowsTheClickUntilItIsRight) {
    QTest::keyClick(field, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(field->hasFocus());
    QTest::mouseClick(cmdOK, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(field->hasFocus());
    EXPECT_FALSE(checks.checkCurrent());
    EXPECT_EQ(refusals, 3);

    field->setText("good");
    QTest::mouseClick(cmdOK, Qt::LeftButton);
    EXPECT_EQ(result(), Accepted);
}

TEST_F(CheckedField, DoesNotStandInTheWayOfCancel) {
    QTest::mouseClick(cmdABBRECHEN, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(isVisible());
    EXPECT_EQ(refusals, 0);
}

TEST_F(CheckedField, GetsTheLocalesSeparatorFromTheKeypadOnly) {
    localiseDecimalKey(*this);
    field->clear();
    QTest::keyClick(field, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(field, Qt::Key_Period);
    EXPECT_EQ(field->text(), ",.");
}

} // namespace
} // namespace ostralim
