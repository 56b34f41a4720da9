#pragma once

#include <optional>

namespace ostralim {

struct Project;

/// A plane diagram's row of G0, which keeps its layout from one run of the program to the next.
struct DiagramSettings {
    int OX = 1; ///< 1: x grows to the right. Anything else: to the left.
    int OY = 1; ///< 1: y grows upwards. Anything else: downwards.
    /// The margins in mm between the drawing area and the diagram box: left, right, upper, lower.
    float RL = 0, RR = 0, RO = 0, RU = 0;
    /// The limits of the axes; real values also on a logarithmic one.
    float XMIN = 0, XMAX = 0, YMIN = 0, YMAX = 0;
    float MYMX = 0; ///< When above 0, the imposed ratio MY / MX.
    /// The scales in units (or decades) per mm. 0 asks for one that follows the limits.
    float MX = 0, MY = 0;
};

/// The settings of a picture; all 0 without a row. Nothing, after the "Datenfehler" box, on failure.
std::optional<DiagramSettings> loadDiagramSettings(const Project& project, int ID, int IDOBJEKT);
/// Writes all of them. False, after the "Datenfehler" box, on failure.
bool storeDiagramSettings(const Project& project, int ID, int IDOBJEKT, const DiagramSettings& settings);

} // namespace ostralim
