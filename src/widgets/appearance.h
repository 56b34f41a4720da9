#pragma once

namespace ostralim {

/// Gives the application its style, colours and font, and Qt's own texts (standard buttons, the print
/// and colour dialogs) the language of the user interface. Call it once, before the first window.
void applyAppearance();

} // namespace ostralim
