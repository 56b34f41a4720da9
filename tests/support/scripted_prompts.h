#pragma once

#include "platform/prompts.h"
#include "support/printing.h"

#include <QStringList>

#include <deque>
#include <vector>

namespace ostralim::test {

/// Records the boxes and answers from a script; when that runs out, with OK or Yes.
class ScriptedPrompts : public Prompts {
public:
    std::deque<Answer> answers;
    std::deque<std::optional<QString>> inputs; ///< When they run out, the proposal is taken.
    std::vector<Message> shown;

    Answer ask(const Message& message) override {
        shown.push_back(message);
        const bool question = message.buttons == Buttons::YesNo || message.buttons == Buttons::YesNoCancel;
        return next(answers, question ? Answer::Yes : Answer::Ok);
    }

    std::optional<QString> input(const QString& title, const QString& prompt,
                                 const QString& proposal) override {
        shown.push_back({title, prompt});
        return next(inputs, std::optional(proposal));
    }

    /// The boxes since the last call, each as "title: text", one after the other with " | " between.
    QString take() {
        QStringList boxes;
        for (const Message& message : std::exchange(shown, {}))
            boxes << message.title + ": " + message.text;
        return boxes.join(" | ");
    }

private:
    template <class T>
    static T next(std::deque<T>& script, T otherwise) {
        if (script.empty())
            return otherwise;
        T first = script.front();
        script.pop_front();
        return first;
    }
};

} // namespace ostralim::test
