#include "platform/product.h"
#include "platform/settings.h"
#include "shell/log_off.h"
#include "shell/program.h"
#include "widgets/appearance.h"
#include "widgets/box_prompts.h"
#include "widgets/guarded_application.h"

#include <cstdio>
#include <cstdlib>

namespace {

/// Qt aborts with a crash dump when it finds no display.
void endWithoutDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg)
        return;
    std::fputs("Ostralim needs a graphical display and cannot open one.\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char** argv) {
    using namespace ostralim;

    BoxPrompts prompts; // Before the application, which may still handle events when it ends.
    qInstallMessageHandler(endWithoutDisplay);
    GuardedApplication application(argc, argv);
    qInstallMessageHandler(nullptr);
    application.reportTo(&prompts);
    QApplication::setApplicationName(product::shortName);
    applyAppearance();

    Desktop desktop;
    const LogOffWatch logOff;
    const Program program({QApplication::applicationDirPath(), DATENBANKPFAD(), BENUTZER()}, prompts,
                          desktop);
    return program.started() ? QApplication::exec() : EXIT_FAILURE;
}
