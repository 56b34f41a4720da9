#pragma once

#include "pages/canvas.h"
#include "pages/diagram_dialog.h"
#include "pages/multi/angle_set.h"

/// The diagrams of the angles of a series. Without a fit they say why, and draw what there is.
namespace ostralim {

/// A diagram's number, and the switches of M1 that choose what it shows.
struct AngleDiagram {
    int picture;
    std::vector<ElementSwitch> points; ///< For each of its sets.
    ElementSwitch deviations;          ///< The lines from the points to their fit.
    ElementSwitch numbers;
    /// Of a plane that stands alone on the floor of the box, and may be left out.
    std::optional<ElementSwitch> plane;
};

/// The angles over the logarithm of the stress, with their lines.
void drawAngleLines(const Canvas& canvas, const AngleDiagram& style, const std::vector<AngleSet>& sets);
DiagramDialogStyle angleLinesDialog(const char* name, const AngleDiagram& style);

/// One or two sets in space, with the block of their planes, which goes through the picture's row of G4.
void drawAnglePlanes(const Canvas& canvas, const AngleDiagram& style, const std::vector<AngleSet>& sets);
DiagramDialogStyle anglePlanesDialog(const char* name, const AngleDiagram& style);

} // namespace ostralim
