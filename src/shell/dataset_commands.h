#pragma once

#include "shell/main_window.h"
#include "shell/selection_dialog.h"

namespace ostralim {

class mdiEINGABE;

/// The commands on datasets: new, open, select and delete, and the two panels that end an input.
class DatasetCommands {
public:
    explicit DatasetCommands(frmMAIN& window);

private:
    void create();
    void open();
    void select();
    void remove();
    void saveInput();

    /// Shows the selection list. The datasets that are active afterwards; nothing when it is cancelled.
    std::optional<std::vector<Dataset>> choose(frmAUSWAHL::Mode mode);
    mdiEINGABE& beginInput();
    void endInput();
    void setInputOpen(bool open);

    frmMAIN& window_;
    const Project& project_;
};

} // namespace ostralim
