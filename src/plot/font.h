#pragma once

#include <QString>

class QFont;

/// Fonts and their measures in mm. No device takes part, so a text is as long on paper as on screen.
namespace ostralim {

struct Font {
    int size = 8; ///< In points.
    bool bold = false;
    bool underline = false;
    bool italic = false;
    QString face = "Arial";

    bool operator==(const Font&) const = default;
};

/// The smaller font of subscripts and superscripts.
Font indexFont(Font font);

/// The length of plain characters.
double textWidth(const QString& text, const Font& font);
/// The height of a line.
double textHeight(const Font& font);
/// From the upper edge of a line down to its baseline.
double textAscent(const Font& font);

/// The font at the one large pixel size at which all text is measured and set.
QFont masterFont(const Font& font);
/// What a pixel of the master font measures in mm.
double masterPixel(const Font& font);

} // namespace ostralim
