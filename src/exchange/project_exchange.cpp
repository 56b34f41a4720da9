#include "exchange/project_exchange.h"

#include "platform/error.h"
#include "platform/files.h"
#include "store/schema.h"

#include <QDir>

namespace ostralim {
namespace {

QString projectFileIn(const QString& folder) {
    return findFile(folder, fileName(Schema::Project));
}

bool isOwnFile(const Project& project, const QString& path) {
    const auto isAt = [&](const QString& own) { return !own.isEmpty() && QFileInfo(own) == QFileInfo(path); };
    return isAt(project.cnnX.path()) || isAt(projectFileIn(project.folder()));
}

/// Rows travel by column position and as they are stored, so that no value is converted on the way.
void copyRows(const QString& table, Database& source, int sourceId, Database& target, int targetId,
              Progress& progress) {
    std::vector<Value> values(target.columns(table).size(), targetId);
    const QString marks = QStringList(std::ssize(values), "?").join(", ");
    Statement insert(target, "INSERT INTO " + quoted(table) + " VALUES (" + marks + ')');
    source.forEachRow("SELECT * FROM " + quoted(table) + " WHERE ID = ? ORDER BY rowid", {sourceId},
                      [&](const Statement& row) {
                          for (int column = 1; column < std::ssize(values); ++column)
                              values[column] = row[column];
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
    if (findDataset(target, dataset.KEN))
        return false;

    const int id = newDatasetId(target);
    for (const char* table : datasetTables)
        copyRows(table, source, dataset.ID, target, id, progress);
    target.execute("UPDATE E1 SET AKT = 0 WHERE ID = ?", {id});
    transaction.commit();
    return true;
}

} // namespace ostralim
