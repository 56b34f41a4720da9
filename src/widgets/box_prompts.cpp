#include "widgets/box_prompts.h"

#include "widgets/dialog.h"
#include "widgets/pointer.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

namespace ostralim {
namespace {

QWidget* owner() {
    if (QWidget* dialog = QApplication::activeModalWidget())
        return dialog;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(window) && window->isVisible())
            return window;
    return nullptr;
}

QMessageBox::Icon iconOf(Icon icon) {
    switch (icon) {
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Exclamation:
        break;
    }
    return QMessageBox::Warning;
}

QMessageBox::StandardButtons buttonsOf(Buttons buttons) {
    switch (buttons) {
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

/// A box is only as wide as its text, and the title often says more than that.
void makeRoomForTitle(QMessageBox& box) {
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(widthOfTitle(box), 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

} // namespace

Answer BoxPrompts::ask(const Message& message) {
    const Pointer arrow(Qt::ArrowCursor);
    QMessageBox box(iconOf(message.icon), message.title, message.text, buttonsOf(message.buttons), owner());
    box.setTextFormat(Qt::PlainText);
    makeRoomForTitle(box);
    if (message.help) {
        QPushButton* help = box.addButton(QMessageBox::Help);
        QObject::disconnect(help, &QPushButton::clicked, nullptr, nullptr); // It would close the box.
        QObject::connect(help, &QPushButton::clicked, &box, message.help);
    }
    // Dismissing a question is not saying No: it answers Cancel, though it shows no such button.
    if (message.buttons == Buttons::YesNo)
        box.addButton(QMessageBox::Cancel)->hide();

    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

std::optional<QString> BoxPrompts::input(const QString& title, const QString& prompt,
                                         const QString& proposal) {
    const Pointer arrow(Qt::ArrowCursor);
    QInputDialog box(owner());
    box.setWindowTitle(title);
    box.setLabelText(QString(prompt).replace('&', "&&"));
    box.setTextValue(proposal);
    box.resize(480, box.sizeHint().height());
    for (QLabel* label : box.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    return box.exec() == QDialog::Accepted ? std::optional(box.textValue()) : std::nullopt;
}

} // namespace ostralim
