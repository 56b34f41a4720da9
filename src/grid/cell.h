#pragma once

#include "grid/grid_column.h"
#include "platform/value.h"

namespace ostralim {

/// The content of one cell. Numbers, dates and times are held as such, and become text only when
/// they are shown.
struct Cell {
    Value value;
    /// The column's format has been applied: the value is exactly what the cell shows.
    bool formatted = false;

    /// Reads a text as what the column is for, and rounds a number to the column's pattern.
    /// Anything that does not fit the column stays as it is.
    void format(const GridColumn& column);
    QString text(const GridColumn& column) const;
};

/// A cell's value as a number, a date or a time; nothing when it is none. Texts follow the locale.
std::optional<double> asNumber(const Value& value);
std::optional<QDate> asDate(const Value& value);
std::optional<QTime> asTime(const Value& value);

/// The seconds from one date and time to another. With dates alone it is whole days instead, with
/// times alone the seconds between them, and otherwise 0.
float ZEITDIFFERENZ(const Value& date1, const Value& time1, const Value& date2, const Value& time2);

} // namespace ostralim
