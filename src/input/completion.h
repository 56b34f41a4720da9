#pragma once

#include "platform/value.h"

#include <QDateTime>

#include <span>

/// The rules that fill in what the user leaves out of the readings.
namespace ostralim {

/// The cells of one reading that the rules look at, as they were typed or imported.
struct TypedReading {
    Value date, time;
    Value force;        ///< The shear force, in E.
    Value displacement; ///< The shear displacement, which a standing reading repeats as it is.
};

/// How the shear box was driven.
struct Drive {
    double FST = 0;           ///< While the force is below this bound, in E, the box stands still.
    std::optional<double> V1; ///< The speed of the first shearing, mm/min.
    std::optional<double> V2; ///< The speed of the later ones, which go the way of the force.
};

/// Whether a cell holds nothing, which is all that the rules fill in. A text that is not a number, a
/// date or a time was typed or imported: it stays as it is, for the save to refuse and the user to mend.
bool isEmptyCell(const Value& value);

/// A last reading without a date or a time takes that of the reading above, when that is one; the only
/// one takes `now`.
void completeLastMoment(std::span<TypedReading> readings, const QDateTime& now);

/// Computes the displacement of each reading that has a force but no displacement, from the speed and
/// the time since the reading above. It stays empty when that speed, or a number above, is missing. A
/// reading whose displacement holds anything, a number or not, is passed over: it starts no shearing
/// and ends none.
void completeDisplacements(std::span<TypedReading> readings, const Drive& drive);

} // namespace ostralim
