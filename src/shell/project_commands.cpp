#include "shell/project_commands.h"

#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/product.h"
#include "widgets/long_work.h"

namespace ostralim {
namespace {

constexpr float compactionThresholdMb = 10;

constexpr Wording compactionOffer{"Datenbank hat %1 MB erreicht! \nSoll die Datei komprimiert werden?",
                                  "Database reaches %1 MB! \nDo you want to compact the file?"};
constexpr Wording compactionResult{"Datenbank wurde um %1 % auf %2 MB komprimiert !",
                                   "Database was compact about %1 % to %2 MB!"};
constexpr Wording saveQuestion{"Sollen die Änderungen in Projekt %1 gespeichert werden?",
                               "Do you want to save changes to project %1?"};

} // namespace

ProjectCommands::ProjectCommands(frmMAIN& window, Desktop& desktop, std::function<void()> showCompactionHelp)
    : window_(window), workspace_(window.workspace()), desktop_(desktop),
      showCompactionHelp_(std::move(showCompactionHelp)) {
    window.bind(window.menus.mnuSPEICHERN, [this](Guard&) { save(); });
    window.bind(window.menus.mnuKOMPRIMIEREN, [this](Guard&) { compact(); });
    window.bind(window.menus.mnuSCHLIESSEN, [this](Guard&) { quit(true); });
    window.bind(window.menus.mnuBEENDEN, [this](Guard&) { quit(false); });
    window.bindClosing([this](bool byCloseBox) { return mayClose(byCloseBox); });
}

/// The size of the working copy in units of 1,000,000 bytes, to one decimal.
float ProjectCommands::megabytes() const {
    const auto bytes = static_cast<double>(QFileInfo(workspace_.workingCopy().XMDBPFAD()).size());
    return toSingle(roundTo(bytes / 1e6, 1));
}

bool ProjectCommands::save() {
    const Project& project = workspace_.project();
    const QString caption = window_.menus.mnuSPEICHERN->text();
    if (const float size = megabytes(); size > compactionThresholdMb) {
        const Message offer{caption, project.text(compactionOffer).arg(formatNumber(size)), Icon::Question,
                            Buttons::YesNo, showCompactionHelp_};
        if (project.prompts.ask(offer) == Answer::Yes)
            compact();
    }
    return Guard(project.prompts, caption, Guard::VbError).step([&] {
        const LongWork work;
        workspace_.save();
    });
}

void ProjectCommands::compact() {
    const Project& project = workspace_.project();
    const QString caption = window_.menus.mnuKOMPRIMIEREN->text();
    Guard(project.prompts, caption, Guard::VbError).step([&] {
        const LongWork work;
        const float before = megabytes();
        project.cnnX.compact(workspace_.workingCopy().scratchPath());
        const float after = megabytes();
        const float gain = before > 0 ? toSingle(roundTo((before - after) * 100.0 / before, 1)) : 0;
        project.prompts.ask({caption,
                             project.text(compactionResult).arg(formatNumber(gain), formatNumber(after)),
                             Icon::Information});
    });
}

void ProjectCommands::quit(bool relaunch) {
    relaunch_ = relaunch;
    window_.close();
}

bool ProjectCommands::mayClose(bool byCloseBox) {
    const Project& project = workspace_.project();
    if (workspace_.hasUnsavedChanges()) {
        const Answer answer = project.prompts.ask({window_.menus.mnuBEENDEN->text(),
                                                   project.text(saveQuestion).arg(project.PROJEKT),
                                                   Icon::Question, Buttons::YesNoCancel});
        if (answer == Answer::Cancel || (answer == Answer::Yes && !save()))
            return false;
        workspace_.abandonChanges();
    }
    if (byCloseBox || relaunch_)
        startFrameProgram();
    return true;
}

void ProjectCommands::startFrameProgram() {
    for (const char* ending : {"", ".exe"}) {
        const QString path =
            findFile(workspace_.installation().familyFolder(), product::frameProgram + QString(ending));
        if (!QFileInfo(path).isFile())
            continue;
        Guard(workspace_.project().prompts, product::shortName, Guard::VbError).step([&] {
            desktop_.startProgram(path);
        });
        return;
    }
}

} // namespace ostralim
