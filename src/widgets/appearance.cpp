#include "widgets/appearance.h"

#include "platform/language.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QTranslator>

namespace ostralim {
namespace {

const QColor accent(0x1f, 0x5f, 0x8b);

QIcon badge(const QString& sign, const QColor& colour) {
    QPixmap picture(128, 128);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(picture.rect().adjusted(4, 4, -4, -4));
    QFont font = QApplication::font();
    font.setPixelSize(84);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, sign);
    painter.end();
    return picture;
}

/// Fusion with plain buttons and flat signs in the message boxes, whatever icons the desktop has.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // Scrolling a form must not change the choice in a list that passes under the pointer.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons || hint == SH_ComboBox_AllowWheelScrolling)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        switch (icon) {
        case SP_MessageBoxInformation:
            return badge("i", accent);
        case SP_MessageBoxQuestion:
            return badge("?", accent);
        case SP_MessageBoxWarning:
            return badge("!", QColor(0xd9, 0x8e, 0x1b));
        case SP_MessageBoxCritical:
            return badge("×", QColor(0xb3, 0x41, 0x2f));
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }
};

} // namespace

void applyAppearance() {
    QApplication::setStyle(new Style);
    QApplication::setFont(QFont("Liberation Sans", 10));

    // A light palette on every desktop: the pages are paper, and their colours are stored.
    QPalette palette(QColor(0xf0, 0xf1, 0xf2), QColor(0xf4, 0xf5, 0xf6));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf6, 0xf8, 0xfa));
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.window().color());
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x94, 0x98, 0x9c));
    QApplication::setPalette(palette);

    auto* translator = new QTranslator(qApp);
    if (localeLanguage() == Language::German &&
        translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace ostralim
