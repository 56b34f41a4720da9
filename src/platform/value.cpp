#include "platform/value.h"

#include "platform/dates.h"
#include "platform/error.h"
#include "platform/numbers.h"

#include <cmath>

namespace ostralim {
namespace {

template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

template <class T>
T parsed(const std::optional<T>& result, const QString& text) {
    if (!result)
        throw Error::about(ErrorNumber::TypeMismatch, text);
    return *result;
}

template <class T>
T dateOrTime(const Value& value, std::optional<T> (*parse)(QStringView), T none) {
    if (const T* same = std::get_if<T>(&value))
        return *same;
    const auto text = valueAs<QString>(value);
    return isNull(value) ? none : parsed(parse(text), text);
}

/// A number that is whole. Rounding 2.5 to 2 would let a stored key or position name another row.
double whole(const Value& value) {
    const double number = valueAs<double>(value);
    if (std::isfinite(number) && std::nearbyint(number) != number)
        throw Error::about(ErrorNumber::TypeMismatch, valueAs<QString>(value));
    return number;
}

} // namespace

template <>
double valueAs(const Value& value) {
    return std::visit(Overloaded{
                          [](std::monostate) { return 0.0; },
                          [](bool flag) { return flag ? -1.0 : 0.0; },
                          [](const QString& text) { return parsed(parseNumber(text), text); },
                          [](QDate) -> double { throw Error(ErrorNumber::TypeMismatch); },
                          [](QTime) -> double { throw Error(ErrorNumber::TypeMismatch); },
                          [](auto number) { return static_cast<double>(number); },
                      },
                      value);
}

template <>
bool valueAs(const Value& value) {
    return valueAs<double>(value) != 0;
}

template <>
std::int16_t valueAs(const Value& value) {
    return static_cast<std::int16_t>(toShort(whole(value)));
}

template <>
int valueAs(const Value& value) {
    return toInteger(whole(value));
}

template <>
float valueAs(const Value& value) {
    return toSingle(valueAs<double>(value));
}

template <>
std::optional<float> valueAs(const Value& value) {
    return isNull(value) ? std::nullopt : std::optional(valueAs<float>(value));
}

template <>
QString valueAs(const Value& value) {
    return std::visit(Overloaded{
                          [](std::monostate) { return QString(); },
                          [](bool flag) { return QString(flag ? "-1" : "0"); },
                          [](std::int64_t number) { return QString::number(number); },
                          [](const QString& text) { return text; },
                          [](QDate date) { return formatDate(date); },
                          [](QTime time) { return formatTime(time); },
                          [](auto number) { return formatNumber(number); },
                      },
                      value);
}

template <>
QDate valueAs(const Value& value) {
    return dateOrTime(value, parseDate, QDate(1899, 12, 30));
}

template <>
QTime valueAs(const Value& value) {
    return dateOrTime(value, parseTime, QTime(0, 0));
}

} // namespace ostralim
