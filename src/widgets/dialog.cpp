#include "widgets/dialog.h"

#include "widgets/form_parts.h"
#include "widgets/pointer.h"

#include <QTabBar>

namespace ostralim {
namespace {

bool isField(const QWidget& control, const QWidget& window) {
    return (control.focusPolicy() & Qt::TabFocus) && !control.focusProxy() && control.isEnabled() &&
           control.isVisibleTo(&window) && !qobject_cast<const QTabBar*>(&control);
}

} // namespace

int widthOfTitle(const QWidget& window) {
    constexpr int windowButtons = 110;
    return window.fontMetrics().horizontalAdvance(window.windowTitle()) * 5 / 4 + windowButtons;
}

Dialog::Dialog(const QString& title, Language language, QWidget* parent)
    : QDialog(parent), cmdOK(new QPushButton("OK")),
      cmdABBRECHEN(new QPushButton(Wording{"Abbrechen", "Cancel"}.in(language))), body(new QVBoxLayout),
      buttonRow(new QHBoxLayout) {
    setWindowTitle(title);
    useFormFont(*this);
    cmdOK->setDefault(true);
    cmdABBRECHEN->setAutoDefault(false);
    cmdABBRECHEN->setFocusPolicy(Qt::TabFocus); // A click on it must not set off a field's check.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdABBRECHEN, &QPushButton::clicked, this, &QDialog::reject);

    buttonRow->addStretch();
    buttonRow->addWidget(cmdOK);
    buttonRow->addWidget(cmdABBRECHEN);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(10);
    layout->addStrut(widthOfTitle(*this));
    layout->addLayout(body, 1);
    layout->addLayout(buttonRow);
}

bool Dialog::ask() {
    const Pointer arrow(Qt::ArrowCursor);
    return exec() == Accepted;
}

QPushButton* Dialog::offerOnlyClose(const QString& caption) {
    cmdOK->hide();
    cmdABBRECHEN->setText(caption);
    return cmdABBRECHEN;
}

void Dialog::allowResizing() {
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    resize(sizeHint());
}

void Dialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The buttons were made first, so in the ring of the Tab key the body follows them.
    for (QWidget* next = cmdABBRECHEN->nextInFocusChain(); !focusWidget() && next != this;
         next = next->nextInFocusChain())
        if (isField(*next, *this))
            next->setFocus();
}

} // namespace ostralim
