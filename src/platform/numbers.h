#pragma once

#include <QString>

#include <optional>

/// Numbers to text and back, by the user's locale (the default QLocale), and the checked narrowings.
namespace ostralim {

/// The decimal separator of the user's locale.
QString DEZIMALPUNKT();

/// A number with an optional sign and exponent, blanks around it allowed. Nothing for anything else:
/// group separators (German "1.5"), "nan", "inf" and the empty text are no numbers.
std::optional<double> parseNumber(QStringView text, QStringView decimalSeparator = DEZIMALPUNKT());
/// Whether a text is a number by the rules of parseNumber, but one too large for a double ("1e400"),
/// which parseNumber refuses as well.
bool isBeyondDouble(QStringView text, QStringView decimalSeparator = DEZIMALPUNKT());

/// The general form: at most 7 digits for a float and 15 for a double, no trailing zeros, and an
/// exponent ("1,5E+07") only for very large and very small values.
QString formatNumber(float value);
QString formatNumber(double value);

/// By a pattern of "0" (a required digit), "#" (an optional one) and "." (the decimal separator), as
/// in "#0.0##". The empty pattern gives the general form. It is the digits of the general form that
/// are rounded, and what rounds to zero has no sign.
QString formatNumber(float value, QStringView pattern);
QString formatNumber(double value, QStringView pattern);

/// For set-up values, whose text is what gets stored: by the pattern, but in the general form when the
/// pattern would turn a value into zero (0.0004 by "0.000").
QString formatSetting(double value, QStringView pattern);

/// Rounds to the nearest integer, halves to the even one. Overflow outside 32 bits.
int toInteger(double value);
/// As toInteger, with Overflow outside 16 bits.
int toShort(double value);
/// Whether a number lies within the range of a float; false for inf and NaN.
bool fitsSingle(double value);
/// The nearest float. Overflow when there is none, so also for inf and NaN.
float toSingle(double value);
/// Rounds to a number of decimals, halves to even.
double roundTo(double value, int decimals);

} // namespace ostralim
