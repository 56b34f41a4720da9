#pragma once

#include "grid/electronics_configuration.h"

/// Cuts the text of an electronics file into measuring cycles. The separators choose the layout:
///
///     TZS alone    one cycle per line           1;0.52;7.1;*
///     TZS and TZZ  all cycles in the first line #1;0.52;7.1;*#2;0.55;7.3;*#
///     no TZS       one value per line; a cycle begins with a line "ZL - 1" and one with its number
///
/// In the first two, the last two characters of a cycle are not part of its last value.
namespace ostralim {

/// Why a file cannot be imported, and where.
struct ImportFailure {
    Wording reason; ///< "%1" stands for the subject.
    QString subject;
    int line = 0;   ///< From 1; 0 when no one line is to blame.
    int cycle = -1; ///< Where all cycles stand in one line, the number of the cycle.

    QString text(Language language) const;
};

/// The user would not go on after a damaged cycle.
struct ImportCancelled {};

/// What a cycle holds for one assignment.
struct CycleValue {
    QStringView text; ///< Part of the file's text, without blanks around it. Empty when it is missing.
    int line = 0;
};

struct Cycle {
    int number = 0;
    std::vector<CycleValue> values; ///< One for each assignment.
};

/// The decimal separator of a number of a file, whatever the locale: a comma when it has one, else a point.
QStringView fileDecimalSeparator(QStringView text);
/// A number with a decimal point or a decimal comma.
std::optional<double> parseFileNumber(QStringView text);

/// Tells of a damaged or missing cycle; true to go on without it.
using DamageQuestion = std::function<bool(const QString& message)>;

/// The cycles of a file, never more than `limit` + 1. Throws ImportFailure and ImportCancelled.
std::vector<Cycle> readCycles(QStringView text, const ElectronicsConfiguration& configuration, int limit,
                              const DamageQuestion& goOn);

} // namespace ostralim
