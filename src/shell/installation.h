#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace ostralim {

/// Where the program runs, and for whom.
struct Installation {
    QString programFolder;  ///< Holds the executable, the empty project, the help and the documents.
    QString databaseFolder; ///< Holds the archive, the presets and the information system.
    QString BENUTZER;       ///< The user's login name in upper case.

    /// Holds the frame program and the users' working copies.
    QString familyFolder() const { return QFileInfo(QDir::cleanPath(programFolder)).absolutePath(); }
};

} // namespace ostralim
