#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace ostralim {

enum class Icon { None, Information, Question, Exclamation, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

/// What a message box shows. Title and text are plain text.
struct Message {
    QString title;
    QString text;
    Icon icon = Icon::Exclamation;
    Buttons buttons = Buttons::Ok;
    /// When set, the box has a Help button that calls it and leaves the box open.
    std::function<void()> help;
};

/// The door through which every layer speaks to the user: boxes in the program, a script in tests.
class Prompts {
public:
    virtual ~Prompts() = default;

    /// A box that is dismissed answers Cancel, also one that offers only Yes and No.
    virtual Answer ask(const Message& message) = 0;
    /// An input box; nothing when it is cancelled.
    virtual std::optional<QString> input(const QString& title, const QString& prompt,
                                         const QString& proposal) = 0;

    /// A warning with an OK button.
    void warn(const QString& title, const QString& text) { ask({title, text}); }
    /// A warning with OK and Cancel; true for OK.
    bool warnAndGoOn(const QString& title, const QString& text) {
        return ask({title, text, Icon::Exclamation, Buttons::OkCancel}) == Answer::Ok;
    }
    /// A question with Yes and No; true for Yes.
    bool confirm(const QString& title, const QString& text) {
        return ask({title, text, Icon::Question, Buttons::YesNo}) == Answer::Yes;
    }
};

} // namespace ostralim
