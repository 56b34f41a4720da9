#include "projects.h"

#include "driver.h"
#include "laboratory/sample_project.h"
#include "store/datasets.h"
#include "store/schema.h"

#include <QCoreApplication>

namespace ostralim::bench {
namespace {

void addUnevaluated(const Project& project, const LongTest& test) {
    addLongTest(project, test);
    const int id = findDataset(project.cnnX, test.KEN).value().ID;
    for (const QString table : datasetTables)
        if (!table.startsWith('E'))
            project.cnnX.execute("DELETE FROM " + table + " WHERE ID = ?", {id});
    activateDatasets(project.cnnX, {id});
}

void copyDataset(Database& database, int from, int to) {
    for (const QString table : datasetTables) {
        QStringList others;
        for (const Database::Column& column : std::span(database.columns(table)).subspan(1))
            others << quoted(column.name);
        database.execute(
            QString("INSERT INTO %1 SELECT ?, %2 FROM %1 WHERE ID = ?").arg(table, others.join(", ")),
            {to, from});
    }
    database.execute("UPDATE E1 SET KEN = KEN || ID WHERE ID = ?", {to});
}

} // namespace

// Beside the executable, since the usual folder of temporary files may lie in memory.
Projects::Projects(const Sizes& sizes)
    : sizes(sizes), folder_(QCoreApplication::applicationDirPath() + "/laboratory"),
      laboratory_(folder_.path()) {
    require(folder_.isValid(), "a folder for the laboratory");
}

QString Projects::single(int readings, const SampleElectronics& electronics) {
    return provide(QString::number(readings) + electronics.fileEnding, [&](const Project& project) {
        addUnevaluated(project, {.KEN = "SAND", .readings = readings, .electronics = &electronics});
    });
}

QString Projects::crowded() {
    return provide("CROWDED", [&](const Project& project) {
        addLongTest(project, {"OTHER", sizes.otherTest});
        for (int id = 2; id <= sizes.otherTests; ++id)
            copyDataset(project.cnnX, 1, id);
        addUnevaluated(project, {"SAND", sizes.longTest});
    });
}

QString Projects::series() {
    return provide("SERIES", [&](const Project& project) {
        for (int i = 0; i < sizes.members; ++i)
            addLongTest(project, {.KEN = QString("SAND-%1").arg(i + 1),
                                  .readings = sizes.member,
                                  .RHD = std::array{1.58f, 1.69f, 1.64f}[i % 3],
                                  .normalStress = 50.0 + 30 * i});
        project.cnnX.executeScript("UPDATE E1 SET AKT = 1;"
                                   "INSERT INTO M1 (IDM, EB, SI0, SIB, SIK, SIT, AL)"
                                   " VALUES (1, 0.5, 1, 100, 0, 0, 0.95)");
    });
}

QString Projects::provide(const QString& name, const std::function<void(const Project&)>& fill) {
    if (!QDir(laboratory_.projectsFolder()).exists(name)) {
        Driver driver(laboratory_, name);
        Transaction transaction(driver.project().cnnX);
        driver.measure([&] { fill(driver.project()); });
        transaction.commit();
        driver.window().workspace().save();
    }
    return name;
}

} // namespace ostralim::bench
