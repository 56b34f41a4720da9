#include "store/datasets.h"

#include "platform/error.h"
#include "platform/labels.h"
#include "platform/language.h"
#include "platform/numbers.h"
#include "store/schema.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace ostralim {
namespace {

constexpr Wording inColumn{"Tabelle %1, Spalte %2: %3", "table %1, column %2: %3"};
constexpr Wording notANumber{"keine Zahl", "not a number"};
constexpr Wording notWhole{"keine ganze Zahl", "not a whole number"};
constexpr Wording beyondRange{"außerhalb des Wertebereichs", "out of range"};
constexpr Wording sharedKey{"die Nummer %1 kommt mehrfach vor", "the number %1 occurs more than once"};

Error refusal(const char* table, const char* column, ErrorNumber number, const QString& reason) {
    return {number, inColumn.in(localeLanguage()).arg(table, column, reason)};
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

/// A row of E1 as far as it can be read, and why not further. The id stays 0 when it cannot be read.
struct ListedRow {
    Dataset dataset;
    QString reason;
};

ListedRow listedRow(const Statement& row) {
    ListedRow listed;
    Dataset& dataset = listed.dataset;
    try {
        dataset.KEN = row.get<QString>(1);
        dataset.KOM = row.get<QString>(2);
        dataset.ID = datasetId(row[0]);
        try {
            dataset.AKT = row.get<bool>(3);
        } catch (const Error&) {
            throw refusal("E1", "AKT", ErrorNumber::TypeMismatch, notANumber.in(localeLanguage()));
        }
    } catch (const Error& failure) {
        listed.reason = failure.description();
    }
    return listed;
}

} // namespace

QString described(const UnreadableDataset& dataset) {
    constexpr int labelLength = 12;
    const QString& label = dataset.KEN;
    if (label.trimmed().isEmpty())
        return dataset.reason;
    return (label.size() > labelLength ? label.left(labelLength) + "…" : label) + ": " + dataset.reason;
}

Datasets readDatasets(Database& project) {
    std::vector<ListedRow> rows;
    std::map<int, int> uses;
    project.forEachRow("SELECT ID, KEN, KOM, AKT FROM E1 WHERE ID > 0 ORDER BY KEN COLLATE LABEL, rowid", {},
                       [&](const Statement& row) {
                           rows.push_back(listedRow(row));
                           // Every whole id counts, also one of a row that cannot be read otherwise.
                           if (const int id = rows.back().dataset.ID; id > 0)
                               ++uses[id];
                       });

    Datasets datasets;
    for (auto& [dataset, reason] : rows) {
        if (reason.isEmpty() && uses[dataset.ID] > 1)
            reason = datasetIds.shared(dataset.ID).description();
        if (reason.isEmpty())
            datasets.readable.push_back(std::move(dataset));
        else
            datasets.unreadable.push_back({.KEN = dataset.KEN, .reason = reason, .KOM = dataset.KOM});
    }
    return datasets;
}

std::vector<Dataset> allDatasets(Database& project) {
    return readDatasets(project).readable;
}

std::vector<Dataset> activeDatasets(Database& project) {
    std::vector<Dataset> datasets = allDatasets(project);
    std::erase_if(datasets, [](const Dataset& dataset) { return !dataset.AKT; });
    return datasets;
}

std::optional<Dataset> findDataset(Database& project, const QString& label) {
    for (const Dataset& dataset : allDatasets(project))
        if (compareLabels(dataset.KEN, label) == 0)
            return dataset;
    return std::nullopt;
}

int firstActiveDatasetId(Database& project) {
    std::optional<int> first;
    project.forEachRow(
        "SELECT ID FROM E1 WHERE AKT AND (SELECT count(*) FROM E1 AS same WHERE same.ID = E1.ID) = 1"
        " ORDER BY rowid",
        {}, [&](const Statement& row) {
            try {
                first = first.value_or(datasetId(row[0]));
            } catch (const Error&) {
                // Such a row names no test for certain.
            }
        });
    return first.value_or(seriesId);
}

int longKey(const Value& stored, const char* table, const char* column, int holders) {
    const KeyColumn key{table, column, datasetIds.lowest, datasetIds.highest};
    const auto whole = static_cast<int>(key.whole(stored));
    if (holders > 1)
        throw key.shared(whole);
    return whole;
}

int datasetId(const Value& stored) {
    return longKey(stored, datasetIds.table, datasetIds.column);
}

int nextLongKey(Database& database, const QString& table, const QString& column, const QString& condition,
                Database::Parameters parameters) {
    const QString sql = "SELECT max(%1) FROM %2 WHERE typeof(%1) = 'integer' AND %1 <= %3 AND (%4)";
    const Value highest = database.scalar(
        sql.arg(quoted(column), quoted(table)).arg(datasetIds.highest).arg(condition), parameters);
    return toInteger(valueAs<double>(highest) + 1);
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
    const int id = nextLongKey(project, "E1", "ID", "ID > 0");
    deleteDataset(project, id);
    return id;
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

void provideSeries(Database& project) {
    project.execute("INSERT INTO E1 (ID, KEN, KOM) SELECT ?1, 'M', 'Mehrfachauswertung'"
                    " WHERE NOT EXISTS (SELECT * FROM E1 WHERE ID = ?1)",
                    {seriesId});
    provideResultRow(project, seriesId);
}

void discardSeries(Database& project) {
    Transaction transaction(project);
    deleteDataset(project, seriesId);
    project.execute("DELETE FROM M1 WHERE IDM = 1");
    transaction.commit();
}

bool isEvaluated(Database& project, int id) {
    return valueAs<bool>(project.scalar("SELECT NOT BONEU FROM A1 WHERE ID = ? ORDER BY rowid", {id}));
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
