#include "store/data_access.h"

#include "platform/files.h"
#include "store/datasets.h"
#include "store/schema.h"

#include <algorithm>

namespace ostralim {
namespace {

constexpr auto dataError = "Datenfehler";

template <class T>
QStringList columnsOf(const std::vector<T>& parts) {
    QStringList columns;
    for (const T& part : parts)
        columns << part.column;
    return columns;
}

/// The column that a failure lies with, or else the first.
QString culprit(const Error& failure, const QStringList& columns) {
    const auto* ofColumn = dynamic_cast<const ColumnError*>(&failure);
    return ofColumn ? ofColumn->field.column : columns.value(0);
}

/// The column of a row that a visitor could not take: the first whose value is not of its type (a
/// text, a number beyond single precision, 2.5 in a whole column); else the first.
QString unreadable(Row row, const QStringList& columns, const std::vector<ColumnType>& types) {
    for (std::size_t i = 0; i < row.size(); ++i)
        if (!types.at(i).holds(row[i]))
            return columns.value(static_cast<qsizetype>(i));
    return columns.value(0);
}

/// A value for a message, even one that is no finite number.
QString shown(const Value& value) {
    try {
        return valueAs<QString>(value);
    } catch (const Error&) {
        return "?";
    }
}

bool isContainment(const clsDATEN::Criterion& criterion) {
    return std::holds_alternative<QString>(criterion.value) && criterion.comparison == "LIKE";
}

QString comparisonOf(const clsDATEN::Criterion& criterion) {
    const QString column = quoted(criterion.column);
    if (isContainment(criterion))
        return column + R"( LIKE '%' || ? || '%' ESCAPE '\')";
    if (std::holds_alternative<QString>(criterion.value))
        return column + " = ? COLLATE LABEL";
    const QStringList known{"<", ">", "<=", ">=", "<>"};
    return column + (known.contains(criterion.comparison) ? criterion.comparison : "=") + '?';
}

/// The value as the comparison takes it: a text that is to be contained matches "%" and "_" as such.
Value parameterOf(const clsDATEN::Criterion& criterion) {
    if (!isContainment(criterion))
        return criterion.value;
    QString text = std::get<QString>(criterion.value);
    return text.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
}

} // namespace

clsDATEN::clsDATEN(const Project& project, QString table, int id)
    : ETABELLE(std::move(table)), ESPIDW(id), project_(&project), database_(&project.cnnX) {}

clsDATEN::clsDATEN(const Project& project, QString table) : clsDATEN(project, std::move(table), 0) {
    guard(dataError).step([&] { ESPIDW = firstActiveDatasetId(*database_); });
}

void clsDATEN::EBOV(bool presets) {
    database_ = presets ? &project_->cnnX_V : &project_->cnnX;
}

bool clsDATEN::EINFMDB(const QString& name) {
    familyName_ = name;
    const QString path = findFile(project_->DATENBANKPFAD, name + ".mdb");
    return !path.isEmpty() && guard("Datenzugriff - Datenbank " + name).step([&] {
        familyDatabase_ = std::make_shared<Database>(path);
        database_ = familyDatabase_.get();
    });
}

Selection clsDATEN::DT(const Keys& keys) const {
    Selection selection{*database_, project_->progress, ETABELLE};
    if (!ESPID.isEmpty())
        selection.criteria.push_back({ESPID, ESPIDW});
    for (const Key& key : keys) {
        if (key.value)
            selection.criteria.push_back({key.column, *key.value});
        else
            selection.order << key.column;
    }
    for (const Field& fixed : {Field{ESPK1, ESPK1W}, Field{ESPK2, ESPK2W}, Field{ESPK3, ESPK3W}})
        if (!fixed.column.isEmpty())
            selection.criteria.push_back(fixed);
    return selection;
}

bool clsDATEN::readRow(const std::vector<Target>& targets, const Keys& keys) const {
    const QStringList columns = columnsOf(targets);
    std::vector<Value> values(targets.size());
    try {
        const auto keep = [&](Row row) { values.assign(row.begin(), row.end()); };
        DT(keys).read(columns, keep, 1);
    } catch (const Error& failure) {
        showDataError(QString("Wert  kann nicht aus der Spalte %1 der Tabelle %2 eingelesen werden!")
                          .arg(culprit(failure, columns), ETABELLE),
                      failure);
        return false;
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        try {
            targets[i].assign(values[i]);
        } catch (const Error& failure) {
            throw inColumn(ETABELLE, targets[i].column, failure);
        }
    }
    return true;
}

bool clsDATEN::writeRow(const std::vector<Field>& fields, const Keys& keys) const {
    const QStringList columns = columnsOf(fields);
    try {
        requireIdColumn();
        DT(keys).write(fields);
        return true;
    } catch (const Error& failure) {
        const QString column = culprit(failure, columns);
        showDataError(QString("Wert %1 kann nicht in die Spalte %2 der Tabelle %3 gespeichert werden!")
                          .arg(shown(fields.at(columns.indexOf(column)).value), column, ETABELLE),
                      failure);
        return false;
    }
}

bool clsDATEN::readRows(const QStringList& columns, const RowVisitor& visit, const Keys& keys,
                        int limit) const {
    std::optional<Error> firstFailure;
    QString column = columns.value(0);
    try {
        const Selection selection = DT(keys);
        const std::vector<ColumnType> types = selection.types(columns);
        int count = 0;
        selection.read(
            columns,
            [&](Row row) {
                if (++count > rowLimit)
                    throw Error(ErrorNumber::Overflow);
                try {
                    visit(row);
                } catch (const Error& failure) {
                    if (!firstFailure) {
                        firstFailure = failure;
                        column = unreadable(row, columns, types);
                    }
                }
            },
            limit);
    } catch (const Error& failure) {
        firstFailure = failure;
        column = culprit(failure, columns);
    }
    if (firstFailure)
        guard(dataError,
              QString("Werte der Spalte %1 der Tabelle %2 können nicht aus der Spalte %1 eingelesen werden!")
                  .arg(column, ETABELLE))
            .report(*firstFailure);
    return !firstFailure;
}

bool clsDATEN::writeRows(const QStringList& columns, int count, const RowSource& source,
                         const Keys& keys) const {
    try {
        requireIdColumn();
        if (count < 0)
            throw Error(ErrorNumber::Index);
        DT(keys).write(columns, count, source);
        return true;
    } catch (const Error& failure) {
        showDataError(QString("Werte können nicht in Spalte %1 der Tabelle %2 gespeichert werden!")
                          .arg(culprit(failure, columns), ETABELLE),
                      failure);
        return false;
    }
}

bool clsDATEN::DTVCOL(Column SPV, std::vector<Value>& list, const Keys& keys) const {
    std::optional<std::vector<Value>> found;
    try {
        DT(keys).read({SPV}, [&](Row row) {
            if (!found)
                found.emplace();
            if (!isNull(row[0]))
                found->push_back(row[0]);
        });
    } catch (const Error&) {
        return false;
    }
    list = found.value_or(list);
    return true;
}

template <class T>
std::optional<clsDATEN::Span<T>> clsDATEN::spanOf(const Keys& keys, const QString& title) const {
    std::optional<Span<T>> span;
    guard(title).step([&] {
        const QString column = keys.at(keys.size() - 1).column;
        const auto [count, lowest, highest] = DT(keys).extent(column);
        if (count > 0 && isNull(lowest) && !std::is_same_v<T, Value>)
            throw Error(ErrorNumber::Null);
        if (count > rowLimit && !std::is_same_v<T, int>)
            throw Error(ErrorNumber::Overflow);
        const auto bound = [&](const Value& stored) {
            try {
                return valueAs<T>(stored);
            } catch (const Error& failure) {
                throw inColumn(ETABELLE, column, failure);
            }
        };
        span = count == 0 ? Span<T>() : Span<T>{bound(lowest), bound(highest), count};
    });
    return span;
}

std::optional<clsDATEN::Span<std::int16_t>> clsDATEN::INDEX(const Keys& keys) const {
    return spanOf<std::int16_t>(keys, "Index");
}

std::optional<clsDATEN::Span<int>> clsDATEN::INDEXL(const Keys& keys) const {
    return spanOf<int>(keys, dataError);
}

std::optional<clsDATEN::Span<Value>> clsDATEN::INDEXV(const Keys& keys) const {
    return spanOf<Value>(keys, "Index");
}

template <class T>
std::vector<T> clsDATEN::listDatasets(const QString& column, bool onlyActive) const {
    // With the number of rows that have the id, which names a dataset only when it is one row's, and
    // the mark, which SQL would take as true for the text '1x'.
    const QString sql = onlyActive ? "SELECT %1, %4, AKT FROM %2 WHERE %3 <> 0 ORDER BY %3, rowid"
                                   : "SELECT %1, %4 FROM %2 WHERE %3 <> 0 ORDER BY KEN COLLATE LABEL, rowid";
    const QString holders = "(SELECT count(*) FROM %1 AS same WHERE same.%2 = %1.%2)";
    const QString table = quoted(ETABELLE), id = quoted(ESPID);
    std::vector<T> list;
    database_->forEachRow(sql.arg(quoted(column), table, id, holders.arg(table, id)), {},
                          [&](const Statement& row) {
                              if (onlyActive && !row.get<bool>(2))
                                  return;
                              if (isNull(row[0]))
                                  throw Error(ErrorNumber::Null);
                              if constexpr (std::is_same_v<T, int>)
                                  list.push_back(longKey(row[0], ETABELLE, ESPID, row.get<int>(1)));
                              else
                                  list.push_back(row.get<T>(0));
                          });
    return list;
}

std::vector<int> clsDATEN::LID(bool AKT) const {
    return listDatasets<int>(ESPID, AKT);
}

std::vector<QString> clsDATEN::LKEN(bool AKT) const {
    return listDatasets<QString>("KEN", AKT);
}

bool clsDATEN::LOESCHEN(const Keys& keys) const {
    return guard(dataError).step([&] {
        requireIdColumn();
        DT(keys).remove();
    });
}

bool clsDATEN::IDKRIT(std::vector<int>& IDKR, const std::vector<Criterion>& criteria) const {
    QString conditions, order;
    std::vector<Value> parameters;
    for (const Criterion& criterion : criteria) {
        order += quoted(criterion.column) + " COLLATE LABEL, ";
        if (isNull(criterion.value))
            continue;
        conditions += (parameters.empty() ? " WHERE " : " AND ") + comparisonOf(criterion);
        parameters.push_back(parameterOf(criterion));
    }

    std::vector<int> found;
    const bool read = guard(dataError).step([&] {
        Statement query(*database_,
                        "SELECT ID FROM " + quoted(ETABELLE) + conditions + " ORDER BY " + order + "rowid");
        query.bind(parameters);
        while (query.next())
            found.push_back(longKey(query[0], ETABELLE, "ID"));
    });
    if (!read || found.empty())
        return false;
    IDKR = std::move(found);
    return true;
}

Guard clsDATEN::guard(const QString& title, const QString& lead) const {
    return {project_->prompts, title, Guard::VbError, lead};
}

void clsDATEN::showDataError(const QString& text, const Error& cause) const {
    // A full or locked disk has nothing to do with the column, and the user can mend it.
    const bool ofDisk =
        cause.number() == ErrorNumber::DiskFull || cause.number() == ErrorNumber::AccessDenied;
    project_->prompts.warn(dataError, ofDisk ? text + '\n' + cause.description() : text);
}

void clsDATEN::requireIdColumn() const {
    if (ESPID.isEmpty())
        throw Error(ErrorNumber::InvalidArgument);
}

clsDATEN seriesPresets(const Project& project) {
    clsDATEN presets(project, "M1", 1);
    presets.ESPID = "IDM";
    return presets;
}

} // namespace ostralim
