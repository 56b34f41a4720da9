#pragma once

#include "evaluation/inputs.h"

/// The sample as it was built in, and what one reading says of it. Stresses are in kN/m², lengths in mm.
/// A result beyond single precision throws Overflow.
namespace ostralim {

/// An area, stress or length below this counts as none.
inline constexpr float negligible = 1e-7f;

/// The area of the shear plane [m²]; 0 for an unknown shape.
float shearArea(const SetUp& setUp);

/// The void ratio as built in; 0 when the densities give none.
float initialVoidRatio(const SetUp& setUp);

/// The degree of saturation as built in [%], from the water content as a ratio and the dry and solid
/// density [g/cm³]. Nothing when a density is not known.
std::optional<float> saturation(float WG, float RHD, float RHS);

/// The sample at one reading.
struct SampleState {
    float normalStress = 0;
    float shearStress = 0;
    float displacement = 0;
    float heave = 0;  ///< The mean change of height; settlement is negative.
    float strain = 0; ///< The vertical strain; compression is positive.
    float voidRatio = 0;
};

/// For a set-up that has a shear area and a height.
SampleState sampleState(const Reading& reading, const SetUp& setUp);

} // namespace ostralim
