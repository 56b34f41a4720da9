#pragma once

#include "evaluation/results.h"
#include "store/data_access.h"

/// The evaluation of a test as it is stored. What a table lacks reads as 0. After a failure, which the
/// store has reported, a reader returns nothing and a writer false.
namespace ostralim {

/// The pictures under whose numbers the curves and their points are stored.
inline constexpr int shearStressPicture = 11;
inline constexpr int heavePicture = 13;

/// The points of the curves in G2_2, which are told by their KEN from the polylines that the diagrams draw.
clsDATEN measuredCurves(const Project& project, int id);

std::optional<Results> readResults(const Project& project, int id);
/// The series of the curve all have the same length.
std::optional<ShearCurve> readShearCurve(const Project& project, int id);
/// The curve up to the point of the shear strength, with displacement and shear stress only.
std::optional<ShearCurve> readCurveToPeak(const Project& project, int id);
/// The points of a picture, each at the place of its LFDNR (see namespace point).
std::optional<CharacteristicPoints> readCharacteristicPoints(const Project& project, int id, int picture);

/// The states from the first reading to the start of shearing, into A2.
bool writeConsolidation(const Project& project, int id, std::span<const SampleState> states);
/// E1, EP1 and SI1.
bool writeStartValues(const Project& project, int id, const SampleState& start);
/// The other results that this kind of test has.
bool writeResults(const Project& project, int id, const Results& results, TestKind kind);
/// Moves the progress to 76 between the two pictures.
bool writeShearCurve(const Project& project, int id, const ShearCurve& curve);
/// Replaces all points of a picture.
bool writeCharacteristicPoints(const Project& project, int id, int picture,
                               const CharacteristicPoints& points);
/// Gives the point at that place a new number and new coordinates; its name stays.
bool moveCharacteristicPoint(const Project& project, int id, int picture, int place,
                             const CharacteristicPoint& point);

} // namespace ostralim
