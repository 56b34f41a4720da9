#include "platform/files.h"
#include "program_fixture.h"
#include "support/full_disk.h"
#include "support/without_root.h"

#include <QCoreApplication>
#include <QLabel>

#include <gmock/gmock.h>

namespace ostralim {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class Lifecycle : public test::ProgramFixture {
protected:
    QString workingCopy() const { return folder.filePath("BENUTZER/" + user + "/TQB.mdb"); }

    static QString rowsOf(const QString& path, const QString& query) {
        Database file(path);
        return test::dump(file, query);
    }
    QString inControl() const {
        return rowsOf(laboratory.databaseFolder() + "/ARCHIV.mdb", "SELECT PROG FROM ADMIN ORDER BY rowid");
    }
    QString savedLabels(const QString& project = "P1") const {
        return rowsOf(projectFile(project), "SELECT KEN FROM E1");
    }

    void addDataset(const QString& label) {
        database().execute("INSERT INTO E1 (ID, KEN) VALUES (1, ?)", {label});
        window().workspace().markChanged();
    }
    void addMegabytes(int count) {
        database().execute("INSERT INTO G1 (ID, TXT) VALUES (1, hex(zeroblob(?)))", {count * 500'000});
    }
    std::string boxes() { return prompts.take().toStdString(); }
};

TEST_F(Lifecycle, TakesTheLaunchRecordOverAndHandsItBack) {
    // The record is the user's first row; a further one is not touched.
    laboratory.prepare(user, "P1");
    Database(laboratory.databaseFolder() + "/ARCHIV.mdb")
        .execute("INSERT INTO ADMIN (BENUTZER, PROG) VALUES (?, 'ANDERS')", {user.toLower()});
    ASSERT_TRUE(restart());
    EXPECT_EQ(inControl(), "TQB; ANDERS");
    EXPECT_TRUE(QFile::exists(workingCopy()));

    menus().mnuBEENDEN->trigger();
    EXPECT_FALSE(window().isVisible());
    program.reset();
    EXPECT_EQ(inControl(), "KORVANT; ANDERS");
    EXPECT_FALSE(QFile::exists(workingCopy()));
    EXPECT_EQ(boxes(), "");
}

TEST_F(Lifecycle, SaysWhyItCannotStart) {
    laboratory.prepare(user, "P1");
    const QByteArray sound = readFile(projectFile());
    for (const QByteArray& contents : {QByteArray("\0\1\0\0Standard Jet DB", 19).repeated(300),
                                       sound.left(sound.size() / 2), sound.chopped(100), QByteArray()}) {
        replaceFile(projectFile(), contents);
        EXPECT_FALSE(restart());
        EXPECT_EQ(prompts.shown.size(), 1);
        EXPECT_THAT(boxes(), HasSubstr("P1/TQB.mdb"));
        EXPECT_EQ(readFile(projectFile()), contents);
    }

    removeFile(laboratory.programFolder() + "/TQB.mdb");
    EXPECT_FALSE(restart());
    EXPECT_THAT(boxes(), HasSubstr("Die leere Datenbank TQB.mdb existiert nicht!"));

    QDir(laboratory.projectsFolder()).removeRecursively();
    EXPECT_FALSE(restart());
    EXPECT_EQ(boxes(), "TQB: Projektsverzeichnis P1 existiert nicht!");

    const test::ScopedLocale english("en_GB");
    user = "STRANGER";
    EXPECT_FALSE(restart());
    EXPECT_EQ(boxes(), "TQB: Program TQB can used only via the frame program!");
}

/// Overwrites the first page of a table's rows. The header and the list of tables stay whole.
void spoilRows(const QString& path, const QString& table) {
    int page = 0, size = 0;
    {
        Database file(path);
        page = valueAs<int>(file.scalar("SELECT rootpage FROM sqlite_schema WHERE name = ?", {table}));
        size = valueAs<int>(file.scalar("PRAGMA page_size"));
    }
    replaceFile(path, readFile(path).replace((page - 1) * size, size, QByteArray(size, '\x55')));
}

TEST_F(Lifecycle, RefusesAProjectWithSpoiltRowsOrMissingColumnsAndLeavesItAsItWas) {
    laboratory.prepare(user, "P1");
    const QByteArray sound = readFile(projectFile());
    for (const auto& [damage, named] :
         {std::pair{"", "beschädigt"},
          {"ALTER TABLE E1 DROP COLUMN KEN", "In der Tabelle E1 fehlt die Spalte KEN."},
          {"ALTER TABLE E3 DROP COLUMN TU", "In der Tabelle E3 fehlt die Spalte TU."}}) {
        replaceFile(projectFile(), sound);
        if (*damage)
            Database(projectFile()).executeScript(damage);
        else
            spoilRows(projectFile(), "E3");
        const QByteArray damaged = readFile(projectFile());
        EXPECT_FALSE(restart()) << damage;
        EXPECT_EQ(prompts.shown.size(), 1);
        EXPECT_THAT(boxes(), AllOf(HasSubstr("P1/TQB.mdb"), HasSubstr(named)));
        EXPECT_EQ(readFile(projectFile()), damaged);
    }
}

TEST_F(Lifecycle, RefusesASpoiltLeftoverUntilTheUserGivesItUp) {
    start();
    addDataset("A");
    program.reset();
    spoilRows(workingCopy(), "E1");
    const QByteArray kept = readFile(workingCopy());

    EXPECT_FALSE(restart());
    EXPECT_THAT(boxes(), AllOf(HasSubstr("unterbrochen"), HasSubstr(" | TQB: "),
                               HasSubstr(user.toStdString() + "/TQB.mdb"), HasSubstr("beschädigt")));
    EXPECT_EQ(readFile(workingCopy()), kept);

    prompts.answers = {Answer::No};
    ASSERT_TRUE(restart());
    EXPECT_EQ(rows("SELECT count(*) FROM E1"), "0");
}

TEST_F(Lifecycle, SpeaksEnglishOnlyInAnEnglishLocale) {
    for (auto [locale, file] :
         {std::pair{"en_GB", "&File"}, {"de_AT", "&Datei"}, {"fr_FR", "&Datei"}, {"C", "&Datei"}}) {
        const test::ScopedLocale scope(locale);
        ASSERT_TRUE(start());
        EXPECT_EQ(menus().mnuDATEI->title(), file) << locale;
    }
}

TEST_F(Lifecycle, OffersALeftoverOnlyInItsOwnProjectAndThenAsksToSaveIt) {
    start("P1");
    addDataset("A");
    ASSERT_TRUE(start("P2")); // As after a log-off.
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(rows("SELECT KEN FROM E1"), "");
    addDataset("B");

    prompts.answers = {Answer::Cancel};
    EXPECT_FALSE(start("P1"));
    ASSERT_TRUE(restart());
    EXPECT_THAT(boxes(), HasSubstr("unterbrochen"));
    menus().mnuBEENDEN->trigger();
    EXPECT_EQ(boxes(), "&Beenden: Sollen die Änderungen in Projekt P1 gespeichert werden?");
    EXPECT_EQ(savedLabels("P1"), "A");

    prompts.answers = {Answer::No};
    ASSERT_TRUE(start("P2"));
    EXPECT_THAT(boxes(), HasSubstr("unterbrochen"));
    EXPECT_EQ(rows("SELECT KEN FROM E1"), "");
    EXPECT_FALSE(window().workspace().hasUnsavedChanges());
}

TEST_F(Lifecycle, RollsAnInterruptedWriteBackBeforeSettingTheCopyAside) {
    start("P1");
    addDataset("A");
    QByteArray torn, journal;
    {
        sql("PRAGMA cache_size = 1");
        const Transaction interrupted(database());
        sql("UPDATE E1 SET KEN = 'half'");
        addMegabytes(1);
        torn = readFile(workingCopy());
        journal = readFile(workingCopy() + "-journal");
    }
    program.reset();
    replaceFile(workingCopy(), torn);
    replaceFile(workingCopy() + "-journal", journal);

    ASSERT_TRUE(start("P2"));
    EXPECT_EQ(rows("SELECT count(*) FROM E1"), "0");
    ASSERT_TRUE(start("P1"));
    EXPECT_EQ(rows("SELECT KEN, (SELECT count(*) FROM G1) FROM E1"), "A,0");
}

TEST_F(Lifecycle, EndsASecondInstance) {
    start();
    addDataset("A");
    EXPECT_FALSE(Program(installation(), prompts, desktop).started());
    EXPECT_EQ(boxes(), "TQB: Programm TQB läuft bereits!");
    EXPECT_EQ(inControl(), "TQB");
    EXPECT_EQ(rowsOf(workingCopy(), "SELECT KEN FROM E1"), "A");
}

TEST_F(Lifecycle, AFullDiskKeepsTheOldProjectTheChangesAndTheWindow) {
    start();
    addDataset("A");
    const QByteArray before = readFile(projectFile());
    {
        const test::FullDisk full(before.size() - 100);
        menus().mnuBEENDEN->trigger();
    }
    EXPECT_THAT(boxes(), HasSubstr("&Speichern: VB-Error: 61\n"));
    EXPECT_EQ(readFile(projectFile()), before);
    EXPECT_FALSE(QFile::exists(window().workspace().workingCopy().draftPath())) << "it takes the room";
    EXPECT_TRUE(window().isVisible());
    {
        const test::FullDisk full(20'000);
        menus().mnuKOMPRIMIEREN->trigger();
    }
    EXPECT_THAT(boxes(), HasSubstr("&Komprimieren: VB-Error: "));

    menus().mnuSPEICHERN->trigger();
    EXPECT_EQ(savedLabels(), "A");
    EXPECT_FALSE(window().workspace().hasUnsavedChanges());
}

TEST_F(Lifecycle, TheNextSaveRemovesWhatAKilledSaveLeftAndNothingElse) {
    start();
    addDataset("A");
    const WorkingCopy& copy = window().workspace().workingCopy();
    // A killed save leaves its draft, which it writes directly; a killed compaction leaves its scratch file
    // and the journal of it.
    const QString draft = copy.draftPath();
    const QStringList leftovers{draft, copy.scratchPath(), copy.scratchPath() + "-journal"};
    // The user's files, some named as QSaveFile names its copies, and the draft of another user's save.
    const QString project = projectFile();
    const QStringList kept{
        project + ".backup",
        project + ".AbCdEf",
        project + ".new",
        draft + ".backup",
        draft + ".AbCdEf",
        draft + ".AbCdE",
        draft + ".1",
        QFileInfo(draft).dir().filePath("Kopie-" + QFileInfo(draft).fileName()),
        WorkingCopy(folder.filePath("BENUTZER/OTHER"), QFileInfo(project).path()).draftPath()};
    const QByteArray whole = readFile(workingCopy());
    for (const QString& path : leftovers + kept)
        replaceFile(path, whole);

    menus().mnuSPEICHERN->trigger();
    EXPECT_EQ(boxes(), "");
    for (const QString& path : leftovers)
        EXPECT_FALSE(QFile::exists(path)) << path;
    for (const QString& path : kept)
        EXPECT_TRUE(QFile::exists(path) && readFile(path) == whole) << path;
    EXPECT_EQ(savedLabels(), "A");
    Database(project).requireIntact();
}

TEST_F(Lifecycle, ASaveThatFailsAfterWritingLeavesNoDraft) {
    start();
    addDataset("A");
    removeFile(projectFile());
    makeFolder(projectFile()); // The new contents cannot get its name.
    menus().mnuSPEICHERN->trigger();
    EXPECT_THAT(boxes(), HasSubstr("&Speichern: VB-Error: "));
    EXPECT_EQ(QDir(QFileInfo(projectFile()).path()).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(window().workspace().hasUnsavedChanges());
}

TEST_F(Lifecycle, ASaveKeepsTheProjectFilesPermissionsAndLinksAndRefusesAReadOnlyOne) {
    start();
    const QString project = projectFile();
    QFile::setPermissions(project, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    addDataset("A");
    menus().mnuSPEICHERN->trigger();
    const QFile::Permissions ofThisUser = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    EXPECT_EQ(QFile::permissions(project) & ~ofThisUser,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);

    const QString elsewhere = folder.filePath("elsewhere.mdb");
    moveFile(project, elsewhere);
    QFile::link(elsewhere, project);
    addDataset("B");
    menus().mnuSPEICHERN->trigger();
    EXPECT_EQ(QFileInfo(project).symLinkTarget(), elsewhere);
    EXPECT_EQ(rowsOf(elsewhere, "SELECT KEN FROM E1 ORDER BY rowid"), "A; B");

    // Others may read the working copy and write into the project's folder, but not the project file.
    QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) | QFile::ExeOther);
    QFile::setPermissions(elsewhere, QFile::ReadOwner | QFile::ReadOther);
    QFile::setPermissions(QFileInfo(project).path(), QFile::Permissions(0x7777));
    const QByteArray before = readFile(elsewhere);
    addDataset("C");
    {
        const test::WithoutRoot bound;
        menus().mnuSPEICHERN->trigger();
    }
    EXPECT_EQ(boxes(), "&Speichern: VB-Error: 70\nZugriff verweigert: " + project.toStdString());
    EXPECT_EQ(readFile(elsewhere), before);
}

TEST_F(Lifecycle, OffersToCompactALargeCopyAndGoesOnWorking) {
    start();
    addMegabytes(11);
    sql("DELETE FROM G1");
    menus().mnuSPEICHERN->trigger();
    EXPECT_EQ(boxes(), "&Speichern: Datenbank hat 11,1 MB erreicht! \nSoll die Datei komprimiert werden? | "
                       "&Komprimieren: Datenbank wurde um 99,1 % auf 0,1 MB komprimiert !");

    addDataset("A");
    menus().mnuSPEICHERN->trigger();
    EXPECT_EQ(savedLabels(), "A");
    EXPECT_EQ(boxes(), "");
}

TEST_F(Lifecycle, OnlyDoneGoesBackToTheFrameProgram) {
    replaceFile(folder.filePath("KORVANT"), "#!/bin/sh");
    start();
    addDataset("A");
    prompts.answers = {Answer::Cancel, Answer::No};
    menus().mnuSCHLIESSEN->trigger();
    EXPECT_TRUE(window().isVisible());
    menus().mnuDATEI->setEnabled(false);
    window().mnuBEENDEN_Click();
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(desktop.started.isEmpty());

    prompts.take();
    restart();
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(savedLabels(), "");
    menus().mnuSCHLIESSEN->trigger();
    EXPECT_EQ(desktop.started, QStringList{folder.filePath("KORVANT")});
}

TEST_F(Lifecycle, DeveloperModeNeedsNoArchiveAndKeepsPresetsInTheProject) {
    laboratory = Laboratory(folder.filePath("Source"));
    laboratory.prepare(user, "P1");
    QDir(laboratory.databaseFolder()).removeRecursively();
    ASSERT_TRUE(restart());
    EXPECT_EQ(window().project().PROJEKT, "TE0000.00");
    EXPECT_EQ(test::dump(window().project().cnnX_V, "SELECT count(*) FROM TQB_V1, E1"), "0");
}

TEST_F(Lifecycle, TheLaboratoryRefusesPathsAsNamesAndForeignFiles) {
    for (const char* name : {"../P1", "a/b", "..", ""})
        EXPECT_THROW(laboratory.prepare(user, name), Error) << name;
    laboratory.prepare(user, "P1");
    const QString archive = laboratory.databaseFolder() + "/ARCHIV.mdb";
    replaceFile(archive, "not a database");
    EXPECT_THROW(laboratory.prepare(user, "P1"), Error);
    EXPECT_EQ(readFile(archive), "not a database");
}

TEST_F(Lifecycle, TheStatusBarNamesFolderAndDatasets) {
    for (auto [path, shown] : {std::pair{"/lab/projects", "/lab/projects"},
                               {"D:/Daten/Labor/Projekte/2003", " ... /Labor/Projekte/2003"},
                               {"C:/Labor/Projekte/AB1", " ... :/Labor/Projekte/AB1"},
                               {"/one-very-long-folder-name", " ... ery-long-folder-name"}})
        EXPECT_EQ(shortenedPath(path), shown);

    start();
    EXPECT_EQ(window().stbMAIN.datasetText(), "-");
    sql("INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'b', 1), (2, 'Ä', 1), (3, 'A', 0)");
    window().DATENSATZANZEIGEN();
    EXPECT_EQ(window().stbMAIN.datasetText(), "Ä,...");

    // As another tool may write it: far longer than the input window lets a label be.
    const int width = window().minimumSizeHint().width();
    const QString label(200, 'W');
    database().execute("UPDATE E1 SET KEN = ?, AKT = ID = 1", {label});
    window().DATENSATZANZEIGEN();
    QCoreApplication::processEvents(); // Lays the bar out anew.
    EXPECT_EQ(window().stbMAIN.datasetText(), label);
    EXPECT_LE(window().minimumSizeHint().width(), width);
    for (const QLabel* text : window().stbMAIN.findChildren<QLabel*>()) {
        if (text->text() == label)
            continue;
        EXPECT_GE(text->width(), text->sizeHint().width()) << "cut: " << text->text().toStdString();
    }
}

} // namespace
} // namespace ostralim
