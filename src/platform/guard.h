#pragma once

#include "platform/error.h"
#include "platform/prompts.h"

#include <functional>

namespace ostralim {

/// Runs the steps of one routine and shows each failure in the OK/Cancel error box.
/// After OK the next step runs; after Cancel the remaining steps are skipped.
///
///     Guard guard(prompts, "Drucken von Seite 1", Guard::VbFehler);
///     guard.step([&] { drawFrame(); });
///     guard.step([&] { drawPictures(); });
///
/// Work that is pointless after a failure belongs in the same step, so that one cause gives one box.
class Guard {
public:
    /// The word that opens the box: "VB-Error: ", "VB-Error ", "VB-Fehler: ", "VB-Fehler:" or "FehlerNr.:".
    enum Opening { VbError, VbErrorNoColon, VbFehler, VbFehlerNoBlank, FehlerNr };

    /// `lead` is an optional paragraph above the error.
    Guard(Prompts& prompts, QString title, Opening opening, QString lead = {});

    /// True when the step ran to its end.
    bool step(const std::function<void()>& work);
    /// Shows a failure that was caught elsewhere; true when the user goes on.
    bool report(const Error& error);

    bool cancelled() const { return cancelled_; }

private:
    Prompts& prompts_;
    QString title_;
    Opening opening_;
    QString lead_;
    bool cancelled_ = false;
};

} // namespace ostralim
