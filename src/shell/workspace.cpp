#include "shell/workspace.h"

#include "platform/files.h"
#include "platform/guard.h"
#include "platform/product.h"
#include "store/developer_mode.h"
#include "store/schema.h"

namespace ostralim {
namespace {

constexpr Wording noLaunchRecord{"Programm %1 kann nur über das Rahmenprogramm ausgeführt werden!",
                                 "Program %1 can used only via the frame program!"};
constexpr Wording noProjectFolder{"Projektsverzeichnis %1 existiert nicht!",
                                  "Project directory %1 dosn't exist!"};
constexpr Wording noEmptyDatabase{
    "Die leere Datenbank %1.mdb existiert nicht!\nVelmora muß neu installiert werden!",
    "The empty database %1.mdb dosn't exist!\nVelmora has to be installed again!"};
constexpr Wording alreadyRunning{"Programm %1 läuft bereits!", "Program %1 is already running!"};
constexpr Wording interrupted{"Programm wurde während der Ausführung unterbrochen!\n"
                              "Soll die bis zum Abbruch vorhandenen Daten gepeichert werden?",
                              "Program was interuped during the execution!\n"
                              "Do you want to save the changes till the interuption?"};

QString folderOf(const LaunchRecord& record) {
    return record.PROJEKTSPFAD + '/' + record.PROJEKT;
}

void connect(std::optional<Database>& connection, const QString& folder, Schema schema) {
    requireTables(connection.emplace(folder + '/' + fileName(schema)), schema);
}

} // namespace

Workspace::Workspace(Installation installation, Prompts& prompts)
    : installation_(std::move(installation)), prompts_(prompts) {}

std::unique_ptr<Workspace> Workspace::open(const Installation& installation, Prompts& prompts,
                                           Progress& progress) {
    std::unique_ptr<Workspace> workspace(new Workspace(installation, prompts));
    const bool developerMode = isDeveloperMode(installation.programFolder);
    const std::optional<LaunchRecord> record =
        developerMode ? LaunchRecord{installation.familyFolder(), developerProject, installation.BENUTZER}
                      : workspace->takeOverLaunchRecord();
    if (!record || !(developerMode || workspace->checkFolders(*record)))
        return nullptr;

    Guard(prompts, product::shortName, Guard::VbError).step([&] {
        if (!workspace->openWorkingCopy(*record))
            return;
        Database& copy = *workspace->cnnX;
        workspace->project_.emplace(
            Project{copy, developerMode ? copy : *workspace->cnnX_V, prompts, progress, record->PROJEKTSPFAD,
                    record->PROJEKT, record->BEARBEITER,
                    developerMode ? folderOf(*record) : installation.databaseFolder, localeLanguage()});
    });
    return workspace->project_ ? std::move(workspace) : nullptr;
}

std::optional<LaunchRecord> Workspace::takeOverLaunchRecord() {
    Guard guard(prompts_, product::shortName, Guard::VbError);
    std::optional<LaunchRecord> record;
    guard.step([&] {
        connect(cnnX_A, installation_.databaseFolder, Schema::Archive);
        record = readLaunchRecord(*cnnX_A, installation_.BENUTZER);
    });
    if (!record) {
        if (!guard.cancelled())
            warn(noLaunchRecord, product::shortName);
        return std::nullopt;
    }
    if (!guard.step([&] { connect(cnnX_V, installation_.databaseFolder, Schema::Presets); }))
        return std::nullopt;
    guard.step([&] { setProgramInControl(*cnnX_A, installation_.BENUTZER, product::shortName); });
    return guard.cancelled() ? std::nullopt : record;
}

bool Workspace::checkFolders(const LaunchRecord& record) {
    if (!isPlainFileName(record.PROJEKT) || !QFileInfo(folderOf(record)).isDir()) {
        warn(noProjectFolder, record.PROJEKT);
        return false;
    }
    if (findFile(installation_.programFolder, fileName(Schema::Project)).isEmpty()) {
        warn(noEmptyDatabase, product::shortName);
        return false;
    }
    return true;
}

bool Workspace::openWorkingCopy(const LaunchRecord& record) {
    const QString userFolder = installation_.familyFolder() + "/BENUTZER/" + installation_.BENUTZER;
    WorkingCopy& copy = workingCopy_.emplace(userFolder, folderOf(record));
    if (!copy.lock()) {
        warn(alreadyRunning, product::shortName);
        return false;
    }
    if (copy.findLeftover()) {
        const Answer answer = prompts_.ask(
            {product::shortName, interrupted.in(localeLanguage()), Icon::Question, Buttons::YesNo});
        if (answer == Answer::Cancel)
            return false;
        unsaved_ = answer == Answer::Yes;
    }
    if (!unsaved_)
        copy.fetch();

    connect(cnnX, userFolder, Schema::Project);
    if (unsaved_)
        cnnX->requireIntact(); // A fresh copy is as whole as the project that fetch() checked.
    // Saving copies this one file, so no other tool's choice of a write-ahead log may carry over.
    cnnX->execute("PRAGMA journal_mode = DELETE");
    return true;
}

void Workspace::save() {
    workingCopy_->save();
    unsaved_ = false;
}

void Workspace::close() {
    Guard guard(prompts_, product::shortName, Guard::VbError);
    if (cnnX_A)
        guard.step([&] { setProgramInControl(*cnnX_A, installation_.BENUTZER, product::frameProgram); });
    project_.reset();
    for (std::optional<Database>* connection : {&cnnX_A, &cnnX_V, &cnnX})
        connection->reset();
    if (!unsaved_)
        guard.step([&] { workingCopy_->remove(); });
    workingCopy_.reset();
}

void Workspace::warn(const Wording& wording, const QString& subject) {
    prompts_.warn(product::shortName, wording.in(localeLanguage()).arg(subject));
}

} // namespace ostralim
