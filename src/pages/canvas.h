#pragma once

#include "plot/drawing.h"
#include "plot/scroll_bar.h"
#include "store/project.h"

namespace ostralim {

/// What a page hands to the routine that draws one of its pictures.
struct Canvas {
    const Project& project;
    int dataset; ///< Whose diagram settings apply.
    /// This is the first drawing after an evaluation: settings start from their defaults.
    bool BONEU;
    bool onPaper;

    Drawing& drawing; ///< Empty, in mm from the upper left corner of the picture.
    QSizeF size;
    ScrollBarState& scrollBar; ///< Where the picture's bar stands, and what the picture wants of it.
};

} // namespace ostralim
