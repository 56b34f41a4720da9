#include "laboratory/laboratory.h"

#include "laboratory/sample_project.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/product.h"
#include "store/developer_mode.h"
#include "store/launch_record.h"
#include "store/schema.h"

#include <QDir>

namespace ostralim {
namespace {

constexpr auto sampleName = "BEISPIEL";

/// Creates a database that is missing and checks one that is there. Answers its path.
QString provideDatabase(const QString& folder, Schema schema) {
    makeFolder(folder);
    QString path = folder + '/' + fileName(schema);
    if (!createDatabase(path, schema)) {
        Database existing(path);
        requireTables(existing, schema);
    }
    return path;
}

/// A project database that is there is left to the program: it may have a working copy to rescue it with.
bool provideProject(const QString& folder) {
    makeFolder(folder + "/ELEK");
    return createDatabase(folder + '/' + fileName(Schema::Project), Schema::Project);
}

} // namespace

Laboratory::Laboratory(const QString& folder) : folder_(QDir(folder).absolutePath()) {}

QString Laboratory::programFolder() const {
    return folder_ + '/' + product::shortName;
}

void Laboratory::prepare(const QString& user, const std::optional<QString>& project,
                         const std::optional<QString>& operatorName) const {
    const QString name = project.value_or(sampleName);
    if (!isPlainFileName(name))
        throw Error(ErrorNumber::InvalidArgument,
                    "A project's name is a plain folder name, not \"" + name + '"');

    provideDatabase(programFolder(), Schema::Project);
    Database presets(provideDatabase(databaseFolder(), Schema::Presets));
    provideDatabase(databaseFolder(), Schema::InformationSystem);
    Database archive(provideDatabase(databaseFolder(), Schema::Archive));
    if (!project)
        makeSampleProject(projectsFolder() + '/' + name, presets);
    provideProject(projectsFolder() + '/' + name);
    if (isDeveloperMode(programFolder()))
        prepareDeveloperProject();

    const std::optional<LaunchRecord> earlier = readLaunchRecord(archive, user);
    writeLaunchRecord(archive, user,
                      {projectsFolder(), name, operatorName.value_or(earlier ? earlier->BEARBEITER : user)});
}

void Laboratory::prepareDeveloperProject() const {
    const QString folder = folder_ + '/' + developerProject;
    if (provideProject(folder)) {
        Database project(folder + '/' + fileName(Schema::Project));
        createTables(project, Schema::Presets);
    }
    provideDatabase(folder, Schema::InformationSystem);
}

QString Laboratory::refreshProgramFiles(const QString& buildFolder) const {
    const QString stem = QString('/') + product::shortName;
    QString executable = programFolder() + stem;
    copyFile(buildFolder + stem, executable);
    if (!QFile::setPermissions(executable, QFile::permissions(buildFolder + stem)))
        throw Error::about(ErrorNumber::AccessDenied, executable);
    for (const char* ending : {".HLP", ".doc", "_H.doc"})
        if (QFile::exists(buildFolder + stem + ending))
            copyFile(buildFolder + stem + ending, executable + ending);
    return executable;
}

} // namespace ostralim
