#include "driver.h"
#include "input/input_window.h"
#include "platform/files.h"
#include "store/schema.h"
#include "work.h"

#include <QTest>

#include <SQLiteCpp/SQLiteCpp.h>

namespace ostralim::bench {
namespace {

constexpr int shearForceColumn = 4;

/// The program with the long test, which is the active one, in the input window.
struct OpenTest : Driver {
    explicit OpenTest(Projects& projects, const SampleElectronics& electronics = linePerCycle)
        : Driver(projects.laboratory(), projects.single(projects.sizes.longTest, electronics)),
          readings(projects.sizes.longTest), seconds(measure([this] {
              choose(&Menus::mnuOEFFNEN);
              showReadings();
          })) {
        requireReadingsShown();
    }

    mdiEINGABE& form() const { return inFront<mdiEINGABE>(); }
    clsFLX& grid() const { return *form().readings->msgFLX; }
    void showReadings() const { form().SSTab->setCurrentWidget(form().readings); }

    void requireReadingsShown() const {
        require(grid().EFLX->rowCount() == readings && painted(*grid().viewport()),
                "all readings in the grid");
    }

    double save(int questions) {
        return measure([this] { window().stbMAIN_PanelClick(Panel::SaveInput); }, questions);
    }

    const int readings;
    const double seconds; ///< That the opening took.
};

} // namespace

double insertReadings(Projects& projects) {
    struct Reading {
        std::string date, time;
        std::array<double, 7> values;
    };
    const QString folder = projects.laboratory().projectsFolder();
    const QString source =
        folder + '/' + projects.single(projects.sizes.longTest) + '/' + fileName(Schema::Project);
    std::vector<Reading> readings;
    // The test has two of the four settlement gauges.
    Database(source).forEachRow(
        "SELECT DATUM, UHRZEIT, NU, TU, WU1, WU2, WU1, WU2, UU FROM E3", {}, [&](const Statement& row) {
            Reading& reading =
                readings.emplace_back(row.get<QString>(0).toStdString(), row.get<QString>(1).toStdString());
            for (int column = 2; double& value : reading.values)
                value = row.get<double>(column++);
        });

    const QString path = folder + "/unit.mdb";
    removeFile(path);
    createDatabase(path, Schema::Project);
    SQLite::Database database(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
    const double seconds = timed([&] {
        SQLite::Transaction transaction(database);
        SQLite::Statement insert(database, "INSERT INTO E3 VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (int number = 0; const Reading& reading : readings) {
            insert.bind(1, number++);
            insert.bindNoCopy(2, reading.date);
            insert.bindNoCopy(3, reading.time);
            for (int index = 4; const double value : reading.values)
                insert.bind(index++, value);
            insert.exec();
            insert.reset();
        }
        transaction.commit();
    });
    require(database.execAndGet("SELECT count(*) FROM E3").getInt() == projects.sizes.longTest,
            "all readings in E3");
    return seconds;
}

double importFile(Projects& projects, const SampleElectronics& electronics) {
    OpenTest test(projects, electronics);
    test.window().stbMAIN_PanelClick(Panel::DiscardInput);
    test.choose(&Menus::mnuNEU);
    test.form().general->optBOELEK[1]->click();
    test.showReadings();
    ReadingsTab& tab = *test.form().readings;
    tab.cboAKVK->setCurrentText(electronics.AKVK);
    tab.cboDATEI->setCurrentText("SAND" + electronics.fileEnding);

    const double seconds = test.measure([&] { tab.cmdELEK->click(); });
    test.requireReadingsShown();
    return seconds;
}

double openTest(Projects& projects) {
    return OpenTest(projects).seconds;
}

double saveAsNewTest(Projects& projects) {
    OpenTest test(projects);
    test.form().txtKEN->setText("COPY");
    const double seconds = test.save(0);
    require(test.count("E3 WHERE ID = 2") == test.readings, "all readings to be stored");
    return seconds;
}

double saveOverTest(Projects& projects) {
    OpenTest test(projects);
    test.project().cnnX.execute("UPDATE E3 SET NU = -1");
    const double seconds = test.save(1);
    require(test.count("E3 WHERE NU <> -1") == test.readings, "all readings to be stored");
    return seconds;
}

double commitCell(Projects& projects) {
    OpenTest test(projects);
    clsFLX& grid = test.grid();
    const int row = test.readings / 2;
    grid.setFocus();
    grid.moveTo(row, shearForceColumn);
    grid.BEARBEITEN("1234");

    const double seconds = test.measure([&] { QTest::keyClick(grid.ETXT, Qt::Key_Return); });
    require(valueAs<int>(grid.EFLX->value(row, shearForceColumn)) == 1234 && test.painted(*grid.viewport()),
            "the typed value in its cell");
    return seconds;
}

} // namespace ostralim::bench
