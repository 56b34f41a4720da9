#pragma once

#include "evaluation/characteristic_points.h"

#include <QStringList>

/// From the characteristic points to the figures of a test.
namespace ostralim {

/// Cut after nine decimals, as in the results already issued.
inline constexpr double radiansPerDegree = 0.017453292;

/// The test's row of A1. Stresses are in kN/m², displacements in mm, angles in degrees.
struct Results {
    // At the start of shearing.
    float E1 = 0;  ///< Void ratio.
    float EP1 = 0; ///< Vertical strain, as a ratio.
    float SI1 = 0; ///< Normal stress.
    float U0 = 0;  ///< Shear displacement.

    // At the shear strength (F) and the residual strength (R). Repeated shearing: means of two strokes.
    float TAF = 0, TAR = 0; ///< Shear stress.
    float SIF = 0, SIR = 0; ///< Normal stress.
    float UF = 0, UR = 0;   ///< Shear displacement.
    float PHF = 0, PHR = 0; ///< Friction angle.
    /// Brittleness index: the share of the strength that is lost, as a ratio. None without a strength.
    std::optional<float> IB;

    // Single shearing only: at the steepest contraction (MIN), the turn (0) and the steepest dilation (MAX).
    float PSF = 0, PSR = 0;                    ///< Dilatancy angle at the two strengths; PSR is always 0.
    float PSMIN = 0, PS0 = 0, PSMAX = 0;       ///< Dilatancy angle.
    float PHPSMIN = 0, PHPS0 = 0, PHPSMAX = 0; ///< Friction angle.
    float SIPSMIN = 0, SIPS0 = 0, SIPSMAX = 0; ///< Normal stress.
    float UPSMIN = 0, UPS0 = 0, UPSMAX = 0;    ///< Shear displacement.
    float W2PSMIN = 0, W2PS0 = 0, W2PSMAX = 0; ///< Heave since the start of shearing.

    // Repeated shearing only: at the first and second stroke of each strength.
    float TAF1 = 0, TAF2 = 0, TAR1 = 0, TAR2 = 0; ///< Shear stress, with its sign.
    float UF1 = 0, UF2 = 0, UR1 = 0, UR2 = 0;     ///< Shear displacement.
};

/// Results, and what the user must be told about them.
struct Findings {
    Results results;
    QStringList remarks;
};

// Both leave E1, EP1 and SI1 alone, take a missing point for 0, and throw Overflow.

/// For a curve of more than N points, with N at least 1.
Findings singleShearingResults(const ShearCurve& curve, CharacteristicPoints strength,
                               CharacteristicPoints dilatancy, const EvaluationPresets& presets);
Results repeatedShearingResults(const ShearCurve& curve, CharacteristicPoints maxima);

} // namespace ostralim
