#include "exchange/project_exchange.h"

#include "platform/files.h"
#include "platform/language.h"
#include "store/column_type.h"
#include "store/schema.h"

#include <QDir>

#include <algorithm>

namespace ostralim {
namespace {

QString projectFileIn(const QString& folder) {
    return findFile(folder, fileName(Schema::Project));
}

bool isOwnFile(const Project& project, const QString& path) {
    const auto isAt = [&](const QString& own) { return !own.isEmpty() && QFileInfo(own) == QFileInfo(path); };
    return isAt(project.cnnX.path()) || isAt(projectFileIn(project.folder()));
}

/// A test with more readings than the input window holds could not be opened whole.
void requireReadableCount(Database& source, int id) {
    const Wording tooMany{"Tabelle E3: %1 Messwerte, höchstens %2", "table E3: %1 readings, at most %2"};
    const int readings = valueAs<int>(source.scalar("SELECT count(*) FROM E3 WHERE ID = ?", {id}));
    if (readings > readingsLimit)
        throw DamagedDataset(ErrorNumber::Overflow,
                             tooMany.in(localeLanguage()).arg(readings).arg(readingsLimit));
}

/// Readings without a number of their own would be put in another order when the test is saved.
void requireReadingNumbersIn(Database& source, int id) {
    try {
        requireReadingNumbers(source, id);
    } catch (const Error& refusal) {
        if (refusal.number() == ErrorNumber::Database)
            throw;
        throw DamagedDataset(refusal.number(), refusal.description());
    }
}

/// A test without a label could be told from no other, and the input window would not save it.
void requireLabel(const Dataset& dataset) {
    if (dataset.KEN.trimmed().isEmpty())
        throw DamagedDataset(ErrorNumber::Null,
                             inColumn("E1", "KEN", Error(ErrorNumber::Null).description()));
}

/// Whether a test of the project has the label, one that cannot be read included: labels stay unique.
bool holdsLabel(Database& project, const QString& label) {
    const Datasets datasets = readDatasets(project);
    return datasets.readableWith(label) || datasets.unreadableWith(label);
}

void requireStorable(const QString& table, const Database::Column& column, const ColumnType& type,
                     const Value& value) {
    try {
        type.requireStorable(value);
    } catch (const Error& refusal) {
        // Without the value, which may be a label of any length.
        throw DamagedDataset(refusal.number(),
                             inColumn(table, column.name, Error(refusal.number()).description()));
    }
}

/// Rows travel by column position and as they are stored, so that no value is converted on the way.
void copyRows(const QString& table, Database& source, int sourceId, Database& target, int targetId,
              Progress& progress) {
    const std::vector<Database::Column>& columns = target.columns(table);
    std::vector<ColumnType> types;
    for (const Database::Column& column : columns)
        types.emplace_back(column.type);
    std::vector<Value> values(columns.size(), targetId);
    const QString marks = QStringList(std::ssize(values), "?").join(", ");
    Statement insert(target, "INSERT INTO " + quoted(table) + " VALUES (" + marks + ')');
    source.forEachRow("SELECT * FROM " + quoted(table) + " WHERE ID = ? ORDER BY rowid", {sourceId},
                      [&](const Statement& row) {
                          for (int column = 1; column < std::ssize(values); ++column) {
                              values[column] = row[column];
                              requireStorable(table, columns[column], types[column], values[column]);
                          }
                          insert.run(values);
                          progress.keepAlive();
                      });
}

} // namespace

QStringList neighbouringProjects(const Project& project) {
    QStringList folders;
    for (const QFileInfo& folder :
         QDir(project.PROJEKTSPFAD).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString file = projectFileIn(folder.filePath());
        if (!file.isEmpty() && !isOwnFile(project, file))
            folders << folder.absoluteFilePath();
    }
    return folders;
}

std::unique_ptr<Database> openOtherProject(const Project& project, const QString& folder) {
    const Wording missing{"Der Ordner %1 enthält keine Projektdatenbank %2.",
                          "The folder %1 holds no project database %2."};
    const Wording own{"Die Datei %1 gehört zum geöffneten Projekt. Bitte wählen Sie ein anderes.",
                      "The file %1 belongs to the open project. Please choose another one."};
    const Wording differs{"Die Datei %1 paßt nicht zu diesem Projekt: Die Tabelle %2 hat andere Spalten.",
                          "The file %1 does not match this project: its table %2 has other columns."};

    const QString path = projectFileIn(folder);
    if (path.isEmpty())
        throw Error(ErrorNumber::FileNotFound, project.text(missing).arg(folder, fileName(Schema::Project)));
    if (isOwnFile(project, path))
        throw Error(ErrorNumber::InvalidArgument, project.text(own).arg(path));

    auto other = std::make_unique<Database>(path);
    requireTables(*other, Schema::Project);
    for (const char* table : datasetTables)
        if (other->columns(table) != project.cnnX.columns(table))
            throw Error(ErrorNumber::Database, project.text(differs).arg(path, table));
    return other;
}

bool copyDataset(const Dataset& dataset, Database& source, Database& target, Progress& progress) {
    Transaction transaction(target);
    requireLabel(dataset);
    if (holdsLabel(target, dataset.KEN))
        return false;

    requireReadableCount(source, dataset.ID);
    requireReadingNumbersIn(source, dataset.ID);

    const int id = newDatasetId(target);
    for (const char* table : datasetTables)
        copyRows(table, source, dataset.ID, target, id, progress);
    transaction.commit();
    return true;
}

} // namespace ostralim
