#include "shell/help_commands.h"

#include "platform/files.h"
#include "platform/product.h"
#include "shell/help_window.h"
#include "shell/info_window.h"
#include "widgets/pointer.h"

#include <QApplication>

namespace ostralim {
namespace {

// What follows the program's short name in the names of its files.
constexpr auto manual = ".HLP";
constexpr auto readMe = ".doc";
constexpr auto notes = "_H.doc";

} // namespace

HelpCommands::HelpCommands(frmMAIN& window, Desktop& desktop) : window_(window), desktop_(desktop) {
    const Menus& menus = window.menus;
    window.bind(menus.mnuFRAGEZEICHEN, [this](Guard&) { enableEntries(); });
    window.bind(menus.mnuHILFE, [this](Guard&) { showTopic(HelpTopic::Contents); });
    window.bind(menus.mnuREADME, [this](Guard&) { openDocument(readMe, "?/ReadMe"); });
    window.bind(menus.mnuHINWEISE, [this](Guard&) { openDocument(notes, "?/Hinweise"); });
    window.bind(menus.mnuINFO, [&window](Guard&) {
        frmINFO(window.startScreen(), window.project().SPRACHE, &window).ask();
    });
}

void HelpCommands::enableEntries() {
    window_.menus.mnuHILFE->setEnabled(QFile::exists(programFile(manual)));
    window_.menus.mnuREADME->setEnabled(QFile::exists(programFile(readMe)));
    window_.menus.mnuHINWEISE->setEnabled(QFile::exists(programFile(notes)));
}

void HelpCommands::showTopic(HelpTopic topic) {
    Guard(window_.project().prompts, "?/Hilfe", Guard::VbError).step([&] {
        QWidget* box = QApplication::activeModalWidget();
        HelpWindow::open(programFile(manual), topic, window_.project().SPRACHE, box ? *box : window_);
    });
}

void HelpCommands::openDocument(const char* ending, const QString& errorTitle) {
    Guard(window_.project().prompts, errorTitle, Guard::VbError).step([&] {
        const Pointer hourglass;
        desktop_.openDocument(programFile(ending));
    });
}

/// The path of a file in the program folder, whatever its letter case; for a missing one, where it belongs.
QString HelpCommands::programFile(const char* ending) const {
    const QString& folder = window_.workspace().installation().programFolder;
    const QString name = product::shortName + QString(ending);
    const QString found = findFile(folder, name);
    return found.isEmpty() ? folder + '/' + name : found;
}

} // namespace ostralim
