#pragma once

#include <QString>

namespace ostralim {

/// A program that lies in a source tree runs without frame program, archive and presets database.
inline bool isDeveloperMode(const QString& programFolder) {
    return programFolder.contains("SOURCE", Qt::CaseInsensitive);
}

/// The project of developer mode. It lies beside the program folder and holds the preset tables too.
inline constexpr auto developerProject = "TE0000.00";

} // namespace ostralim
