#include "platform/value_check.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

namespace ostralim {
namespace {

TEST(ValueCheck, SaysWhatIsWrongWithAText) {
    const ValueRule speed{0.0001f, 10}, count{1, 5, ValueRule::WholeNumber},
        date{.kind = ValueRule::DateOrTime};
    const QString range = "T: Zahlenwert außerhalb der vorgegeben Schranken:\r\nMinimum: 0,0001, Maximum: 10";
    const struct {
        QString text;
        ValueRule rule;
        QString box;
    } cases[] = {
        {"  ", count, ""},
        {" 0,0001 ", speed, ""},
        {"10", speed, ""},
        {"0", speed, range},
        {"1e300", speed, range},
        {"1.5", speed, "T: Eingegeber Wert ist kein gültiges Zahlenformat!"},
        {"2,5", count, "T: Eingegeber Wert ist keine ganze Zahl!"},
        {"24.12.26", date, ""},
        {"9:05", date, ""},
        {"31.02.26", date, "T: Eingegeber Wert ist kein gültiges Datums- oder Zeitformat!"},
    };
    test::ScriptedPrompts prompts;
    for (const auto& [text, rule, box] : cases) {
        EXPECT_EQ(WERTPRUEFUNG(prompts, text, rule, "T"), box.isEmpty()) << text;
        EXPECT_EQ(prompts.take(), box) << text;
    }
}

} // namespace
} // namespace ostralim
