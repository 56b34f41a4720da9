#pragma once

#include "store/project.h"
#include "widgets/child_window.h"

namespace ostralim {

/// The result pages that belong together.
enum class PageChain { SingleTest, Series };

/// Creates and loads the pages one after the other, hidden. It ends at the first that fails, with false
/// or with what that page threw; the pages so far stay loaded.
bool loadPages(PageChain chain, const Project& project, WindowHost& host);

} // namespace ostralim
