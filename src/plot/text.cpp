#include "plot/text.h"

#include "platform/numbers.h"
#include "plot/geometry.h"
#include "plot/painter.h"
#include "plot/point_symbols.h"

#include <QRegularExpression>

#include <cmath>

namespace ostralim {
namespace {

/// The share of a text that lies before its anchor.
double shareBefore(TextX alignment) {
    return alignment == TextX::Centre ? 0.5 : alignment == TextX::Right ? 1 : 0;
}

double shareBefore(TextY alignment) {
    return alignment == TextY::Middle ? 0.5 : alignment == TextY::Bottom ? 1 : 0;
}

/// How far a segment lies below the line, in heights of its font. Greek letters come from the text's
/// own face and share its baseline, so they need no lift.
double drop(MarkupSegment::Kind kind) {
    switch (kind) {
    case MarkupSegment::Subscript:
        return 0.35;
    case MarkupSegment::Superscript:
        return -0.25;
    case MarkupSegment::Symbol:
        return 0.5;
    default:
        return 0;
    }
}

/// The symbol with whose number the characters begin; the first when they begin with none.
PointSymbol symbolNamed(const QString& characters) {
    static const QRegularExpression leadingNumber(R"(^\s*[-+]?\d*\.?\d+)");
    const double number = parseNumber(leadingNumber.match(characters).captured(), u".").value_or(0);
    const bool known =
        number >= 0 && number < static_cast<int>(PointSymbol::None) && number == std::floor(number);
    return known ? static_cast<PointSymbol>(static_cast<int>(number)) : PointSymbol::None;
}

/// Draws the segments and returns the fault at which they end, if any.
std::optional<Error> setText(Drawing& drawing, QPointF anchor, const QString& text, TextAlignment alignment,
                             const TextStyle& style) {
    const QPointF along = polar(1, -alignment.AL * degree);
    const QPointF down(-along.y(), along.x());
    const QSizeF size = markupSize(text, style);
    QPointF position = anchor - along * size.width() * shareBefore(alignment.ARX) -
                       down * size.height() * shareBefore(alignment.ARY);

    const Markup markup = parseMarkup(text, style.dialect);
    for (const auto& [characters, kind] : markup.segments) {
        const bool isIndex = kind == MarkupSegment::Subscript || kind == MarkupSegment::Superscript;
        const Font font = isIndex ? indexFont(style.font) : style.font;
        const QPointF corner = position + down * drop(kind) * textHeight(font);
        const QPointF advance = along * textWidth(characters, font);
        if (kind == MarkupSegment::Symbol)
            PUNKTSYMBOL(drawing, corner + QPointF(0.5 * along.x(), 0), symbolNamed(characters), style.pen);
        else
            drawing.add(Drawing::Text{corner, characters, font, style.pen.colour, alignment.AL});
        if (kind == MarkupSegment::Overlined)
            drawing.line(corner, corner + advance, style.pen);
        position += advance;
    }
    return markup.fault;
}

} // namespace

QSizeF markupSize(const QString& text, const TextStyle& style) {
    return {textWidth(measuringText(text, style.dialect), style.font), textHeight(style.font)};
}

void drawMarkup(Drawing& drawing, QPointF anchor, const QString& text, TextAlignment alignment,
                const TextStyle& style) {
    if (const auto fault = setText(drawing, anchor, text, alignment, style))
        throw *fault;
}

QRectF markupBounds(QPointF anchor, const QString& text, TextAlignment alignment, const TextStyle& style) {
    const QSizeF size = markupSize(text, style) * std::cos(alignment.AL * degree);
    return {anchor - QPointF(size.width() * shareBefore(alignment.ARX),
                             size.height() * shareBefore(alignment.ARY)),
            size};
}

bool markupFits(const QRectF& window, QPointF anchor, const QString& text, TextAlignment alignment,
                const TextStyle& style) {
    const QRectF bounds = markupBounds(anchor, text, alignment, style);
    return bounds.left() > window.left() - 1 && bounds.right() < window.right() + 1 &&
           bounds.top() > window.top() - 1 && bounds.bottom() < window.bottom() + 1;
}

void paintMarkup(QPainter& painter, const QRectF& cell, const QString& text, const Font& font,
                 const QColor& colour) {
    Drawing drawing;
    setText(drawing, cell.center() / pixelsPerMillimetre, text, {TextX::Centre, TextY::Middle},
            {font, {.colour = colour}, MarkupDialect::GridHeader});
    paint(painter, drawing);
}

} // namespace ostralim
