#include "grid/cell.h"

#include "platform/dates.h"
#include "platform/numbers.h"

#include <cmath>

namespace ostralim {
namespace {

constexpr int secondsPerDay = 86400;
/// The largest number of the 15 digits of a double that a float holds.
constexpr double largestSingleIn15Digits = 3.40282346638528e38;

template <class T>
std::optional<T> heldOrParsed(const Value& value, std::optional<T> (*parse)(QStringView)) {
    if (const auto* text = std::get_if<QString>(&value))
        return parse(*text);
    const T* held = std::get_if<T>(&value);
    return held ? std::optional(*held) : std::nullopt;
}

QString patterned(double number, const GridColumn& column) {
    return column.holdsSetUp ? formatSetting(number, column.ELFORMAT) : formatNumber(number, column.ELFORMAT);
}

/// The number that the column's pattern shows.
template <class Number>
double rounded(Number number, const GridColumn& column) {
    // The way through the text is slow. It is needed only where the digits decide: near a tie, near
    // zero in a set-up column, and beyond the seven digits of a float.
    const qsizetype separator = column.ELFORMAT.indexOf('.');
    double scale = 1;
    for (qsizetype i = separator + 1; separator >= 0 && i < column.ELFORMAT.size(); ++i)
        scale *= 10;
    const double scaled = number * scale;
    const double nearest = std::nearbyint(scaled);
    if (!column.holdsSetUp && std::abs(scaled) < 1e7 && std::abs(scaled - nearest) < 0.44)
        return nearest == 0 ? 0 : nearest / scale;
    const double digits = parseNumber(formatNumber(number)).value_or(number);
    const double shown = parseNumber(patterned(digits, column)).value_or(number);
    // The digits of the largest floats round up beyond their range, where no reading can be stored.
    return fitsSingle(number) && !fitsSingle(shown) ? std::copysign(largestSingleIn15Digits, number) : shown;
}

} // namespace

void Cell::format(const GridColumn& column) {
    if (formatted || isNull(value))
        return;
    formatted = true;
    if (column.ELSTYP == ColumnKind::Date) {
        if (const auto date = asDate(value))
            value = *date;
    } else if (column.ELSTYP == ColumnKind::Time) {
        if (const auto time = asTime(value))
            value = *time;
    } else if (!column.ELFORMAT.isEmpty()) {
        if (const auto* single = std::get_if<float>(&value))
            value = rounded(*single, column);
        else if (const auto number = asNumber(value))
            value = rounded(*number, column);
    }
}

QString Cell::text(const GridColumn& column) const {
    const auto* number = std::get_if<double>(&value);
    return formatted && number ? patterned(*number, column) : valueAs<QString>(value);
}

std::optional<double> asNumber(const Value& value) {
    return std::visit(
        []<class T>(const T& held) -> std::optional<double> {
            if constexpr (std::is_same_v<T, QString>)
                return parseNumber(held);
            else if constexpr (std::is_arithmetic_v<T>)
                return static_cast<double>(held);
            else
                return std::nullopt;
        },
        value);
}

std::optional<QDate> asDate(const Value& value) {
    return heldOrParsed(value, parseDate);
}

std::optional<QTime> asTime(const Value& value) {
    return heldOrParsed(value, parseTime);
}

float ZEITDIFFERENZ(const Value& date1, const Value& time1, const Value& date2, const Value& time2) {
    const auto firstDay = asDate(date1), lastDay = asDate(date2);
    const auto start = asTime(time1), end = asTime(time2);
    const qint64 days = firstDay && lastDay ? firstDay->daysTo(*lastDay) : 0;
    return static_cast<float>(start && end ? days * secondsPerDay + start->secsTo(*end) : days);
}

} // namespace ostralim
