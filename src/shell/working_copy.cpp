#include "shell/working_copy.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/product.h"
#include "store/schema.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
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

/// Removes a draft that a killed save left, and the temporary copies that QSaveFile names after it where
/// the file system has no unnamed files.
void removeDrafts(const QString& draft) {
    const QFileInfo file(draft);
    const QRegularExpression ours("^" + QRegularExpression::escape(file.fileName()) +
                                  "(\\.[A-Za-z0-9]{6})?$");
    const QDir folder = file.dir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (ours.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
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
    // QSaveFile names its temporary copy after the file and six letters, as in TQB.mdb.backup: what a
    // killed save left could not be told from a user's copy. The draft is this copy's own, so no one else
    // leaves it or writes it while this copy is locked. Removing it never holds the save up.
    const QString draft = draftPath();
    removeDrafts(draft);
    QFile::remove(scratchPath());

    // As QSaveFile would: through a link, refusing a read-only file, keeping its permissions.
    const QFileInfo project(replacedFile(projectFile_));
    if (project.exists() && !project.isWritable())
        throw Error::about(ErrorNumber::AccessDenied, projectFile_);
    copyFile(path_, draft);
    const auto tidy = qScopeGuard([&] { QFile::remove(draft); });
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
