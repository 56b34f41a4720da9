#include "store/selection.h"

#include "store/schema.h"

#include <algorithm>
#include <utility>

namespace ostralim {
namespace {

constexpr int rowsBetweenRepaints = 256;

bool isText(const Value& value) {
    return std::holds_alternative<QString>(value);
}

QString listed(const QStringList& columns, const QString& suffix = {}) {
    QStringList parts;
    for (const QString& column : columns)
        parts << quoted(column) + suffix;
    return parts.join(", ");
}

/// The " FROM … WHERE …" of a selection and its parameters.
struct Clause {
    QString sql;
    std::vector<Value> parameters;

    explicit Clause(const Selection& selection) : sql(" FROM " + quoted(selection.table)) {
        const char* joint = " WHERE ";
        for (const auto& [column, value] : selection.criteria) {
            sql += std::exchange(joint, " AND ") + quoted(column);
            // "= NULL" would match no row.
            if (isNull(value)) {
                sql += " IS NULL";
                continue;
            }
            sql += " = ?";
            if (isText(value))
                sql += " COLLATE LABEL";
            parameters.push_back(value);
        }
    }
};

QString orderOf(const Selection& selection) {
    return " ORDER BY " + listed(selection.order) + (selection.order.isEmpty() ? "rowid" : ", rowid");
}

std::vector<std::int64_t> rowIdsOf(const Selection& selection) {
    const Clause clause(selection);
    Statement query(selection.database, "SELECT rowid" + clause.sql + orderOf(selection));
    query.bind(clause.parameters);
    std::vector<std::int64_t> ids;
    while (query.next())
        ids.push_back(std::get<std::int64_t>(query[0]));
    return ids;
}

void convertForWriting(std::span<Value> row, const std::vector<ColumnType>& types,
                       const QStringList& columns) {
    for (int i = 0; i < std::ssize(row); ++i) {
        try {
            row[i] = types[i].forWriting(row[i]);
        } catch (const Error& refusal) {
            throw ColumnError(refusal, {columns[i], row[i]});
        }
    }
}

void writeRows(const Selection& selection, const QStringList& columns, int count, const RowSource& source) {
    const std::vector<ColumnType> types = selection.types(columns);
    const std::vector<std::int64_t> existing = rowIdsOf(selection);

    // A new row gets the criteria as well. An existing one has them, but may spell a text differently.
    QStringList inserted = columns, updated = columns;
    std::vector<Value> insertValues(columns.size()), updateValues(columns.size());
    for (const auto& [column, value] : selection.criteria) {
        if (columns.contains(column) || value == Value(QString()))
            continue;
        inserted << column;
        insertValues.push_back(value);
        if (isText(value)) {
            updated << column;
            updateValues.push_back(value);
        }
    }
    updateValues.emplace_back(); // The rowid.

    Database& database = selection.database;
    const QString table = quoted(selection.table);
    const QString marks = QStringList(inserted.size(), "?").join(", ");
    Statement insert(database, "INSERT INTO " + table + " (" + listed(inserted) + ") VALUES (" + marks + ')');
    Statement update(database, "UPDATE " + table + " SET " + listed(updated, " = ?") + " WHERE rowid = ?");

    for (int index = 0; index < count; ++index) {
        const bool reused = index < std::ssize(existing);
        std::vector<Value>& values = reused ? updateValues : insertValues;
        const std::span<Value> row(values.data(), columns.size());
        std::ranges::fill(row, Value());
        source(index, row);
        convertForWriting(row, types, columns);
        if (reused)
            values.back() = existing[index];
        (reused ? update : insert).run(values);
        if (index % rowsBetweenRepaints == 0)
            selection.progress.keepAlive();
    }

    Statement surplus(database, "DELETE FROM " + table + " WHERE rowid = ?");
    for (int index = count; index < std::ssize(existing); ++index)
        surplus.run(std::array{Value(existing[index])});
}

} // namespace

std::vector<ColumnType> Selection::types(const QStringList& columns) const {
    const auto& declared = database.columns(table);
    std::vector<ColumnType> found;
    for (const QString& column : columns) {
        const auto match = std::ranges::find(declared, column, &Database::Column::name);
        if (match == declared.end())
            throw ColumnError(Error::about(ErrorNumber::Database, "no such column: " + table + '.' + column),
                              {column, {}});
        found.emplace_back(match->type);
    }
    return found;
}

void Selection::read(const QStringList& columns, const RowVisitor& visit, int limit) const {
    const std::vector<ColumnType> converters = types(columns);
    const Clause clause(*this);
    Statement query(database, "SELECT " + listed(columns) + clause.sql + orderOf(*this));
    query.bind(clause.parameters);

    std::vector<Value> row(columns.size());
    for (int index = 0; index != limit && query.next(); ++index) {
        for (int i = 0; i < std::ssize(row); ++i)
            row[i] = converters[i].afterReading(query[i]);
        visit(row);
    }
}

void Selection::write(const QStringList& columns, int count, const RowSource& source) const {
    if (count > rowLimit)
        throw Error(ErrorNumber::Overflow);
    Transaction transaction(database);
    try {
        writeRows(*this, columns, count, source);
    } catch (const ColumnError&) {
        transaction.commit();
        throw;
    }
    transaction.commit();
}

void Selection::write(const std::vector<Field>& fields) const {
    QStringList columns;
    std::ranges::transform(fields, std::back_inserter(columns), &Field::column);
    write(columns, 1,
          [&](int, std::span<Value> row) { std::ranges::transform(fields, row.begin(), &Field::value); });
}

void Selection::remove() const {
    const Clause clause(*this);
    Statement(database, "DELETE" + clause.sql).run(clause.parameters);
}

Selection::Extent Selection::extent(const QString& column) const {
    const ColumnType type = types({column}).front();
    const Clause clause(*this);
    Statement query(
        database,
        QString("SELECT count(*), iif(count(%1) = count(*), min(%1), NULL), max(%1)").arg(quoted(column)) +
            clause.sql);
    query.bind(clause.parameters);
    query.next();
    return {query.get<int>(0), type.afterReading(query[1]), type.afterReading(query[2])};
}

} // namespace ostralim
