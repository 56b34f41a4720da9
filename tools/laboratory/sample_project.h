#pragma once

#include "laboratory/sample_electronics.h"

namespace ostralim {

class Database;

/// Makes the sample project in a folder that has no project database: five evaluated tests of a sand and
/// one of a clay, with made-up readings, and their files in ELEK. Their device and electronics are added
/// to the presets. No file or preset that exists is changed, and the database appears only when all else
/// is done, so a run that fails can be repeated. Failures are thrown.
void makeSampleProject(const QString& folder, Database& presets);

/// A test of the sample's sand, logged more often and by noisier transducers.
struct LongTest {
    QString KEN;
    int readings = 0;
    float RHD = 1.68f;         ///< Dry density, g/cm³.
    double normalStress = 100; ///< kN/m².
    const SampleElectronics* electronics = &linePerCycle;
};

/// Adds it to a project, evaluated, with its file in ELEK and its presets. Failures are thrown.
void addLongTest(const Project& project, const LongTest& test);

} // namespace ostralim
