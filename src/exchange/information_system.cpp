#include "exchange/information_system.h"

#include "platform/product.h"
#include "store/schema.h"
#include "store/selection.h"

namespace ostralim {
namespace {

// How the information system marks what came from a project of the laboratory.
constexpr int sourceKind = 0;
constexpr auto sourceMarker = "QY";

/// The exported columns of A1, and what E5_1 calls them.
const QStringList resultColumns{"E1", "PHF", "PHR", "SIF", "SIR", "TAF", "TAR"};
const QStringList exportedColumns{"E1", "PH", "PHR", "SIF", "SIR", "TAF", "TAR"};

std::vector<Value> resultsOf(const Project& project, const Dataset& dataset) {
    if (!isEvaluated(project.cnnX, dataset.ID))
        throw Error::about(ErrorNumber::Null, dataset.KEN);
    std::vector<Value> results;
    Selection{project.cnnX, project.progress, "A1", {{"ID", dataset.ID}}}.read(
        resultColumns, [&](Row row) { results.assign(row.begin(), row.end()); }, 1);
    return results;
}

int addEntry(const Project& project, const Dataset& dataset, Database& system) {
    // Above every whole id of the entries and of their rows, so that no rows pass for ours.
    const int id = nextKey(system, {"E1", "E0", "E5_1"}, "ID", "1");
    system.execute("INSERT INTO E1 (ID, KEN, KOM) VALUES (?, ?, nullif(?, ''))",
                   {id, dataset.KEN, dataset.KOM});
    system.execute(
        "INSERT INTO E0 (ID, QART, PROJ, QUELLE, BEARBEITER, DATUM) VALUES (?, ?, ?, ?, nullif(?, ''), ?)",
        {id, sourceKind, project.PROJEKT, QString(sourceMarker), project.BEARBEITER, QDate::currentDate()});
    return id;
}

} // namespace

InformationEntries exportedEntries(const Project& project, Database& informationSystem) {
    requireTables(informationSystem, Schema::InformationSystem);
    InformationEntries entries;
    // An entry whose id is no whole number above 0, or is another's too, is named apart: results added
    // to it could land on another entry. Its source is matched as it is stored, a Null as well.
    const QString query = "SELECT ID, KEN, KOM, (SELECT count(*) FROM E5_1 WHERE E5_1.ID = E1.ID),"
                          " (SELECT count(*) FROM E1 AS same WHERE same.ID IS E1.ID) FROM E1"
                          " WHERE EXISTS (SELECT * FROM E0 WHERE E0.ID IS E1.ID AND PROJ = ?)"
                          " ORDER BY KEN COLLATE LABEL, rowid";
    informationSystem.forEachRow(query, {project.PROJEKT}, [&](const Statement& row) {
        InformationEntry entry;
        try {
            entry.KEN = row.get<QString>(1);
            entry.KOM = row.get<QString>(2);
            entry.ID = positiveKey(row[0], "E1", "ID", row.get<int>(4));
            entry.results = row.get<int>(3);
            entries.readable.push_back(entry);
        } catch (const Error& refusal) {
            entries.unreadable.push_back(
                {.KEN = entry.KEN, .reason = refusal.description(), .KOM = entry.KOM});
        }
    });
    return entries;
}

void exportResults(const Project& project, const Dataset& dataset, Database& informationSystem,
                   std::optional<int> entry) {
    const std::vector<Value> results = resultsOf(project, dataset);

    Transaction transaction(informationSystem);
    const int id = entry ? *entry : addEntry(project, dataset, informationSystem);
    const int number = nextKey(informationSystem, {"E5_1"}, "I1", "ID = ?", {id});
    const Selection newRow{informationSystem,
                           project.progress,
                           "E5_1",
                           {{"ID", id}, {"I1", number}, {"VERTYP", QString(product::shortName)}}};
    newRow.write(exportedColumns, 1,
                 [&](int, std::span<Value> row) { std::ranges::copy(results, row.begin()); });
    transaction.commit();
}

} // namespace ostralim
