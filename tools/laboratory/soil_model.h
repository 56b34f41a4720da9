#pragma once

#include <vector>

/// Made-up shear tests that look like real ones. They serve the sample project, never a design.
/// Stresses are in kN/m², lengths in mm, speeds in mm/min, angles in degrees.
namespace ostralim {

/// What an ideal apparatus would measure at one moment.
struct Measurement {
    double minutes = 0;
    double normalStress = 0;
    double shearStress = 0;
    double heave = 0;
    double displacement = 0;
};

/// How a sample is loaded.
struct Loading {
    double height = 0;        ///< Of the sample.
    double seatingStress = 0; ///< From the weight of the piston.
    double normalStress = 0;
    double firstSpeed = 0;
    double laterSpeed = 0; ///< After the first reversal.
    double play = 0;       ///< What the drive travels idly at a reversal.
};

/// A medium sand, consolidated and sheared once. The denser it is and the lower the stress, the more it
/// dilates and the higher its peak; it softens to the friction angle at constant volume.
std::vector<Measurement> shearSand(const Loading& loading, double voidRatio, double constantVolumeAngle,
                                   int readings);

/// A clay, consolidated and sheared to and fro until it is down to its residual strength.
std::vector<Measurement> shearClay(const Loading& loading);

} // namespace ostralim
