#include "platform/code_page.h"

namespace ostralim {

QChar windowsCharacter(int code) {
    // It differs from Unicode only from 128 to 159.
    constexpr QStringView from128 = u"€ ‚ƒ„…†‡ˆ‰Š‹Œ Ž  ‘’“”•–—˜™š›œ žŸ";
    return code >= 128 && code < 160 ? from128[code - 128] : QChar(code);
}

QString fromWindowsText(const QByteArray& bytes) {
    QString text = QString::fromLatin1(bytes.data(), bytes.size());
    for (QChar& character : text)
        character = windowsCharacter(character.unicode());
    return text;
}

} // namespace ostralim
