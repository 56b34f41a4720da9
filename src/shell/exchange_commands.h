#pragma once

#include "shell/main_window.h"

namespace ostralim {

/// The two commands of the File menu that take datasets beyond the project.
class ExchangeCommands {
public:
    explicit ExchangeCommands(frmMAIN& window);

private:
    void exchangeWithProject();

    frmMAIN& window_;
};

} // namespace ostralim
