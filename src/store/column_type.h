#pragma once

#include "platform/value.h"

namespace ostralim {

/// The conversions of one column. SQLite would store any value anywhere ("2,65" as text in a REAL
/// column), so the declared type is enforced here.
class ColumnType {
public:
    explicit ColumnType(const QString& declared);

    /// The value as it is stored: the empty text becomes Null, other texts are read by the user's
    /// locale. Throws when the column cannot take it.
    Value forWriting(const Value& value) const;
    /// A stored value as the program uses it: a float, a Boolean, a date or a time. What does not
    /// fit the type is left as it is, and fails when someone asks for it as a number.
    Value afterReading(Value stored) const;
    /// Whether a value as afterReading gives it is one of the column's type, so that asking for it as
    /// such cannot fail: a text or a number beyond a float in a number column, or 2.5 in an INTEGER
    /// one, is not. Null is.
    bool holds(const Value& read) const;
    /// Throws, as forWriting does, unless a stored value is one that the column could have stored.
    /// A text that does not read as the column's type is refused in every locale, and so is a number
    /// that is not whole in a whole column, which writing would round.
    void requireStorable(const Value& stored) const;
    /// The highest key that the column can hold: an Integer's in a SMALLINT column, a Long's in any other.
    std::int64_t highestKey() const;

private:
    enum class Kind { Long, Short, Single, Boolean, Date, Time, Text };

    /// Throws unless a number for a whole column is whole and within its range; never rounds.
    void requireWhole(const Value& read) const;

    Kind kind_ = Kind::Text;
    int maximumLength_ = 0; ///< Of a text; 0 for any length.
};

} // namespace ostralim
