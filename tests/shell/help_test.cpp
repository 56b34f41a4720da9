#include "platform/files.h"
#include "shell/info_window.h"
#include "shell/manual.h"
#include "shell/program_fixture.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBrowser>

namespace ostralim {
namespace {

/// A file as the build has made it, beside this test program.
QString built(const QString& name) {
    return QApplication::applicationDirPath() + '/' + name;
}

class Help : public test::ProgramFixture {
protected:
    QString installed(const QString& name) const { return laboratory.programFolder() + '/' + name; }
    QString shownText() const { return window().findChild<QTextBrowser*>()->toPlainText(); }
};

TEST(Manual, HasTheSameTopicsInBothLanguages) {
    const auto numbers = [](Language language) {
        std::vector<HelpTopic> found;
        for (const Topic& topic : manualTopics(readFile(built("TQB.HLP")), language))
            found.push_back(topic.number);
        return found;
    };
    EXPECT_FALSE(numbers(Language::German).empty());
    EXPECT_EQ(numbers(Language::German), numbers(Language::English));
}

TEST_F(Help, EntriesFollowTheirFilesWithoutARestart) {
    start();
    const auto enabled = [&] {
        emit menus().mnuFRAGEZEICHEN->aboutToShow();
        QString states;
        for (const QAction* entry :
             {menus().mnuHILFE, menus().mnuREADME, menus().mnuHINWEISE, menus().mnuINFO})
            states += entry->isEnabled() ? '+' : '-';
        return states;
    };
    EXPECT_EQ(enabled(), "---+");
    for (const auto& [file, states] :
         {std::pair{"tqb.hlp", "+--+"}, {"TQB_H.DOC", "+-++"}, {"TQB.doc", "++++"}}) {
        replaceFile(installed(file), "x");
        EXPECT_EQ(enabled(), states);
    }

    menus().mnuREADME->trigger();
    menus().mnuHINWEISE->trigger();
    EXPECT_EQ(desktop.started, QStringList({installed("TQB.doc"), installed("TQB_H.DOC")}));
}

TEST_F(Help, OpensAtTheContentsAndFromTheOfferToCompactAtItsTopic) {
    for (const auto& [locale, contents, compaction] :
         {std::tuple{"de_DE", "Überblick\n", "Komprimieren\n"}, {"en_US", "Overview\n", "Compacting\n"}}) {
        const test::ScopedLocale language(locale);
        start(locale);
        copyFile(built("TQB.HLP"), installed("TQB.HLP"));
        menus().mnuHILFE->trigger();
        EXPECT_EQ(window().findChild<QDialog*>("cdlHILFE")->windowTitle(), "?/Hilfe");
        EXPECT_TRUE(shownText().startsWith(contents)) << shownText();
        const auto* topics = window().findChild<QListWidget*>();
        EXPECT_EQ(topics->horizontalScrollBar()->maximum(), 0) << "a title is cut";

        sql("CREATE TABLE ballast AS SELECT zeroblob(10500000)");
        prompts.answers = {Answer::No};
        menus().mnuSPEICHERN->trigger();
        prompts.shown.back().help();
        EXPECT_TRUE(shownText().startsWith(compaction)) << shownText();
    }
}

TEST(InformationWindow, CutsALongListOfDevelopersAtAComma) {
    const QString name(48, 'x');
    for (const auto& [developers, shown] : {std::pair<QString, QString>{name + "x,", name + "x,"},
                                            {name + ", abc", name + ", abc"},
                                            {name + "x, abc, def", name + "x, ..."},
                                            {name + ", abcdef, g", name + ", abcdef, ..."}})
        EXPECT_EQ(shortenedCredit(developers), shown);
}

} // namespace
} // namespace ostralim
