#pragma once

#include "platform/error.h"

#include <QString>

#include <optional>
#include <vector>

/// Mark-up text: plain characters mixed with codes "{name,n}", each of which applies to the n characters
/// after it. "{g,1}s{t,3}max" is a sigma with the subscript "max".
///
///     g  Greek (by the letters of the Symbol font)    c  the character with the Windows-1252 code n
///     t  subscript, gt in Greek                       s  the point symbol whose number follows
///     h  superscript, gh in Greek                     q  overlined
///
/// This file reads it; plot/text.h draws it.
namespace ostralim {

/// Where a text stands decides which codes it knows, and what becomes of a malformed one.
enum class MarkupDialect {
    Diagram,     ///< Knows s, and writes "2E5" as a power of ten. A "{" without a comma ends the text.
    Axonometric, ///< Knows s.
    Table,       ///< Knows q. A "{" without a comma ends the text.
    GridHeader,
    PageFrame, ///< Shows what users have typed: a malformed code is plain text.
};

/// Characters that are set alike.
struct MarkupSegment {
    enum Kind { Plain, Subscript, Superscript, Overlined, Symbol };

    QString characters; ///< As they are shown: Greek letters are Greek.
    Kind kind = Plain;
};

struct Markup {
    std::vector<MarkupSegment> segments;
    std::optional<Error> fault; ///< Set when the segments end at a malformed code that is to be reported.
};

Markup parseMarkup(const QString& text, MarkupDialect dialect);

/// The text as it reads, in one font: "σmax". For tool tips and window texts.
QString plainText(const QString& text, MarkupDialect dialect = MarkupDialect::PageFrame);

/// The text with its codes left out, by whose width it is aligned.
QString measuringText(const QString& text, MarkupDialect dialect);

} // namespace ostralim
