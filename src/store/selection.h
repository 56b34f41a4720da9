#pragma once

#include "platform/database.h"
#include "platform/error.h"
#include "platform/progress.h"
#include "store/column_type.h"

#include <QStringList>

namespace ostralim {

/// A column with a value: a criterion, or something to write.
struct Field {
    QString column;
    Value value;
};

/// The values of one row, in the order of the columns that were asked for.
using Row = std::span<const Value>;
using RowVisitor = std::function<void(Row row)>;
/// Fills in the values of row `index`; they start out as Null.
using RowSource = std::function<void(int index, std::span<Value> row)>;

/// A failure that lies with one column: it is missing, or cannot take the value.
struct ColumnError : Error {
    ColumnError(const Error& cause, Field culprit) : Error(cause), field(std::move(culprit)) {}

    Field field;
};

/// Some rows of a table, in an order. It throws and shows nothing; clsDATEN adds the boxes.
struct Selection {
    Database& database;
    Progress& progress;
    QString table;
    /// Equalities. Texts are compared as labels: case is ignored. A Null matches only a Null.
    std::vector<Field> criteria;
    QStringList order; ///< Ascending; rows that tie stay in the order of their creation.

    /// The types of these columns; a ColumnError for a column that the table lacks.
    std::vector<ColumnType> types(const QStringList& columns) const;

    /// Visits the rows in order, at most `limit` of them when that is not negative.
    void read(const QStringList& columns, const RowVisitor& visit, int limit = -1) const;

    /// Makes the selection hold exactly `count` rows with these columns set: existing rows are reused
    /// in order, missing ones appended with the values of the criteria, surplus ones deleted. The rows
    /// before a failure stay stored, unless the caller's transaction is rolled back.
    void write(const QStringList& columns, int count, const RowSource& source) const;
    /// The same for exactly one row.
    void write(const std::vector<Field>& fields) const;

    void remove() const;

    /// How many rows there are, and the lowest and highest value of a column among them.
    /// A Null sorts lowest; without rows both values are Null.
    struct Extent {
        int count = 0;
        Value lowest, highest;
    };
    Extent extent(const QString& column) const;
};

} // namespace ostralim
