#pragma once

#include <QByteArray>
#include <QString>

/// Reading and replacing whole files. Failures are FileNotFound, AccessDenied, DiskFull, or the one of
/// nameTooLong.
namespace ostralim {

class Error;

/// The failure of a path that is longer than the file system, or what opens the file, can take.
Error nameTooLong(const QString& path);

QByteArray readFile(const QString& path);

/// Writes a file atomically and durably: afterwards it holds either all of the new contents or,
/// when this throws or the machine stops, all of the old.
void replaceFile(const QString& path, const QByteArray& contents);
/// Copies a file over another in the same way.
void copyFile(const QString& source, const QString& target);
/// Copies a file into one that this creates, directly and durably, for moveFile() to put in place. So
/// nothing but the target can be left over; when this throws or the machine stops, it may be incomplete.
void copyToNewFile(const QString& source, const QString& target);
/// Gives a finished file the name of another in the same folder, atomically and durably.
void moveFile(const QString& source, const QString& target);

/// Deletes a file; a missing one is no failure.
void removeFile(const QString& path);
/// Creates a folder with its parents, if it is missing.
void makeFolder(const QString& path);

/// The path of the folder's entry of that name, letter case ignored; empty when there is none.
QString findFile(const QString& folder, const QString& name);
/// True for a name that stays inside its folder: not empty, no separator, not "." or "..".
bool isPlainFileName(const QString& name);

} // namespace ostralim
