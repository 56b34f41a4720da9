#pragma once

#include <QDateTime>

#include <vector>

/// The made-up measuring electronics of the sample project, one for each layout of a file.
namespace ostralim {

struct Project;

/// One measuring cycle, with forces in N and lengths in µm.
struct LoggedCycle {
    QDateTime time;
    int NU = 0, TU = 0, WU1 = 0, WU2 = 0, UU = 0;
};

/// The names are those of the configuration's columns; empty texts stand for settings that are not used.
struct SampleElectronics {
    QString AKVK, KOM;
    QString fileEnding;
    QString TZS, TZZ, KENZ1NR, KENZ1KZ, DATUM;

    /// The file that it would write.
    QByteArray file(const std::vector<LoggedCycle>& cycles) const;
    /// Adds its configuration to the presets, unless they have one of that name. Failures are thrown.
    void offer(const Project& project) const;
};

extern const SampleElectronics linePerCycle, linePerValue, singleLine;

} // namespace ostralim
