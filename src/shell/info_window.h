#pragma once

#include "shell/start_screen.h"
#include "widgets/dialog.h"

namespace ostralim {

/// A list of developers, cut after its first comma from the 50th character on.
QString shortenedCredit(const QString& developers);

/// The information window: the maker, and the program as the start screen names it.
class frmINFO : public Dialog {
public:
    frmINFO(const mdiAUTOSTART& startScreen, Language language, QWidget* parent);
};

} // namespace ostralim
