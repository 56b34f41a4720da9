#pragma once

#include <optional>
#include <vector>

/// What the laboratory enters for a test, as far as the evaluation needs it. A reading's unit is
/// whatever its transducer delivers; the factors of the set-up turn it into kN or mm.
namespace ostralim {

struct Project;

// The enumerations have the order of their stored codes. A table may hold a code outside them.
enum class TestKind { SingleShearing, RepeatedShearing };
enum class SampleShape { Circle, Square };
enum class FrictionMethod { Conventional, WithDilatancy };
enum class PeakCriterion { Maximum, Slope, Displacement, LastValue };
enum class ResidualCriterion { Slope, Displacement, LastValue };
enum class DisplacementView { Unrolled, Hysteresis };

/// The test's row of E2.
struct SetUp {
    TestKind VART{};
    SampleShape PF{};
    float DP = 0;  ///< Diameter or side length of the sample [mm].
    float HP = 0;  ///< Height of the sample [mm].
    float RHS = 0; ///< Solid density [g/cm³].
    float RHD = 0; ///< Dry density [g/cm³]; 0 when it is not known.
    float ZN = 0;  ///< Normal force that the apparatus adds [kN].
    float FN = 0;  ///< Normal force per unit of reading [kN].
    float FT = 0;  ///< Shear force per unit of reading [kN].
    float FW = 0;  ///< Change of height per unit of reading [mm].
    float FU = 0;  ///< Shear displacement per unit of reading [mm].
    float FST = 0; ///< Shear-force readings below this bound are play, not shearing.
};

/// A row of E3.
struct Reading {
    float NU = 0;                             ///< Normal force.
    float TU = 0;                             ///< Shear force, negative when shearing backwards.
    float WU1 = 0, WU2 = 0, WU3 = 0, WU4 = 0; ///< Change of height at each gauge, upwards positive.
    float UU = 0;                             ///< Shear displacement.
};

/// The test's row of E4.
struct EvaluationPresets {
    FrictionMethod BVERF{};
    int N = 0; ///< Slopes are taken between points this far apart.
    PeakCriterion CF{};
    float KF = 0; ///< Limit slope for the shear strength [kN/m²/mm].
    float UF = 0; ///< Limit displacement for the shear strength [mm].
    ResidualCriterion CR{};
    float KR = 0; ///< Limit slope for the residual strength [kN/m²/mm].
    float UR = 0; ///< Limit displacement for the residual strength [mm].
    DisplacementView UTYP{};
    float DEU = 0; ///< Play of the displacement measurement [mm].
};

// What a table lacks reads as 0. Nothing is returned after a failure, which the store has reported.
std::optional<SetUp> readSetUp(const Project& project, int id);
std::optional<std::vector<Reading>> readReadings(const Project& project, int id);
std::optional<EvaluationPresets> readEvaluationPresets(const Project& project, int id);

} // namespace ostralim
