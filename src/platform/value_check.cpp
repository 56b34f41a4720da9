#include "platform/value_check.h"

#include "platform/dates.h"
#include "platform/numbers.h"

#include <cmath>
#include <limits>

namespace ostralim {
namespace {

constexpr Wording notADate{"Eingegeber Wert ist kein gültiges Datums- oder Zeitformat!",
                           "Type of value is neither date nor time!"};
constexpr Wording notANumber{"Eingegeber Wert ist kein gültiges Zahlenformat!",
                             "Type of value is not numeric!"};
constexpr Wording outOfRange{"Zahlenwert außerhalb der vorgegeben Schranken:",
                             "Numeric value out of preset limits:"};
constexpr Wording notWhole{"Eingegeber Wert ist keine ganze Zahl!", "Type of value is not an integer!"};

/// What is wrong with a text; empty when nothing is.
QString objection(const QString& text, const ValueRule& rule, Language language) {
    if (text.isEmpty())
        return {};
    if (rule.kind != ValueRule::Number && rule.kind != ValueRule::WholeNumber) {
        const bool date = rule.kind != ValueRule::Time && parseDate(text);
        const bool time = rule.kind != ValueRule::Date && parseTime(text);
        return date || time ? QString() : notADate.in(language);
    }

    const std::optional<double> number = parseNumber(text);
    if (!number)
        return notANumber.in(language);
    const bool isSingle = std::abs(*number) <= std::numeric_limits<float>::max();
    if (!isSingle || toSingle(*number) < rule.minimum || toSingle(*number) > rule.maximum)
        return outOfRange.in(language) + "\r\nMinimum: " + formatNumber(rule.minimum) +
               ", Maximum: " + formatNumber(rule.maximum);
    if (rule.kind == ValueRule::WholeNumber && toSingle(*number) != std::trunc(toSingle(*number)))
        return notWhole.in(language);
    return {};
}

} // namespace

bool WERTPRUEFUNG(Prompts& prompts, const QString& text, const ValueRule& rule, const QString& title,
                  Language language, Icon icon) {
    const QString reason = objection(text.trimmed(), rule, language);
    if (!reason.isEmpty())
        prompts.ask({title, reason, icon});
    return reason.isEmpty();
}

} // namespace ostralim
