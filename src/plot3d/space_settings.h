#pragma once

#include "plot3d/plane_block.h"

#include <optional>

/// What the project keeps of an axonometric picture. A missing row reads as all 0. A failure shows the
/// "Datenfehler" box and answers nothing, or false.
namespace ostralim {

struct Project;

/// The picture's row of G0.
struct SpaceSettings {
    Viewpoint viewpoint;
    /// The margins in mm between the drawing area and the box: left, right, upper, lower.
    float RL = 5, RR = 5, RO = 5, RU = 5;
    SpaceBox limits; ///< XMIN to ZMAX; real values also on a logarithmic axis.
};

std::optional<SpaceSettings> loadSpaceSettings(const Project& project, int ID, int IDOBJEKT);
bool storeSpaceSettings(const Project& project, int ID, int IDOBJEKT, const SpaceSettings& settings);

/// The picture's row of G4.
std::optional<PlaneBlock> loadPlaneBlock(const Project& project, int ID, int IDOBJEKT);
bool storePlaneBlock(const Project& project, int ID, int IDOBJEKT, const PlaneBlock& block);

} // namespace ostralim
