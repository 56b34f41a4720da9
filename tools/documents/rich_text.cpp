#include "documents/rich_text.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <array>
#include <numeric>

namespace ostralim {
namespace {

// Lengths are in twips, font sizes in half points.
constexpr int textWidth = 9638;
constexpr int indentStep = 360;
constexpr std::array headingSizes{36, 28, 23};

/// Font 0 is for text and font 1 for code; the sheet is A4 with margins of 20 mm.
constexpr auto preamble = R"({\rtf1\ansi\deff0\uc1)"
                          R"({\fonttbl{\f0\fswiss Arial;}{\f1\fmodern Courier New;}})"
                          R"(\paperw11906\paperh16838\margl1134\margr1134\margt1134\margb1134)"
                          "\n";

QString control(const char* word, int number) {
    return '\\' + QString(word) + QString::number(number);
}

QString escaped(const QString& text) {
    QString rtf;
    for (const QChar character : text) {
        if (character == '\\' || character == '{' || character == '}')
            rtf += QString('\\') + character;
        else if (character == QChar::LineSeparator)
            rtf += "\\line ";
        else if (character.unicode() > 127)
            rtf += control("u", static_cast<short>(character.unicode())) + '?';
        else
            rtf += character;
    }
    return rtf;
}

QString run(const QTextFragment& fragment) {
    const QTextCharFormat format = fragment.charFormat();
    if (format.isImageFormat())
        return {};
    const std::pair<bool, const char*> styles[]{
        {format.fontWeight() > QFont::Normal, "\\b "},
        {format.fontItalic(), "\\i "},
        {format.fontFixedPitch(), "\\f1 "},
        {format.verticalAlignment() == QTextCharFormat::AlignSubScript, "\\sub "},
        {format.verticalAlignment() == QTextCharFormat::AlignSuperScript, "\\super "},
    };
    QString rtf = "{";
    for (const auto& [applies, word] : styles)
        if (applies)
            rtf += word;
    rtf += escaped(fragment.text()) + '}';
    if (format.anchorHref().startsWith("http"))
        return R"({\field{\*\fldinst HYPERLINK ")" + escaped(format.anchorHref()) + R"("}{\fldrslt)" + rtf +
               "}}";
    return rtf;
}

QString runs(const QTextBlock& block) {
    QString rtf;
    for (auto part = block.begin(); !part.atEnd(); ++part)
        rtf += run(part.fragment());
    return rtf;
}

bool isCode(const QTextBlock& block) {
    return block.isValid() && block.blockFormat().hasProperty(QTextFormat::BlockCodeLanguage);
}

/// The spacing, indent and font of a paragraph, and the mark of a list item.
QString opening(const QTextBlock& block) {
    if (const int level = block.blockFormat().headingLevel())
        return R"(\keepn\sb280\sa120\b)" + control("outlinelevel", level - 1) +
               control("fs", headingSizes[std::min<int>(level, headingSizes.size()) - 1]) + ' ';
    if (isCode(block))
        return control("li", indentStep) + (isCode(block.next()) ? "\\keepn" : "\\sa160") + "\\f1\\fs18 ";
    if (const QTextList* list = block.textList()) {
        const bool numbered = list->format().style() == QTextListFormat::ListDecimal;
        return control("li", list->format().indent() * indentStep) + control("fi", -indentStep) +
               "\\sa80\\fs21 " + (numbered ? list->itemText(block) : "\\bullet") + "\\tab ";
    }
    return "\\sa120\\fs21 ";
}

QString paragraph(const QTextBlock& block) {
    const bool blank = block.text().remove(QChar::ObjectReplacementCharacter).trimmed().isEmpty();
    return blank && !isCode(block) ? QString() : "\\pard\\plain" + opening(block) + runs(block) + "\\par\n";
}

QTextBlock cellText(const QTextTable& table, int row, int column) {
    return table.cellAt(row, column).firstCursorPosition().block();
}

/// The definition of a row's cells. A column is as wide as its longest text asks, within limits.
QString cellEdges(const QTextTable& table) {
    constexpr int narrowest = 12, widest = 50; // Characters.
    std::vector<int> widths(table.columns(), narrowest);
    for (int column = 0; column < table.columns(); ++column)
        for (int row = 0; row < table.rows(); ++row)
            widths[column] = std::clamp(cellText(table, row, column).length(), widths[column], widest);

    std::partial_sum(widths.begin(), widths.end(), widths.begin());
    QString rtf;
    for (const int edge : widths)
        rtf += R"(\clbrdrb\brdrs\brdrw5)" + control("cellx", textWidth * edge / widths.back());
    return rtf;
}

QString rows(const QTextTable& table) {
    const QString edges = cellEdges(table);
    QString rtf;
    for (int row = 0; row < table.rows(); ++row) {
        rtf += R"(\trowd\trkeep\trgaph60)" + edges;
        for (int column = 0; column < table.columns(); ++column)
            rtf += R"(\pard\plain\intbl\sb40\sa40\fs19 )" + runs(cellText(table, row, column)) + "\\cell";
        rtf += "\\row\n";
    }
    return rtf + "\\pard\\plain\\fs12\\par\n";
}

} // namespace

QByteArray richTextOf(const QString& markdown) {
    QTextDocument document;
    document.setMarkdown(markdown);
    QString rtf = preamble;
    for (auto part = document.rootFrame()->begin(); !part.atEnd(); ++part) {
        const auto* table = qobject_cast<QTextTable*>(part.currentFrame());
        rtf += table ? rows(*table) : paragraph(part.currentBlock());
    }
    return rtf.toLatin1() + "}\n";
}

} // namespace ostralim
