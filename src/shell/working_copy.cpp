#include "shell/working_copy.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/product.h"
#include "store/schema.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QScopeGuard>

namespace ostralim {
namespace {

QString ownFile(const QString& folder, const QString& ending) {
    return folder + '/' + product::shortName + ending;
}

QString fingerprint(const QByteArray& text) {
    return QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex().left(16);
}

/// The file that a save replaces: the project database, or the file that it links to.
QString replacedFile(const QString& projectFile) {
    const QFileInfo file(projectFile);
    return file.exists() ? file.canonicalFilePath() : projectFile;
}

/// Makes a database stand alone before it is moved, replaced or deleted. The journal of an interrupted
/// write belongs to its file: parted from it the file is damaged, and so is another put in its place.
void settleJournal(const QString& path) {
    const QString journal = path + "-journal";
    if (!QFile::exists(journal))
        return;
    try {
        const Database playsTheJournalBack(path);
    } catch (const Error& failure) {
        const bool nothingToRescue =
            failure.number() == ErrorNumber::FileNotFound || failure.number() == ErrorNumber::Database;
        if (!nothingToRescue)
            throw;
    }
    removeFile(journal);
}

} // namespace

WorkingCopy::WorkingCopy(const QString& userFolder, const QString& projectFolder)
    : folder_(userFolder), path_(ownFile(userFolder, ".mdb")),
      projectFile_(ownFile(QFileInfo(projectFolder).exists() ? QFileInfo(projectFolder).canonicalFilePath()
                                                             : projectFolder,
                           ".mdb")),
      lock_(ownFile(userFolder, ".lock")) {
    lock_.setStaleLockTime(0); // A lock lasts as long as its process, however old it is.
}

QString WorkingCopy::scratchPath() const {
    return ownFile(folder_, "TEMP.mdb");
}

QString WorkingCopy::draftPath() const {
    return replacedFile(projectFile_) + '.' + fingerprint(QFileInfo(path_).absoluteFilePath().toUtf8()) +
           ".new";
}

bool WorkingCopy::lock() {
    makeFolder(folder_);
    if (lock_.tryLock())
        return true;
    if (lock_.error() == QLockFile::LockFailedError)
        return false;
    throw Error::about(lock_.error() == QLockFile::PermissionError ? ErrorNumber::AccessDenied
                                                                   : ErrorNumber::DiskFull,
                       folder_);
}

bool WorkingCopy::findLeftover() {
    const QString note = ownFile(folder_, ".origin");
    const QByteArray ours = projectFile_.toUtf8();
    const QByteArray noted = QFile::exists(note) ? readFile(note) : QByteArray();

    // In this order, a copy and the note beside it agree wherever the steps are interrupted.
    settleJournal(path_);
    if (noted != ours) {
        if (QFile::exists(path_))
            moveFile(path_, setAsidePath(noted));
        replaceFile(note, ours);
    }
    if (!QFile::exists(path_) && QFile::exists(setAsidePath(ours)))
        moveFile(setAsidePath(ours), path_);
    return QFile::exists(path_);
}

void WorkingCopy::fetch() {
    {
        Database source(projectFile_);
        source.requireIntact();
        requireTables(source, Schema::Project);
    }
    copyFile(projectFile_, path_);
}

void WorkingCopy::save() const {
    settleJournal(projectFile_);
    // The draft is this copy's own, so no one else leaves it or writes it while this copy is locked. It is
    // written directly: QSaveFile would name a temporary copy of it after it and six letters, as in
    // TQB.mdb.backup, which could not be told from a user's copy.
    const QString draft = draftPath();
    QFile::remove(draft);
    Database::removeScratch(scratchPath());

    // As QSaveFile would: through a link, refusing a read-only file, keeping its permissions.
    const QFileInfo project(replacedFile(projectFile_));
    if (project.exists() && !project.isWritable())
        throw Error::about(ErrorNumber::AccessDenied, projectFile_);
    const auto tidy = qScopeGuard([&] { QFile::remove(draft); });
    copyToNewFile(path_, draft);
    if (project.exists())
        QFile::setPermissions(draft, project.permissions());
    moveFile(draft, project.filePath());
}

void WorkingCopy::remove() {
    removeFile(path_);
    removeFile(ownFile(folder_, ".origin"));
}

QString WorkingCopy::setAsidePath(const QByteArray& origin) const {
    return ownFile(folder_, '-' + fingerprint(origin) + ".mdb");
}

} // namespace ostralim
