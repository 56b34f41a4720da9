#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>
#include <optional>
#include <variant>

namespace ostralim {

/// A value on its way to or from a table. The default is "no value", the database's Null.
using Value = std::variant<std::monostate, bool, std::int64_t, float, double, QString, QDate, QTime>;

inline bool isNull(const Value& value) {
    return std::holds_alternative<std::monostate>(value);
}

/// Converts a value. No value gives 0, false or the empty text; True is -1; texts follow the user's
/// locale. An integer is never rounded: a number that is not whole is a TypeMismatch, as a text is.
/// Throws TypeMismatch and Overflow.
template <class T>
T valueAs(const Value& value);

// clang-format off
template <> bool valueAs(const Value& value);
template <> std::int16_t valueAs(const Value& value);
template <> int valueAs(const Value& value);
template <> float valueAs(const Value& value);
template <> double valueAs(const Value& value);
template <> QString valueAs(const Value& value);
template <> QDate valueAs(const Value& value);
template <> QTime valueAs(const Value& value);
template <> inline Value valueAs(const Value& value) { return value; }
/// For columns in which "no value" is not the same as 0.
template <> std::optional<float> valueAs(const Value& value);
// clang-format on

} // namespace ostralim
