#pragma once

#include "platform/language.h"
#include "platform/prompts.h"

namespace ostralim {

/// What a typed value has to be. The limits belong to the range and apply to numbers only.
struct ValueRule {
    enum Kind { Number, WholeNumber, DateOrTime, Date, Time };

    float minimum = 0;
    float maximum = 0;
    Kind kind = Number;
};

/// The value check: true for a text that is blank or keeps the rule, else a box says what is wrong.
bool WERTPRUEFUNG(Prompts& prompts, const QString& text, const ValueRule& rule, const QString& title,
                  Language language = Language::German, Icon icon = Icon::Exclamation);

} // namespace ostralim
