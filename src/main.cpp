#include "platform/product.h"
#include "platform/settings.h"
#include "shell/log_off.h"
#include "shell/program.h"
#include "widgets/appearance.h"
#include "widgets/box_prompts.h"

#include <QApplication>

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

    qInstallMessageHandler(endWithoutDisplay);
    const QApplication application(argc, argv);
    qInstallMessageHandler(nullptr);
    QApplication::setApplicationName(product::shortName);
    applyAppearance();

    BoxPrompts prompts;
    Desktop desktop;
    const LogOffWatch logOff;
    const Program program({QApplication::applicationDirPath(), DATENBANKPFAD(), BENUTZER()}, prompts,
                          desktop);
    return program.started() ? QApplication::exec() : EXIT_FAILURE;
}
