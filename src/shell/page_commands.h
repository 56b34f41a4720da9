#pragma once

#include "shell/desktop.h"
#include "shell/main_window.h"
#include "shell/page_chain.h"

#include <QDialog>
#include <QPointer>

namespace ostralim {

/// The panels that act on the loaded result pages: navigating, printing, copying and closing.
class PageCommands {
public:
    PageCommands(frmMAIN& window, Desktop& desktop);

    /// Brings the first loaded page to the front, shows the panels and disables the File menu.
    /// Does nothing when no page is loaded. A page that comes to the front hides the panel without a
    /// command; the pages of a test show their panels afterwards, so that it stays until then.
    void showPages(PageChain chain);
    /// Unloads the pages with all their windows, and gives the menus back.
    void closePages();

private:
    void setPanelsVisible(bool visible);
    void openNavigator();
    QString documentName() const;
    void print();
    void saveScreenCopy();
    void sendToWordProcessor();

    frmMAIN& window_;
    Desktop& desktop_;
    QPointer<QDialog> navigator_;
};

} // namespace ostralim
