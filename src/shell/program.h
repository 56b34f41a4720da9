#pragma once

#include "shell/desktop.h"
#include "shell/main_window.h"
#include "shell/screen_progress.h"

namespace ostralim {

/// One run of the program, from start-up to shut-down: the workspace, the main window and the
/// commands, put together. The executable, the tests and the benchmark all enter here.
class Program {
public:
    /// Starts up and shows the main window, unless start-up fails.
    Program(const Installation& installation, Prompts& prompts, Desktop& desktop, const Waits& waits = {});
    /// Shuts down without asking. Changes that were neither saved nor given up wait for the next start.
    ~Program();

    bool started() const { return window_ != nullptr; }
    frmMAIN& window() const { return *window_; }

private:
    struct Commands;

    ScreenProgress progress_;
    std::unique_ptr<Workspace> workspace_;
    std::unique_ptr<frmMAIN> window_;
    std::unique_ptr<Commands> commands_;
};

} // namespace ostralim
