#pragma once

#include "plot/text.h"

namespace ostralim {

/// The current pen and font of a diagram object, plane or axonometric. Lines and texts share one
/// colour: the later of the two calls decides it.
class DrawingTools {
public:
    /// Sets the pen.
    void LINIENEINSTELLUNGEN(const Pen& pen = {}) { style_.pen = pen; }

    /// Sets the font. No face stands for Arial, and no size for 8 points.
    void SCHRIFTEINSTELLUNGEN(Font font = {}, const QColor& FARBE = Qt::black) {
        if (font.face.isEmpty())
            font.face = Font().face;
        if (font.size < 1)
            font.size = Font().size;
        style_.font = std::move(font);
        style_.pen.colour = FARBE;
    }

protected:
    TextStyle style_;
};

} // namespace ostralim
