#include "shell/preset_commands.h"

#include "input/device_presets_dialog.h"
#include "input/electronics_presets_dialog.h"

namespace ostralim {
namespace {

template <class PresetDialog>
frmMAIN::Command editWith(frmMAIN& window) {
    return [&window](Guard&) {
        if (PresetDialog(window.project(), &window).ask())
            window.workspace().markChanged();
    };
}

} // namespace

PresetCommands::PresetCommands(frmMAIN& window) {
    window.bind(window.menus.mnuVVORGABEN, editWith<frmVVORGABEN>(window));
    window.bind(window.menus.mnuVEVORGABEN, editWith<frmVEVORGABEN>(window));
}

} // namespace ostralim
