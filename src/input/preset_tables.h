#pragma once

#include "store/data_access.h"

class QLayout;

/// The tables of the presets database, and what the dialogs that edit them have in common.
namespace ostralim {

class clsFLX;

/// All rows of a table of the presets database.
clsDATEN presetTable(const Project& project, const QString& table);
/// The names of the saved electronics configurations.
QStringList configurationNames(const Project& project);

/// A grid with the buttons "cmdH" and "cmdW" beside it, which insert and remove a row.
QLayout* withRowButtons(clsFLX& grid);

/// Runs `write` in one transaction of the presets. False, with nothing stored and the failure shown,
/// when `write` answers false or the transaction fails.
bool storePresets(const Project& project, const std::function<bool()>& write);

} // namespace ostralim
