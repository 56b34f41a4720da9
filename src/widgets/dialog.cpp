#include "widgets/dialog.h"

#include "widgets/pointer.h"

namespace ostralim {

int widthOfTitle(const QWidget& window) {
    constexpr int windowButtons = 110;
    return window.fontMetrics().horizontalAdvance(window.windowTitle()) * 5 / 4 + windowButtons;
}

Dialog::Dialog(const QString& title, Language language, QWidget* parent)
    : QDialog(parent), cmdOK(new QPushButton("OK")),
      cmdABBRECHEN(new QPushButton(Wording{"Abbrechen", "Cancel"}.in(language))), body(new QVBoxLayout),
      buttonRow(new QHBoxLayout) {
    setWindowTitle(title);
    cmdOK->setDefault(true);
    cmdABBRECHEN->setAutoDefault(false);
    cmdABBRECHEN->setFocusPolicy(Qt::TabFocus); // A click on it must not set off a field's check.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdABBRECHEN, &QPushButton::clicked, this, &QDialog::reject);

    buttonRow->addStretch();
    buttonRow->addWidget(cmdOK);
    buttonRow->addWidget(cmdABBRECHEN);
    auto* layout = new QVBoxLayout(this);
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

} // namespace ostralim
