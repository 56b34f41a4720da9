#include "documents/rich_text.h"

#include <gmock/gmock.h>

namespace ostralim {
namespace {

using testing::HasSubstr;

TEST(RichText, KeepsTheWordsAndStructureOfMarkdown) {
    for (const auto& [markdown, rtf] : {
             std::pair{"φ, m² and \\\\{x}", R"({\u966?, m\u178? and \\\{x\}})"},
             {"**bold** `code`", R"({\b bold}{ }{\f1 code})"},
             {"# Title", R"(\outlinelevel0)"},
             {"1. one\n2. two", R"(2.\tab {two})"},
             {"| a | b |\n|---|---|\n| c | d |", R"({d}\cell\row)"},
             {"[notes](docs/notes.md)", R"( {notes}\par)"},
             {"[site](https://example.org)", R"(HYPERLINK "https://example.org")"},
         })
        EXPECT_THAT(richTextOf(markdown).toStdString(), HasSubstr(rtf));
}

TEST(RichText, LeavesPicturesOutWithoutAGap) {
    EXPECT_EQ(richTextOf("before\n\n![The first page](page.png)\n\nafter").toStdString(),
              richTextOf("before\n\nafter").toStdString());
}

} // namespace
} // namespace ostralim
