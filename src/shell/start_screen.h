#pragma once

#include "platform/language.h"
#include "widgets/child_window.h"

class QFrame;
class QLabel;
class QProgressBar;

namespace ostralim {

/// The start screen: the maker, the title, and the one progress bar. It stays behind all other windows.
class mdiAUTOSTART : public ChildWindow {
public:
    mdiAUTOSTART(Language language, WindowHost& host);

    QLabel* const lblTITEL;           ///< The program's title.
    QLabel* const lblUNTERTITEL;      ///< Its subtitle.
    QLabel* const lblVERSION;         ///< Its version.
    QProgressBar* const pgbBERECHNEN; ///< 0 to 100; hidden while nothing is being calculated.

private:
    void resizeEvent(QResizeEvent* event) override;

    QFrame* const fraKOPF; ///< The maker's address and logo.
    QWidget* const imgDIA; ///< The shear box.
};

} // namespace ostralim
