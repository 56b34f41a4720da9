#pragma once

#include "shell/main_window.h"

namespace ostralim {

/// The commands of the Tools menu that edit the shear devices and the electronics configurations.
class PresetCommands {
public:
    explicit PresetCommands(frmMAIN& window);
};

} // namespace ostralim
