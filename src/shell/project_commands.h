#pragma once

#include "shell/desktop.h"
#include "shell/main_window.h"

namespace ostralim {

/// The commands on the project as a whole: saving, compacting, and the ways of quitting.
class ProjectCommands {
public:
    /// `showCompactionHelp` stands behind the Help button of the offer to compact.
    ProjectCommands(frmMAIN& window, Desktop& desktop, std::function<void()> showCompactionHelp);

private:
    bool save();
    void compact();
    void quit(bool relaunch);
    bool mayClose(bool byCloseBox);
    void startFrameProgram();

    float megabytes() const;

    frmMAIN& window_;
    Workspace& workspace_;
    Desktop& desktop_;
    std::function<void()> showCompactionHelp_;
    bool relaunch_ = false; ///< Whether the frame program takes over.
};

} // namespace ostralim
