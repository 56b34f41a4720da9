#pragma once

#include <QString>

namespace ostralim {

class Database;

/// Makes the sample project in a folder that has no project database: five evaluated tests of a sand and
/// one of a clay, with made-up readings, and their files in ELEK. Their device and electronics are added
/// to the presets. No file or preset that exists is changed, and the database appears only when all else
/// is done, so a run that fails can be repeated. Failures are thrown.
void makeSampleProject(const QString& folder, Database& presets);

} // namespace ostralim
