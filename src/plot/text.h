#pragma once

#include "plot/drawing.h"
#include "plot/markup.h"

class QPainter;

/// Sets mark-up text (see plot/markup.h) on a drawing.
namespace ostralim {

/// Where along and across its line a text is held, by the stored codes.
enum class TextX { Left, Centre, Right };
enum class TextY { Top, Middle, Bottom };

/// How a text hangs on its anchor point.
struct TextAlignment {
    TextX ARX = TextX::Left; ///< Along the line.
    TextY ARY = TextY::Top;  ///< Across the line.
    int AL = 0;              ///< The direction of the line in degrees, counter-clockwise: 90 reads upwards.
};

struct TextStyle {
    Font font;
    Pen pen; ///< The colour of the characters, and the pen of point symbols and overlines.
    MarkupDialect dialect = MarkupDialect::Diagram;
};

/// The size in mm by which a text is aligned.
QSizeF markupSize(const QString& text, const TextStyle& style);

/// Draws a text. A malformed code is thrown as an Error once the text before it is drawn.
void drawMarkup(Drawing& drawing, QPointF anchor, const QString& text, TextAlignment alignment = {},
                const TextStyle& style = {});

/// The room that a text takes. The steeper it is, the less its extent counts: of an upright one only the
/// anchor does.
QRectF markupBounds(QPointF anchor, const QString& text, TextAlignment alignment, const TextStyle& style);

/// Whether that room lies inside a window, give or take a millimetre. Diagrams leave out texts that do not.
bool markupFits(const QRectF& window, QPointF anchor, const QString& text, TextAlignment alignment,
                const TextStyle& style);

/// Paints a text into the middle of a widget's cell, which is given in logical pixels. Meant for paint
/// events, it throws nothing and stops at a malformed code; parseMarkup() tells of that beforehand.
void paintMarkup(QPainter& painter, const QRectF& cell, const QString& text, const Font& font,
                 const QColor& colour);

} // namespace ostralim
