#pragma once

#include "platform/language.h"

#include <vector>

namespace ostralim {

/// The numbers by which the program asks for a topic of its manual.
enum class HelpTopic { Contents = 1, Compaction = 34 };

/// One topic of the manual.
struct Topic {
    HelpTopic number;
    QString title;
    QString markdown; ///< The text, beginning with its heading.
};

/// The topics that a help file has in one language, in their order. The file is Markdown in which
/// "# Manual <!-- language en -->" begins a language and "## Keys <!-- topic 40 -->" a topic.
std::vector<Topic> manualTopics(const QString& helpText, Language language);

} // namespace ostralim
