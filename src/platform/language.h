#pragma once

#include <QLocale>
#include <QString>

namespace ostralim {

/// The language of the user interface.
enum class Language { English = 1, German = 3 };

/// English for an English locale, German for every other.
inline Language localeLanguage() {
    return QLocale().language() == QLocale::English ? Language::English : Language::German;
}

/// A text in both languages. One without an English form stays German.
struct Wording {
    const char* german = "";
    const char* english = nullptr;

    QString in(Language language) const {
        return QString::fromUtf8(language == Language::English && english ? english : german);
    }
};

} // namespace ostralim
