#pragma once

#include "store/project.h"
#include "support/scoped_locale.h"
#include "support/scripted_prompts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ostralim::test {

/// The rows of a query as text, the same in every locale: "1,2.5,abc; 2,,def". A Null is empty.
QString dump(Database& database, const QString& sql);

/// Keeps every value that the progress bar was given.
struct RecordedProgress : Progress {
    void setValue(float percent) override { values.push_back(percent); }

    std::vector<float> values;
};

/// An empty project "P1" with empty presets, in a temporary folder.
class ProjectFixture : public testing::Test {
protected:
    ProjectFixture();

    void sql(const QString& script) { database.executeScript(script); }
    QString rows(const QString& query) { return dump(database, query); }

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    RecordedProgress progress;
    Database database;
    Database presets;
    Project project;
};

} // namespace ostralim::test
