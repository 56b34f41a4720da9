#pragma once

#include "store/project.h"

#include <optional>
#include <vector>

namespace ostralim {

/// Where one value of a measuring cycle goes: a row of TQB_VE2.
struct ValueAssignment {
    QString SPALTE;          ///< The import key of its grid column.
    int POSITION = 0;        ///< Its place in the cycle, from 0.
    QString PRAEFIX, SUFFIX; ///< As many characters are cut off; which ones is not compared.
    float FAKTOR = 1;        ///< The conversion factor.
};

/// How the files of one measuring electronics are read: a row of TQB_VE1 with its assignments.
struct ElectronicsConfiguration {
    int ZL = 0;      ///< The number of values in a cycle.
    QString TZS;     ///< The separator of values; empty when each has a line of its own.
    QString TZZ;     ///< The separator of cycles that stand in one line; else empty.
    QString KENZ1NR; ///< The number of the first cycle to read.
    QString KENZ1KZ; ///< Without that number: a marker after which reading begins.
    QString DATUM;   ///< Where "TT", "MM" and "JJJJ" or "JJ" stand in a date.
    QString UHRZEIT; ///< Where "hh", "mm" and "ss" stand in a time.
    std::vector<ValueAssignment> assignments; ///< Only those that have a position.
};

/// The configuration of that name, with "<TAB>" and "<BLANK>" resolved. Throws when there is none.
ElectronicsConfiguration readConfiguration(const Project& project, const QString& AKVK);
/// A stored cycle length ZL or position POSITION; nothing for Null. Throws, naming the table and the
/// column, unless it is a whole number: one rounded from 2.5 would read another value of the file.
std::optional<int> configurationCount(const Value& stored, const char* table, const char* column);
/// The stored number IDK of the configuration of that name. Throws, with the reason, unless it is a
/// whole number that no configuration of another name has: its rows could be another's.
int configurationNumber(const Project& project, const Value& IDK, const QString& AKVK);

} // namespace ostralim
