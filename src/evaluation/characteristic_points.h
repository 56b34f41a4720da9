#pragma once

#include "evaluation/derivative.h"
#include "evaluation/shear_curve.h"

/// The search for the points of a shear curve on which the results rest. Nothing is interpolated.
/// Results already issued rely on these very rules; docs/evaluation.md explains them.
///
/// Every search needs a curve of more than N points, with N at least 1.
namespace ostralim {

/// A named point of a curve. One that was not found has the coordinates 0.
struct CharacteristicPoint {
    QString TXT;  ///< Its name.
    int IPKT = 0; ///< Its number on the curve.
    float XP = 0; ///< The shear displacement [mm].
    float YP = 0; ///< The shear stress [kN/m²] or the heave [mm], as its picture shows.
};
using CharacteristicPoints = std::vector<CharacteristicPoint>;

/// The places in each list of points, which are stored as LFDNR.
namespace point {
enum OfSingleShearing { Peak, Residual, Start };
enum OfDilatancy { Contraction, Turning, Dilation };
enum OfRepeatedShearing { FirstPeak, SecondPeak, FirstResidual, SecondResidual, RepeatedStart };
} // namespace point

/// Shear strength, residual strength and start of a single shearing, by the criteria of the presets.
CharacteristicPoints strengthPoints(const ShearCurve& curve, const EvaluationPresets& presets);

/// The angle [rad] of heave over displacement, taken between points N apart.
Derivative dilatancyAngles(const ShearCurve& curve, int N);

/// Where the sample contracts most steeply, where it turns to dilating, and where it dilates most steeply.
CharacteristicPoints dilatancyPoints(const ShearCurve& curve, int N);

/// The maxima of the first two strokes of a repeated shearing and of the two before the last, and its start.
CharacteristicPoints strokeMaxima(const ShearCurve& curve);

/// The kind of test for which these points of the shear stress were found; nothing when they do not tell.
std::optional<TestKind> kindOf(const CharacteristicPoints& strength);

} // namespace ostralim
