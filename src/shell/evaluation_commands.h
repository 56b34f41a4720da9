#pragma once

#include "shell/page_chain.h"
#include "shell/page_commands.h"

namespace ostralim {

/// The Evaluate menu: from the active datasets to their result pages.
class EvaluationCommands {
public:
    EvaluationCommands(frmMAIN& window, PageCommands& pages);

private:
    void updateMenu();
    void recalculate(Guard& guard);
    void showResults(Guard& guard);
    void evaluateSeries(Guard& guard);

    int activeId() const;
    bool checkMembers();
    /// The comment of a new series, and its presets when it is to be fitted. False after a box.
    bool askForSeriesPresets();

    /// Has the pages loaded, unless they are and nothing has changed since. True when all of them are whole.
    bool provide(PageChain chain, Guard& guard);
    /// Whatever was loaded comes to the front.
    void present(PageChain chain);
    Value changeCount() const;

    frmMAIN& window_;
    const Project& project_;
    PageCommands& pages_;
    bool whole_ = false; ///< Whether the last loading went through.
    Value loadedAt_;     ///< The change count at which the pages were loaded whole.
};

} // namespace ostralim
