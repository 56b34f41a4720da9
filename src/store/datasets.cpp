#include "store/datasets.h"

#include "platform/labels.h"
#include "platform/numbers.h"
#include "store/schema.h"

#include <algorithm>

namespace ostralim {

std::vector<Dataset> allDatasets(Database& project) {
    std::vector<Dataset> datasets;
    project.forEachRow(
        "SELECT ID, KEN, KOM, AKT FROM E1 WHERE ID > 0 ORDER BY KEN COLLATE LABEL, rowid", {},
        [&](const Statement& row) {
            datasets.push_back({row.get<int>(0), row.get<QString>(1), row.get<QString>(2), row.get<bool>(3)});
        });
    return datasets;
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

int newDatasetId(Database& project) {
    const int id = toInteger(valueAs<double>(project.scalar("SELECT max(ID) FROM E1 WHERE ID > 0")) + 1);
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
    project.execute("UPDATE E1 SET AKT = 0 WHERE AKT");
    for (const int id : ids)
        project.execute("UPDATE E1 SET AKT = 1 WHERE ID = ?", {id});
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
