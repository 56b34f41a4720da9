#pragma once

#include "platform/prompts.h"

namespace ostralim {

/// Prompts as modal boxes over whichever window the user is working in.
class BoxPrompts : public Prompts {
public:
    Answer ask(const Message& message) override;
    std::optional<QString> input(const QString& title, const QString& prompt,
                                 const QString& proposal) override;
};

} // namespace ostralim
