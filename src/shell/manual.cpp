#include "shell/manual.h"

#include <QRegularExpression>

namespace ostralim {

std::vector<Topic> manualTopics(const QString& helpText, Language language) {
    static const QRegularExpression languageHeading(R"(^# .*<!-- language (\w+) -->)");
    static const QRegularExpression topicHeading(R"(^## (.*) <!-- topic (\d+) -->)");

    std::vector<Topic> topics;
    bool wanted = false;
    for (const QString& line : helpText.split('\n')) {
        if (const auto part = languageHeading.match(line); part.hasMatch())
            wanted = part.captured(1) == Wording{"de", "en"}.in(language);
        else if (const auto topic = topicHeading.match(line); wanted && topic.hasMatch())
            topics.push_back({static_cast<HelpTopic>(topic.captured(2).toInt()), topic.captured(1),
                              "## " + topic.captured(1) + '\n'});
        else if (wanted && !topics.empty())
            topics.back().markdown += line + '\n';
    }
    return topics;
}

} // namespace ostralim
