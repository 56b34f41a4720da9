#include "support/grid_driver.h"
#include "widgets/dialog.h"
#include "widgets/form_parts.h"

#include <QTabWidget>

#include <gtest/gtest.h>

namespace ostralim {
namespace {

struct Form : Dialog {
    Form() : Dialog("", Language::German, nullptr) {
        auto* lines = new Lines;
        lines->add("shown", shown);
        lines->add("typed", typed);
        showOnly(*shown);
        auto* tabs = new QTabWidget;
        tabs->addTab(tabOf(lines), "");
        body->addWidget(tabs);
    }

    QLineEdit* shown = numberBox();
    QComboBox* typed = editableList();
};

TEST(Dialog, OpensInTheFirstFieldThatTakesInputAndTabsOnToOk) {
    Form form;
    test::activate(form);
    test::type("7\t");
    EXPECT_EQ(form.typed->currentText(), "7");
    EXPECT_TRUE(form.cmdOK->hasFocus());
}

} // namespace
} // namespace ostralim
