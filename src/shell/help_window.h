#pragma once

#include "shell/manual.h"
#include "widgets/dialog.h"

class QListWidget;
class QTextBrowser;

namespace ostralim {

/// The manual in a modeless window: the topics on the left, the chosen one on the right.
class HelpWindow : public Dialog {
public:
    /// Brings up the owner's help window at a topic. Throws when the help file cannot be read.
    static void open(const QString& helpFile, HelpTopic topic, Language language, QWidget& owner);

private:
    HelpWindow(std::vector<Topic> topics, Language language, QWidget& owner);

    void turnTo(HelpTopic topic);

    const std::vector<Topic> topics_;
    QListWidget* const contents_;
    QTextBrowser* const text_;
};

} // namespace ostralim
