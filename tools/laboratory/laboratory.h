#pragma once

#include <QString>

#include <optional>

namespace ostralim {

/// The folder in which a laboratory keeps the program and its data:
///
///     TQB/              the executable, the empty project, help and documents
///     DATENBANK/        archive, presets and information system
///     PROJEKTE/NAME/    a project's database, and ELEK/ with the files of its measuring electronics
///     BENUTZER/USER/    a user's working copy
///
/// It does the frame program's part, without which the program does not start. Nothing here
/// overwrites data, and failures are thrown.
class Laboratory {
public:
    explicit Laboratory(const QString& folder);

    QString programFolder() const;
    QString databaseFolder() const { return folder_ + "/DATENBANK"; }
    QString projectsFolder() const { return folder_ + "/PROJEKTE"; }

    /// Creates what is missing and points the user's launch record at a project: the named one, which
    /// starts empty, or else the sample. Without an operator the earlier one stays.
    void prepare(const QString& user, const std::optional<QString>& project,
                 const std::optional<QString>& operatorName = {}) const;

    /// Brings the executable, the help and the documents over from a build; answers the executable.
    QString refreshProgramFiles(const QString& buildFolder) const;

private:
    void prepareDeveloperProject() const;

    QString folder_;
};

} // namespace ostralim
