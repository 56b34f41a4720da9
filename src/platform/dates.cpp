#include "platform/dates.h"

#include "platform/numbers.h"

#include <QVarLengthArray>

namespace ostralim {
namespace {

struct Field {
    int value = 0;
    int digits = 0;
};
using Fields = QVarLengthArray<Field, 4>;

/// The groups of one to four digits between separators; none when the text is anything else.
Fields fields(QStringView text, QStringView separators) {
    Fields found{Field{}};
    for (const QChar character : text.trimmed()) {
        Field& last = found.back();
        if (character >= '0' && character <= '9' && last.digits < 4)
            last = {last.value * 10 + character.digitValue(), last.digits + 1};
        else if (last.digits > 0 && separators.contains(character))
            found.append(Field{});
        else
            return {};
    }
    return found.back().digits > 0 ? found : Fields();
}

/// Three numbers of two digits each, the one at `wide` of four. QDate::toString is many times slower.
QString joined(std::initializer_list<int> numbers, QChar separator, int wide = -1) {
    QString text;
    text.reserve(10);
    for (int position = 0; const int number : numbers) {
        if (position > 0)
            text += separator;
        for (int unit = position++ == wide ? 1000 : 10; unit > 0; unit /= 10)
            text += QChar('0' + number / unit % 10);
    }
    return text;
}

} // namespace

int fullYear(int twoDigits) {
    return twoDigits + (twoDigits < 30 ? 2000 : 1900);
}

std::optional<QDate> parseDate(QStringView text) {
    Fields parts = fields(text, u"./-");
    if (parts.size() != 3)
        return std::nullopt;
    if (parts[0].digits == 4)
        std::swap(parts[0], parts[2]);
    const Field year = parts[2];
    const QDate date(year.digits <= 2 ? fullYear(year.value) : year.value, parts[1].value, parts[0].value);
    return date.isValid() && year.digits != 3 ? std::optional(date) : std::nullopt;
}

std::optional<QTime> parseTime(QStringView text) {
    const Fields parts = fields(text, u":");
    if (parts.size() != 2 && parts.size() != 3)
        return std::nullopt;
    const QTime time(parts[0].value, parts[1].value, parts.size() == 3 ? parts[2].value : 0);
    return time.isValid() ? std::optional(time) : std::nullopt;
}

QString formatDate(QDate date) {
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    const QChar separator = DEZIMALPUNKT() == u"." ? '/' : '.';
    return joined({day, month, year}, separator, fullYear(year % 100) == year ? -1 : 2);
}

QString formatTime(QTime time) {
    return joined({time.hour(), time.minute(), time.second()}, ':');
}

QString storedDate(QDate date) {
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    return joined({year, month, day}, '-', 0);
}

} // namespace ostralim
