#include "widgets/appearance.h"

#include "platform/language.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QPalette>
#include <QTranslator>

namespace ostralim {

void applyAppearance() {
    QApplication::setStyle("Fusion");
    QApplication::setFont(QFont("Liberation Sans", 10));

    // A light palette on every desktop: the pages are paper, and their colours are stored.
    QPalette palette(QColor(0xf0, 0xf1, 0xf2), QColor(0xf4, 0xf5, 0xf6));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf6, 0xf8, 0xfa));
    palette.setColor(QPalette::Highlight, QColor(0x1f, 0x5f, 0x8b));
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
