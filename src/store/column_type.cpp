#include "store/column_type.h"

#include "platform/dates.h"
#include "platform/error.h"
#include "platform/numbers.h"

#include <cmath>
#include <limits>

namespace ostralim {

ColumnType::ColumnType(const QString& declared) {
    for (const auto& [name, kind] : {std::pair{u"INTEGER", Kind::Long},
                                     {u"SMALLINT", Kind::Short},
                                     {u"REAL", Kind::Single},
                                     {u"BOOLEAN", Kind::Boolean},
                                     {u"DATE", Kind::Date},
                                     {u"TIME", Kind::Time}})
        if (declared == QStringView(name))
            kind_ = kind;
    if (declared.startsWith(u"VARCHAR("))
        maximumLength_ = declared.section('(', 1).chopped(1).toInt();
}

Value ColumnType::forWriting(const Value& value) const {
    const auto* given = std::get_if<QString>(&value);
    if (isNull(value) || (given && given->isEmpty()))
        return kind_ == Kind::Boolean ? Value(false) : Value();

    // A number typed or computed for a whole column is rounded on its way in, as the field would;
    // only what is read back never is.
    switch (kind_) {
    case Kind::Long:
        return toInteger(valueAs<double>(value));
    case Kind::Short:
        return toShort(valueAs<double>(value));
    case Kind::Single:
        return valueAs<float>(value);
    case Kind::Boolean:
        return valueAs<bool>(value);
    case Kind::Date:
        return valueAs<QDate>(value);
    case Kind::Time:
        return valueAs<QTime>(value);
    case Kind::Text:
        break;
    }
    auto text = valueAs<QString>(value);
    if (maximumLength_ > 0 && text.size() > maximumLength_)
        throw Error::about(ErrorNumber::Overflow, text);
    return text;
}

Value ColumnType::afterReading(Value stored) const {
    if (const auto* number = std::get_if<double>(&stored)) {
        if (std::abs(*number) <= std::numeric_limits<float>::max())
            return static_cast<float>(*number);
    } else if (const auto* whole = std::get_if<std::int64_t>(&stored)) {
        if (kind_ == Kind::Boolean)
            return *whole != 0;
    } else if (const auto* text = std::get_if<QString>(&stored)) {
        if (const auto date = kind_ == Kind::Date ? parseDate(*text) : std::nullopt)
            return *date;
        if (const auto time = kind_ == Kind::Time ? parseTime(*text) : std::nullopt)
            return *time;
    }
    return stored;
}

void ColumnType::requireWhole(const Value& read) const {
    if (kind_ == Kind::Long)
        valueAs<int>(read);
    else if (kind_ == Kind::Short)
        valueAs<std::int16_t>(read);
}

bool ColumnType::holds(const Value& read) const {
    if (isNull(read) || kind_ == Kind::Text)
        return true;
    if (std::holds_alternative<QString>(read))
        return false;
    try {
        requireWhole(read);
    } catch (const Error&) {
        return false;
    }
    switch (kind_) {
    case Kind::Single:
        return !std::holds_alternative<double>(read); // Beyond a float.
    case Kind::Date:
        return std::holds_alternative<QDate>(read);
    case Kind::Time:
        return std::holds_alternative<QTime>(read);
    default:
        return true;
    }
}

void ColumnType::requireStorable(const Value& stored) const {
    const Value value = afterReading(stored);
    // Writing turns texts into numbers by the user's locale and rounds a number for a whole column;
    // stored data must need neither.
    if (const auto* text = std::get_if<QString>(&value); text && kind_ != Kind::Text)
        throw Error::about(ErrorNumber::TypeMismatch, *text);
    requireWhole(value);
    forWriting(value);
}

std::int64_t ColumnType::highestKey() const {
    return kind_ == Kind::Short ? std::numeric_limits<std::int16_t>::max()
                                : std::numeric_limits<std::int32_t>::max();
}

} // namespace ostralim
