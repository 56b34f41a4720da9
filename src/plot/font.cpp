#include "plot/font.h"

#include "platform/numbers.h"

#include <QFont>
#include <QFontMetricsF>

namespace ostralim {
namespace {

constexpr int masterSize = 200;
constexpr double millimetresPerPoint = 25.4 / 72;

} // namespace

Font indexFont(Font font) {
    font.size = toInteger(font.size / 1.175);
    return font;
}

double textWidth(const QString& text, const Font& font) {
    return QFontMetricsF(masterFont(font)).horizontalAdvance(text) * masterPixel(font);
}

double textHeight(const Font& font) {
    return QFontMetricsF(masterFont(font)).height() * masterPixel(font);
}

double textAscent(const Font& font) {
    return QFontMetricsF(masterFont(font)).ascent() * masterPixel(font);
}

QFont masterFont(const Font& font) {
    // Liberation Sans has the measures of Arial, and the Greek letters.
    QFont master(font.face == "Arial" ? "Liberation Sans" : font.face);
    master.setPixelSize(masterSize);
    master.setBold(font.bold);
    master.setUnderline(font.underline);
    master.setItalic(font.italic);
    master.setHintingPreference(QFont::PreferNoHinting);
    // Without kerning all digits are equally wide, and the numbers of a column stand under each other.
    master.setKerning(false);
    return master;
}

double masterPixel(const Font& font) {
    return font.size * millimetresPerPoint / masterSize;
}

} // namespace ostralim
