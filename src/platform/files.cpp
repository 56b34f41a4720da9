#include "platform/files.h"

#include "platform/error.h"
#include "platform/language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace ostralim {
namespace {

/// Throws what the last system call reported about a file.
[[noreturn]] void fail(const QString& path) {
    if (errno == ENAMETOOLONG)
        throw nameTooLong(path);
    const bool full = errno == ENOSPC || errno == EDQUOT || errno == EFBIG;
    const bool missing = errno == ENOENT || errno == ENOTDIR;
    throw Error::about(full      ? ErrorNumber::DiskFull
                       : missing ? ErrorNumber::FileNotFound
                                 : ErrorNumber::AccessDenied,
                       path);
}

/// Brings a file, or the names in a folder, onto the disk.
bool sync(const QString& path) {
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

/// Gives the contents to write block by block, and then an empty block.
using Blocks = std::function<QByteArray()>;

void openFile(QFileDevice& file, QIODevice::OpenMode mode) {
    errno = 0; // Where Qt refuses by itself, such as a folder, an earlier call's errno must not speak.
    if (!file.open(mode))
        fail(file.fileName());
}

/// Writes the blocks that `next` gives until it gives an empty one, and brings them onto the disk.
void writeBlocks(QFileDevice& file, const Blocks& next) {
    // QSaveFile::commit() alone would put a truncated file in place on a full disk and report success.
    for (QByteArray block = next(); !block.isEmpty(); block = next())
        if (file.write(block) != block.size())
            fail(file.fileName());
    if (!file.flush() || ::fsync(file.handle()) != 0)
        fail(file.fileName());
}

/// Replaces a file by the blocks that `next` gives.
void replaceByBlocks(const QString& path, const Blocks& next) {
    QSaveFile file(path);
    openFile(file, QIODevice::WriteOnly);
    writeBlocks(file, next);
    if (!file.commit())
        fail(path);
    sync(QFileInfo(path).absolutePath());
}

QByteArray checked(const QFile& file, QByteArray read) {
    if (file.error() != QFile::NoError)
        fail(file.fileName());
    return read;
}

Blocks blocksOf(QFile& file) {
    constexpr qint64 blockSize = 1 << 20;
    return [&file] { return checked(file, file.read(blockSize)); };
}

} // namespace

Error nameTooLong(const QString& path) {
    const Wording text{"Dateiname zu lang: ", "File name too long: "};
    return {ErrorNumber::InvalidArgument, text.in(localeLanguage()) + path};
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    openFile(file, QIODevice::ReadOnly);
    return checked(file, file.readAll());
}

void replaceFile(const QString& path, const QByteArray& contents) {
    replaceByBlocks(path, [rest = contents]() mutable { return std::exchange(rest, {}); });
}

void copyFile(const QString& source, const QString& target) {
    QFile file(source);
    openFile(file, QIODevice::ReadOnly);
    replaceByBlocks(target, blocksOf(file));
}

void copyToNewFile(const QString& source, const QString& target) {
    QFile from(source), to(target);
    openFile(from, QIODevice::ReadOnly);
    openFile(to, QIODevice::WriteOnly | QIODevice::NewOnly);
    writeBlocks(to, blocksOf(from));
}

void moveFile(const QString& source, const QString& target) {
    if (!sync(source) ||
        std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0)
        fail(target);
    sync(QFileInfo(target).absolutePath());
}

void removeFile(const QString& path) {
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        fail(path);
}

void makeFolder(const QString& path) {
    if (!QDir().mkpath(path))
        fail(path);
}

QString findFile(const QString& folder, const QString& name) {
    const QDir directory(folder);
    if (directory.exists(name))
        return directory.filePath(name);
    for (const QString& entry : directory.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return directory.filePath(entry);
    return {};
}

bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') &&
           !name.contains(QChar::Null);
}

} // namespace ostralim
