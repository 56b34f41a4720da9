#pragma once

#include "shell/desktop.h"
#include "shell/main_window.h"
#include "shell/manual.h"

namespace ostralim {

/// The "?" menu: the manual, the two documents and the information window.
class HelpCommands {
public:
    HelpCommands(frmMAIN& window, Desktop& desktop);

    /// Opens the manual. It can be read while a modal box waits, and then closes with that box.
    void showTopic(HelpTopic topic);

private:
    void enableEntries();
    void openDocument(const char* ending, const QString& errorTitle);
    QString programFile(const char* ending) const;

    frmMAIN& window_;
    Desktop& desktop_;
};

} // namespace ostralim
