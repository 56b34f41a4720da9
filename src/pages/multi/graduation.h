#pragma once

#include "plot3d/space_diagram.h"

/// The frames of the large diagrams, whose axes are too long to be read from their ends alone: they get
/// faint grid lines and further numbers. Both answer as the scaling does, and leave the default pen behind.
namespace ostralim {

/// SKALEN, for a diagram with a logarithmic x axis.
bool drawGraduatedFrame(clsGRAFIK& diagram, const DiagramDescription& description, std::span<const float> X,
                        std::span<const float> Y);

/// SKALEN3D, with a grid on the floor and the far walls. Seen from where the x axis runs behind the
/// content, x is numbered and named along the front edge instead, and z numbered on the right.
bool drawGraduatedBox(cls3DGRAFIK& diagram, SpaceDescription description, const Viewpoint& viewpoint,
                      const std::vector<SpacePoint>& data);

} // namespace ostralim
