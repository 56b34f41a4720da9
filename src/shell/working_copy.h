#pragma once

#include <QLockFile>
#include <QString>

namespace ostralim {

/// The user's private copy of a project database, as a file. Failures are thrown.
///
/// There is one working copy per user, and a note beside it says which project it came from. One
/// that a crash left behind for another project is set aside until that project is opened again.
class WorkingCopy {
public:
    WorkingCopy(const QString& userFolder, const QString& projectFolder);

    /// The path of the copy.
    const QString& XMDBPFAD() const { return path_; }
    /// The scratch file of a compaction.
    QString scratchPath() const;
    /// Where a save puts the project's new contents until they are whole: beside the project database,
    /// under a name that this copy alone gives, so that what a killed save left is known for certain.
    QString draftPath() const;

    /// Claims the copy for this run; false while another run has it.
    bool lock();
    /// Makes room for this project. True when an interrupted run on it has left a copy at XMDBPFAD.
    bool findLeftover();
    /// Starts from the project database, which must be whole and have every table and column.
    void fetch();
    /// Replaces the project database by the copy, atomically. First it removes what a killed save or
    /// compaction of this copy left.
    void save() const;
    void remove();

private:
    QString setAsidePath(const QByteArray& origin) const;

    QString folder_;
    QString path_;
    QString projectFile_;
    QLockFile lock_;
};

} // namespace ostralim
