#include "store/datasets.h"

#include "platform/error.h"
#include "platform/labels.h"
#include "platform/language.h"
#include "store/column_type.h"
#include "store/schema.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace ostralim {
namespace {

constexpr Wording columnReason{"Tabelle %1, Spalte %2: %3", "table %1, column %2: %3"};
constexpr Wording notANumber{"keine Zahl", "not a number"};
constexpr Wording notWhole{"keine ganze Zahl", "not a whole number"};
constexpr Wording beyondRange{"außerhalb des Wertebereichs", "out of range"};
constexpr Wording noHigherKey{"keine höhere Nummer frei", "no higher number is left"};
constexpr Wording sharedKey{"die Nummer %1 kommt mehrfach vor", "the number %1 occurs more than once"};
constexpr Wording seriesKey{"die Nummer 0 gehört der Mehrfachauswertung",
                            "the number 0 belongs to the multiple calculation"};
constexpr Wording seriesIdTaken{
    "Der Datensatz %1 steht unter der Nummer 0, die der Mehrfachauswertung gehört. Deshalb wird die "
    "Mehrfachauswertung weder verworfen noch gespeichert.",
    "The file %1 is stored under the number 0, which belongs to the multiple calculation, so the "
    "multiple calculation is neither discarded nor stored."};
constexpr Wording rowsUnderSeriesId{
    "Unter der Nummer 0, die der Mehrfachauswertung gehört, stehen Zeilen, die zu keinem Datensatz "
    "gehören: %1. Deshalb wird die Mehrfachauswertung nicht gespeichert.",
    "Rows that belong to no file are stored under the number 0, which belongs to the multiple "
    "calculation: %1. Therefore the multiple calculation is not stored."};
constexpr Wording rowsInTable{"Tabelle %1: %2", "table %1: %2"};
constexpr Wording oneRow{"1 Zeile", "1 row"};
constexpr Wording someRows{"%1 Zeilen", "%1 rows"};

Error refusal(const char* table, const char* column, ErrorNumber number, const QString& reason) {
    return {number, inColumn(table, column, reason)};
}

/// A column whose values each name one row, and the range of its type.
struct KeyColumn {
    const char* table;
    const char* column;
    std::int64_t lowest, highest;

    Error refusal(ErrorNumber number, const QString& reason) const {
        return ostralim::refusal(table, column, number, reason);
    }
    Error refusal(ErrorNumber number, const Wording& reason) const {
        return refusal(number, reason.in(localeLanguage()));
    }
    /// For a key that several rows have.
    Error shared(std::int64_t key) const {
        return refusal(ErrorNumber::InvalidArgument, sharedKey.in(localeLanguage()).arg(key));
    }

    std::int64_t whole(const Value& stored) const {
        if (isNull(stored))
            throw refusal(ErrorNumber::Null, Error(ErrorNumber::Null).description());
        if (std::holds_alternative<QString>(stored))
            throw refusal(ErrorNumber::TypeMismatch, notANumber);
        if (const auto* key = std::get_if<std::int64_t>(&stored)) {
            if (*key < lowest || *key > highest)
                throw refusal(ErrorNumber::Overflow, beyondRange);
            return *key;
        }
        const auto number = valueAs<double>(stored);
        if (std::isfinite(number) && std::nearbyint(number) != number)
            throw refusal(ErrorNumber::TypeMismatch, notWhole);
        if (!(number >= double(lowest) && number <= double(highest)))
            throw refusal(ErrorNumber::Overflow, beyondRange);
        return static_cast<std::int64_t>(number);
    }
};

constexpr KeyColumn datasetIds{"E1", "ID", std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()};
constexpr KeyColumn readingNumbers{"E3", "I1", std::numeric_limits<std::int16_t>::min(),
                                   std::numeric_limits<std::int16_t>::max()};

constexpr KeyColumn setUpIds{"E2", "ID", datasetIds.lowest, datasetIds.highest};
constexpr KeyColumn presetIds{"E4", "ID", datasetIds.lowest, datasetIds.highest};

/// The rows of E1, with how many rows have the same id: whether they name a test.
constexpr auto listedRows =
    "SELECT ID, KEN, KOM, AKT, (SELECT count(*) FROM E1 AS same WHERE same.ID = E1.ID)"
    " FROM E1 %1 ORDER BY KEN COLLATE LABEL, rowid";

/// A row of E1 as far as it can be read, and why not further. The id stays 0 when it cannot be read.
struct ListedRow {
    Dataset dataset;
    QString reason;
};

/// The tables of set-ups, readings and presets, of which the series writes no row: a row under the
/// series' id belongs to a test.
constexpr std::array testTables{"E2", "E3", "E4"};

/// Of those tables, the ones that hold rows under the series' id, with how many.
std::vector<std::pair<const char*, int>> testRowsUnderSeriesId(Database& project) {
    std::vector<std::pair<const char*, int>> found;
    for (const char* table : testTables) {
        const QString count = QString("SELECT count(*) FROM %1 WHERE ID = ?").arg(quoted(table));
        if (const int rows = valueAs<int>(project.scalar(count, {seriesId})); rows > 0)
            found.emplace_back(table, rows);
    }
    return found;
}

/// The row of E1 that provideSeries writes, which is no test: id 0 and the label "M", while no set-up,
/// reading or presets row is stored under 0.
bool isSeriesRow(Database& project, const Statement& row) {
    return row[0] == Value(std::int64_t{seriesId}) && row[1] == Value(QString("M")) &&
           testRowsUnderSeriesId(project).empty();
}

/// A row of listedRows.
ListedRow listedRow(const Statement& row) {
    ListedRow listed;
    Dataset& dataset = listed.dataset;
    try {
        dataset.KEN = row.get<QString>(1);
        dataset.KOM = row.get<QString>(2);
        dataset.ID = datasetId(row[0]);
        if (dataset.ID == seriesId)
            throw refusal("E1", "ID", ErrorNumber::InvalidArgument, seriesKey.in(localeLanguage()));
        if (dataset.ID < 0)
            throw datasetIds.refusal(ErrorNumber::Overflow, beyondRange);
        try {
            dataset.AKT = row.get<bool>(3);
        } catch (const Error&) {
            throw refusal("E1", "AKT", ErrorNumber::TypeMismatch, notANumber.in(localeLanguage()));
        }
        if (row.get<int>(4) > 1)
            throw datasetIds.shared(dataset.ID);
    } catch (const Error& failure) {
        listed.reason = failure.description();
    }
    return listed;
}

template <class Listed>
const Listed* withLabel(const std::vector<Listed>& datasets, const QString& label) {
    const auto found = std::ranges::find_if(
        datasets, [&](const Listed& dataset) { return compareLabels(dataset.KEN, label) == 0; });
    return found == datasets.end() ? nullptr : &*found;
}

} // namespace

QString inColumn(const QString& table, const QString& column, const QString& reason) {
    const Language language = localeLanguage();
    // In the middle of an English line a reason such as "A value is missing" begins in lower case.
    const QString shown = language == Language::English ? reason.left(1).toLower() + reason.mid(1) : reason;
    return columnReason.in(language).arg(table, column, shown);
}

Error inColumn(const QString& table, const QString& column, const Error& failure) {
    return {failure.number(), inColumn(table, column, failure.description())};
}

QStringList unlistedLines(const QString& heading, const std::vector<UnreadableDataset>& unlisted) {
    if (unlisted.empty())
        return {};
    QStringList lines{heading};
    std::ranges::transform(unlisted, std::back_inserter(lines), described);
    return lines;
}

const Dataset* Datasets::readableWith(const QString& label) const {
    return withLabel(readable, label);
}

const UnreadableDataset* Datasets::unreadableWith(const QString& label) const {
    return withLabel(unreadable, label);
}

QString described(const UnreadableDataset& dataset) {
    constexpr int labelLength = 12;
    const QString& label = dataset.KEN;
    if (label.trimmed().isEmpty())
        return dataset.reason;
    return (label.size() > labelLength ? label.left(labelLength) + "…" : label) + ": " + dataset.reason;
}

namespace {

/// The tests among the rows of E1 that meet the condition.
Datasets listedDatasets(Database& project, const QString& condition) {
    Datasets datasets;
    project.forEachRow(QString(listedRows).arg(condition), {}, [&](const Statement& row) {
        if (isSeriesRow(project, row))
            return;
        auto [dataset, reason] = listedRow(row);
        if (reason.isEmpty())
            datasets.readable.push_back(std::move(dataset));
        else
            datasets.unreadable.push_back({.KEN = dataset.KEN, .reason = reason, .KOM = dataset.KOM});
    });
    return datasets;
}

} // namespace

Datasets readDatasets(Database& project) {
    return listedDatasets(project, {});
}

std::vector<Dataset> allDatasets(Database& project) {
    return readDatasets(project).readable;
}

std::vector<Dataset> activeDatasets(Database& project) {
    // Every data object and the menus ask for these, so the rows of inactive tests are passed over in
    // SQL: a mark that is Null or 0 is false for certain. One such as 'abc' is left to listedRow to refuse.
    std::vector<Dataset> datasets = listedDatasets(project, "WHERE AKT <> 0").readable;
    std::erase_if(datasets, [](const Dataset& dataset) { return !dataset.AKT; });
    return datasets;
}

std::optional<Dataset> findDataset(Database& project, const QString& label) {
    const Datasets datasets = readDatasets(project);
    const Dataset* found = datasets.readableWith(label);
    return found ? std::optional(*found) : std::nullopt;
}

int firstActiveDatasetId(Database& project) {
    const std::vector<Dataset> active = activeDatasets(project);
    return active.empty() ? seriesId : active.front().ID;
}

namespace {

/// A stored key of a Long column from `lowest` up, as longKey reads it.
int keyFrom(std::int64_t lowest, const Value& stored, const QString& table, const QString& column,
            int holders) {
    const QByteArray tableName = table.toUtf8(), columnName = column.toUtf8();
    const KeyColumn key{tableName.constData(), columnName.constData(), lowest, datasetIds.highest};
    const auto whole = static_cast<int>(key.whole(stored));
    if (holders > 1)
        throw key.shared(whole);
    return whole;
}

} // namespace

int longKey(const Value& stored, const QString& table, const QString& column, int holders) {
    return keyFrom(datasetIds.lowest, stored, table, column, holders);
}

int positiveKey(const Value& stored, const QString& table, const QString& column, int holders) {
    return keyFrom(1, stored, table, column, holders);
}

int datasetId(const Value& stored) {
    return longKey(stored, datasetIds.table, datasetIds.column);
}

int nextKey(Database& database, const QStringList& tables, const QString& column, const QString& condition,
            Database::Parameters parameters) {
    const auto& declared = database.columns(tables.front());
    const auto key = std::ranges::find(declared, column, &Database::Column::name);
    const std::int64_t highest = ColumnType(key == declared.end() ? QString() : key->type).highestKey();

    // Down the key's index from the top, so that a table of readings is not read whole.
    const QString highestOfTable =
        "SELECT %5 AS place, (SELECT %1 FROM %2 WHERE %1 > 0 AND %1 <= %3 AND (%4)"
        " AND (typeof(%1) = 'integer' OR (typeof(%1) = 'real' AND %1 = round(%1))) ORDER BY %1 DESC LIMIT 1)"
        " AS highest";
    QStringList highestOfEach;
    for (int place = 0; place < tables.size(); ++place)
        highestOfEach << highestOfTable.arg(quoted(column), quoted(tables[place]))
                             .arg(highest)
                             .arg(condition)
                             .arg(place);
    std::int64_t top = 0;
    int holder = 0;
    database.forEachRow("SELECT highest, place FROM (" + highestOfEach.join(" UNION ALL ") +
                            ") WHERE highest IS NOT NULL ORDER BY highest DESC, place LIMIT 1",
                        parameters, [&](const Statement& row) {
                            top = static_cast<std::int64_t>(valueAs<double>(row[0]));
                            holder = valueAs<int>(row[1]);
                        });
    if (top == highest)
        throw Error(ErrorNumber::Overflow,
                    inColumn(tables[holder], column, noHigherKey.in(localeLanguage())));
    return static_cast<int>(top + 1);
}

void requireOneSetUpAndPresets(Database& project, int id) {
    for (const KeyColumn& key : {setUpIds, presetIds}) {
        const QString count = QString("SELECT count(*) FROM %1 WHERE ID = ?").arg(quoted(key.table));
        if (valueAs<int>(project.scalar(count, {id})) > 1)
            throw key.shared(id);
    }
}

void requireReadingNumbers(Database& project, int id) {
    std::vector<std::int64_t> numbers;
    project.forEachRow("SELECT I1 FROM E3 WHERE ID = ?", {id},
                       [&](const Statement& row) { numbers.push_back(readingNumbers.whole(row[0])); });
    std::ranges::sort(numbers);
    if (const auto twice = std::ranges::adjacent_find(numbers); twice != numbers.end())
        throw readingNumbers.shared(*twice);
}

int newDatasetId(Database& project) {
    QStringList tables;
    std::ranges::copy(datasetTables, std::back_inserter(tables));
    return nextKey(project, tables, "ID", "1");
}

void deleteDataset(Database& project, int id) {
    Transaction transaction(project);
    for (const char* table : datasetTables)
        project.execute("DELETE FROM " + quoted(table) + " WHERE ID = ?", {id});
    transaction.commit();
}

void activateDatasets(Database& project, const std::vector<int>& ids) {
    Transaction transaction(project);
    for (const Dataset& dataset : allDatasets(project))
        project.execute("UPDATE E1 SET AKT = ? WHERE ID = ?",
                        {std::ranges::find(ids, dataset.ID) != ids.end(), dataset.ID});
    transaction.commit();
}

namespace {

/// The label of a test stored under the series' own id, if there is one.
std::optional<QString> testUnderSeriesId(Database& project) {
    std::optional<QString> label;
    project.forEachRow("SELECT ID, KEN FROM E1 WHERE ID = ? ORDER BY rowid", {seriesId},
                       [&](const Statement& row) {
                           if (!label && !isSeriesRow(project, row))
                               label = row.get<QString>(1);
                       });
    return label;
}

/// Why no series may be stored or discarded, for the user: a test under its id.
std::optional<QString> testKeepingSeriesOut(Database& project) {
    const std::optional<QString> label = testUnderSeriesId(project);
    return label ? std::optional(seriesIdTaken.in(localeLanguage()).arg(*label)) : std::nullopt;
}

/// The rows under the series' id that only a test has, for the user. With no test there, the series'
/// own row would make them a test's, and the series would never again be its own.
std::optional<QString> rowsKeepingSeriesOut(Database& project) {
    QStringList tables;
    const Language language = localeLanguage();
    for (const auto& [table, rows] : testRowsUnderSeriesId(project))
        tables << rowsInTable.in(language).arg(table, rows == 1 ? oneRow.in(language)
                                                                : someRows.in(language).arg(rows));
    if (tables.isEmpty())
        return std::nullopt;
    return rowsUnderSeriesId.in(language).arg(tables.join(", "));
}

/// Why no series may be stored, for the user; nothing while seriesIdIsFree.
std::optional<QString> seriesRefusal(Database& project) {
    if (std::optional<QString> test = testKeepingSeriesOut(project))
        return test;
    return rowsKeepingSeriesOut(project);
}

void refuse(const std::optional<QString>& reason) {
    if (reason)
        throw Error(ErrorNumber::InvalidArgument, *reason);
}

/// All that the series writes under its id, but for M1: a condition on the rows of each table.
std::vector<std::pair<const char*, QString>> seriesRows() {
    const QString lines = QString("IDOBJEKT = %1 AND KEN = %2").arg(coulombPicture).arg(seriesLineObject);
    const QString points = QString("IDOBJEKT = %1 AND KEN IS NULL").arg(coulombPicture);
    return {{"E1", "1"},     {"A1", "1"},      {"G0", "1"}, {"G1", lines},
            {"G2_1", lines}, {"G2_2", points}, {"G4", "1"}};
}

} // namespace

bool seriesIdIsFree(Database& project) {
    return !seriesRefusal(project);
}

void provideSeries(Database& project) {
    refuse(seriesRefusal(project));
    project.execute("INSERT INTO E1 (ID, KEN, KOM) SELECT ?1, 'M', 'Mehrfachauswertung'"
                    " WHERE NOT EXISTS (SELECT * FROM E1 WHERE ID = ?1)",
                    {seriesId});
    provideResultRow(project, seriesId);
}

void discardSeries(Database& project) {
    refuse(testKeepingSeriesOut(project));
    Transaction transaction(project);
    for (const auto& [table, condition] : seriesRows())
        project.execute(QString("DELETE FROM %1 WHERE ID = ? AND (%2)").arg(quoted(table), condition),
                        {seriesId});
    project.execute("DELETE FROM M1 WHERE IDM = 1");
    transaction.commit();
}

bool isEvaluated(Database& project, int id) {
    // Only a mark that is false for certain: SQL would take the text 'abc' as false too.
    const Value mark = project.scalar("SELECT BONEU FROM A1 WHERE ID = ? ORDER BY rowid", {id});
    return mark == Value(std::int64_t{0});
}

void provideResultRow(Database& project, int id) {
    project.execute(
        "INSERT INTO A1 (ID, BONEU) SELECT ?1, 1 WHERE NOT EXISTS (SELECT * FROM A1 WHERE ID = ?1)", {id});
}

void resetResults(Database& project, int id) {
    Transaction transaction(project);
    project.execute("DELETE FROM A1 WHERE ID = ?", {id});
    provideResultRow(project, id);
    transaction.commit();
}

void markEvaluated(Database& project, int id) {
    project.execute("UPDATE A1 SET BONEU = 0 WHERE ID = ?", {id});
}

} // namespace ostralim
