#pragma once

#include "grid/electronics_file.h"
#include "grid/grid_model.h"

namespace ostralim {

/// The title of the import's boxes.
inline constexpr auto importTitle = "MSFlexGrid / Importieren";

/// Adds the readings in the bytes of an electronics file to a grid, and refreshes it. They are all read
/// and converted before the first cell is touched, so after ImportFailure or ImportCancelled the grid
/// is as it was. `prompts` is asked about damaged cycles.
void importReadings(const QByteArray& file, ElectronicsConfiguration configuration, GridModel& grid,
                    Prompts& prompts);

} // namespace ostralim
