#include "pages/page_dialog.h"

#include "widgets/form_parts.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace ostralim {
namespace {

/// 2 cm from the left edge of the screen and 3.5 cm from the top.
constexpr QPoint place(76, 132);
constexpr QSize swatchSize(36, 14);

QIcon swatch(const QColor& colour) {
    QPixmap patch(2 * swatchSize);
    patch.fill(Qt::darkGray);
    QPainter(&patch).fillRect(patch.rect().adjusted(2, 2, -2, -2), colour);
    return patch;
}

} // namespace

frmKONTEXT::frmKONTEXT(Language language, QWidget* parent)
    : Dialog(Wording{"Kontextmenü Seite", "context menue of page"}.in(language), language, parent),
      pageColour_(createColourButton(Wording{"Seitenfarbe", "color of page"}.in(language), look_.FARBEMDI)),
      pictureColour_(createColourButton(Wording{"Pictureboxfarben", "color of pictureboxes"}.in(language),
                                        look_.FARBEPIC)),
      chkBOKF_(new QCheckBox(Wording{"Kopf / Fußzeile darstellen", "draw head and foot line "}.in(language))),
      chkBOKFS_(
          new QCheckBox(Wording{"Seitennummerierung darstellen", "draw page numbering "}.in(language))) {
    setObjectName("frmKONTEXT");
    chkBOKF_->setObjectName("chkBOKF");
    chkBOKFS_->setObjectName("chkBOKFS");
    chkBOKF_->setChecked(true);
    connect(chkBOKF_, &QCheckBox::toggled, chkBOKFS_, &QCheckBox::setEnabled);
    connect(chkBOKF_, &QCheckBox::toggled, chkBOKFS_, &QCheckBox::setChecked);

    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    for (QWidget* control : QWidgetList{pageColour_, pictureColour_, chkBOKF_, chkBOKFS_})
        column->addWidget(control);
    body->addWidget(framed(Wording{"Seitenlayout", "page layout"}.in(language), column));
    move(screen()->geometry().topLeft() + place);

    // Ticks that were not confirmed do not outlast a visit to the main window.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](const QWindow* focused) {
        if (focused && focused == parentWidget()->window()->windowHandle())
            showSwitches();
    });
}

QPushButton* frmKONTEXT::createColourButton(const QString& caption, QColor& colour) {
    auto* button = new QPushButton(caption);
    button->setAutoDefault(false);
    button->setIconSize(swatchSize);
    button->setStyleSheet("text-align: left; padding: 5px 8px");
    button->setFont(font()); // With a style sheet it inherits none.
    connect(button, &QPushButton::clicked, this, [this, caption, &colour] {
        if (const QColor chosen = QColorDialog::getColor(colour, this, caption); chosen.isValid())
            colour = chosen;
        showColours();
    });
    return button;
}

void frmKONTEXT::preset(const PageLook& look) {
    look_ = look;
    showColours();
    showSwitches();
}

PageLook frmKONTEXT::look() const {
    return {chkBOKF_->isChecked(), chkBOKFS_->isChecked(), look_.FARBEMDI, look_.FARBEPIC};
}

void frmKONTEXT::showColours() {
    pageColour_->setIcon(swatch(look_.FARBEMDI));
    pictureColour_->setIcon(swatch(look_.FARBEPIC));
}

void frmKONTEXT::showSwitches() {
    chkBOKF_->setChecked(look_.HBOKF);
    chkBOKFS_->setChecked(look_.HBOKFS);
}

} // namespace ostralim
