#pragma once

#include "platform/database.h"

#include <optional>

namespace ostralim {

/// What the frame program leaves for one user in the archive's table ADMIN.
struct LaunchRecord {
    QString PROJEKTSPFAD; ///< The folder that holds the project folders.
    QString PROJEKT;      ///< The chosen project.
    QString BEARBEITER;   ///< The operator.
};

std::optional<LaunchRecord> readLaunchRecord(Database& archive, const QString& user);
/// The frame program's part: adds or changes the user's record.
void writeLaunchRecord(Database& archive, const QString& user, const LaunchRecord& record);
/// Notes in PROG of the record which program is now in control. A missing record is a failure.
void setProgramInControl(Database& archive, const QString& user, const QString& program);

} // namespace ostralim
