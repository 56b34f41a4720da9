#include "plot/markup.h"

#include "platform/code_page.h"
#include "platform/numbers.h"

#include <QRegularExpression>

#include <variant>

namespace ostralim {
namespace {

/// The letters that the Symbol font has in the places of the Latin ones.
QString greek(QString characters) {
    constexpr QStringView capitals = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
    constexpr QStringView smallLetters = u"αβχδεφγηιφκλμνοπθρστυϖωξψζ";
    for (QChar& letter : characters) {
        if (letter >= 'A' && letter <= 'Z')
            letter = capitals[letter.unicode() - 'A'];
        else if (letter >= 'a' && letter <= 'z')
            letter = smallLetters[letter.unicode() - 'a'];
    }
    return characters;
}

/// "1,5E-03" as 1,5*10 with the superscript -03; any other text as it is.
QString withPowerOfTen(const QString& text) {
    const qsizetype e = text.indexOf('E', 0, Qt::CaseInsensitive);
    if (e < 0 || !parseNumber(text))
        return text;
    const QString exponent = text.mid(e + 1);
    return text.left(e) + QString("*10{h,%1}").arg(exponent.size()) + exponent;
}

struct Code {
    QString name;
    int count = 0;
    qsizetype end = 0; ///< The position after its closing brace.
};

/// The code that opens at a brace, or what is wrong with it.
std::variant<Code, Error> readCode(const QString& text, qsizetype open) {
    const qsizetype comma = text.indexOf(',', open);
    const qsizetype close = text.indexOf('}', open);
    if (comma < 0)
        return Error(ErrorNumber::None);
    if (close < comma)
        return Error(ErrorNumber::InvalidArgument);

    bool isNumber = false;
    const Code code{.name = text.mid(open + 1, comma - open - 1),
                    .count = text.mid(comma + 1, close - comma - 1).toInt(&isNumber),
                    .end = close + 1};
    if (!isNumber)
        return Error(ErrorNumber::TypeMismatch);
    if (code.count < 0 || (code.name == "c" && code.count > 255))
        return Error(ErrorNumber::InvalidArgument);
    return code;
}

/// Whether a code in what a user has typed was meant as one: "{1,5}" is a number in braces.
bool isTypedCode(const Code* code) {
    return code && QStringList{"g", "t", "h", "gt", "gh", "c", "s"}.contains(code->name);
}

MarkupSegment segmentOf(const QString& name, const QString& characters, MarkupDialect dialect) {
    const QString shown = name == "g" || name == "gt" || name == "gh" ? greek(characters) : characters;
    if (name == "t" || name == "gt")
        return {shown, MarkupSegment::Subscript};
    if (name == "h" || name == "gh")
        return {shown, MarkupSegment::Superscript};
    if (name == "q" && dialect == MarkupDialect::Table)
        return {shown, MarkupSegment::Overlined};
    if (name == "s" && (dialect == MarkupDialect::Diagram || dialect == MarkupDialect::Axonometric))
        return {shown, MarkupSegment::Symbol};
    return {shown};
}

} // namespace

Markup parseMarkup(const QString& written, MarkupDialect dialect) {
    const QString text = dialect == MarkupDialect::Diagram ? withPowerOfTen(written) : written;
    Markup markup;
    const auto add = [&](MarkupSegment segment) {
        if (!segment.characters.isEmpty())
            markup.segments.push_back(std::move(segment));
    };

    qsizetype done = 0;
    for (qsizetype open = text.indexOf('{'); open >= 0; open = text.indexOf('{', std::max(open + 1, done))) {
        const auto read = readCode(text, open);
        const Code* code = std::get_if<Code>(&read);
        if (dialect == MarkupDialect::PageFrame && !isTypedCode(code))
            continue;
        add({text.mid(done, open - done)});
        if (!code) {
            const bool mayEnd = dialect == MarkupDialect::Diagram || dialect == MarkupDialect::Table;
            if (const Error& fault = std::get<Error>(read); fault.number() != ErrorNumber::None || !mayEnd)
                markup.fault = fault;
            return markup;
        }
        done = code->end;
        if (code->name == "c") {
            add({windowsCharacter(code->count)});
        } else {
            add(segmentOf(code->name, text.mid(done, code->count), dialect));
            done += code->count;
        }
    }
    add({text.mid(done)});
    return markup;
}

QString plainText(const QString& text, MarkupDialect dialect) {
    QString plain;
    for (const MarkupSegment& segment : parseMarkup(text, dialect).segments)
        plain += segment.characters;
    return plain;
}

QString measuringText(const QString& text, MarkupDialect dialect) {
    static const QRegularExpression code(R"(\{[^}]*\})");
    return dialect == MarkupDialect::PageFrame ? plainText(text, dialect) : QString(text).remove(code);
}

} // namespace ostralim
