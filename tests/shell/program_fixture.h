#pragma once

#include "input/series_presets_dialog.h"
#include "laboratory/laboratory.h"
#include "shell/program.h"
#include "store/schema.h"
#include "support/project_fixture.h"

#include <QApplication>
#include <QTimer>

namespace ostralim::test {

/// Notes the documents and programs that would have been started.
struct RecordingDesktop : Desktop {
    QStringList started;
    std::function<bool(QPrinter&)> printDialog; ///< The user's choices in it.

    void openDocument(const QString& path) override { started << path; }
    void startProgram(const QString& path) override { started << path; }
    bool choosePrinter(QPrinter& printer, int, QWidget*) override { return printDialog(printer); }
};

/// The whole program in a temporary laboratory, with scripted prompts and no waits.
class ProgramFixture : public testing::Test {
protected:
    /// Starts on a project, which is empty when it is new; std::nullopt stands for the sample.
    bool start(const std::optional<QString>& project = "P1") {
        program.reset();
        laboratory.prepare(user, project);
        return restart();
    }
    /// Starts with the laboratory as it is.
    bool restart() {
        program.reset();
        program.emplace(installation(), prompts, desktop, Waits{{}, {}});
        return program->started();
    }

    Installation installation() const {
        return {laboratory.programFolder(), laboratory.databaseFolder(), user};
    }
    QString projectFile(const QString& project = "P1") const {
        return laboratory.projectsFolder() + '/' + project + '/' + fileName(Schema::Project);
    }

    /// Runs "&MBerechnen", and tells how often it asked for the presets of the series, closing them
    /// unchanged.
    int calculateSeries() {
        int asked = 0;
        QTimer whileCalculating;
        QObject::connect(&whileCalculating, &QTimer::timeout, [&] {
            if (auto* presets = dynamic_cast<frmMVORGABEN*>(QApplication::activeModalWidget())) {
                ++asked;
                presets->reject();
            }
        });
        whileCalculating.start(1);
        emit menus().mnuAUSWERTEN->aboutToShow();
        EXPECT_TRUE(menus().mnuMBERECHNEN->isEnabled());
        menus().mnuMBERECHNEN->trigger();
        return asked;
    }

    /// The series' presets, and every row under its id in each table of a dataset.
    QString underSeriesId() const {
        QStringList all{rows("SELECT * FROM M1")};
        for (const char* table : datasetTables)
            all << rows(QString("SELECT * FROM %1 WHERE ID = %2 ORDER BY rowid").arg(table).arg(seriesId));
        return all.join('\n');
    }

    frmMAIN& window() const { return program->window(); }
    const Menus& menus() const { return window().menus; }
    Database& database() const { return window().project().cnnX; }
    void sql(const QString& script) const { database().executeScript(script); }
    QString rows(const QString& query) const { return dump(database(), query); }

    QString user = "O'BRIEN";
    QTemporaryDir folder;
    Laboratory laboratory{folder.path()};
    ScriptedPrompts prompts;
    RecordingDesktop desktop;
    std::optional<Program> program;
};

} // namespace ostralim::test
