#include "shell/program.h"

#include "platform/product.h"
#include "shell/dataset_commands.h"
#include "shell/evaluation_commands.h"
#include "shell/exchange_commands.h"
#include "shell/help_commands.h"
#include "shell/preset_commands.h"
#include "shell/project_commands.h"

namespace ostralim {

/// Each group binds itself to its menu entries and panels.
struct Program::Commands {
    frmMAIN& window;
    Desktop& desktop;

    HelpCommands help{window, desktop};
    ProjectCommands project{window, desktop, [this] { help.showTopic(HelpTopic::Compaction); }};
    DatasetCommands datasets{window};
    ExchangeCommands exchange{window};
    PresetCommands presets{window};
    PageCommands pages{window, desktop};
    EvaluationCommands evaluation{window, pages};
};

Program::Program(const Installation& installation, Prompts& prompts, Desktop& desktop, const Waits& waits)
    : workspace_(Workspace::open(installation, prompts, progress_)) {
    if (!workspace_)
        return;
    window_ = std::make_unique<frmMAIN>(*workspace_, waits);
    commands_.reset(new Commands{*window_, desktop});
    progress_.attach(window_->startScreen().pgbBERECHNEN);
    Guard(prompts, product::shortName, Guard::VbError).step([&] { window_->DATENSATZANZEIGEN(); });
    window_->showMaximized();
}

Program::~Program() {
    commands_.reset();
    window_.reset();
    if (workspace_)
        workspace_->close();
}

} // namespace ostralim
