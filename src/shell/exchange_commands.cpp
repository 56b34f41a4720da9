#include "shell/exchange_commands.h"

#include "exchange/exchange_dialog.h"
#include "exchange/information_dialog.h"

namespace ostralim {

ExchangeCommands::ExchangeCommands(frmMAIN& window) : window_(window) {
    window.bind(window.menus.mnuEXPIMP, [this](Guard&) { exchangeWithProject(); });
    window.bind(window.menus.mnuEXPINF, [&window](Guard&) { frmEXPINF(window.project(), &window).ask(); });
}

void ExchangeCommands::exchangeWithProject() {
    frmEXPIMP dialog(window_.project(), &window_);
    window_.menus.setWorkEnabled(false);
    dialog.ask();
    window_.menus.setWorkEnabled(true);
    if (dialog.openedAnother())
        window_.workspace().markChanged();
}

} // namespace ostralim
