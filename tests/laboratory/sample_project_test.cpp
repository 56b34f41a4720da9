#include "evaluation/result_tables.h"
#include "grid/electronics_import.h"
#include "laboratory/laboratory.h"
#include "laboratory/sample_project.h"
#include "platform/files.h"
#include "statistics/dispersion.h"
#include "statistics/regression.h"
#include "store/data_access.h"
#include "store/datasets.h"
#include "support/project_fixture.h"

#include <QFile>

namespace ostralim::test {
namespace {

class SampleProject : public ProjectFixture {
protected:
    void make() { makeSampleProject(folder.filePath("S"), presets); }

    /// Makes the sample and opens it.
    Project opened() {
        make();
        return {sample.emplace(path), presets, prompts, progress, folder.path(), "S"};
    }

    const QString path = folder.filePath("S/TQB.mdb");
    std::optional<Database> sample;
};

TEST_F(SampleProject, HoldsEvaluatedTestsFromWhichAPlaneCanBeFitted) {
    const Project made = opened();
    EXPECT_EQ(dump(*sample, "SELECT KEN, AKT, VART, BONEU FROM E1 JOIN E2 USING (ID) JOIN A1 USING (ID)"),
              "SAND-1,1,0,0; SAND-2,0,0,0; SAND-3,0,0,0; SAND-4,0,0,0; SAND-5,0,0,0; TON-1,0,1,0");

    Matrix angles;
    for (int id = 1; id <= 5; ++id) {
        const Results sand = readResults(made, id).value();
        const float highest = std::ranges::max(readShearCurve(made, id).value().shearStress);
        EXPECT_GT(sand.TAF, 0.99 * highest) << "noise must not end the search for the peak";
        EXPECT_NEAR(sand.PHR, 32, 1);
        EXPECT_GT(sand.PSMAX, 3);
        angles.push_back({LOG10(sand.SIF), LOG10(sand.E1), sand.PHF});
    }
    const PlaneFit plane = fitPlane(angles, 0.95f).value();
    EXPECT_LT(plane.coefficients[0], 0);
    EXPECT_LT(plane.coefficients[1], 0);
    EXPECT_TRUE(plane.F);
    EXPECT_GT(readResults(made, 6).value().IB, 0.3);
}

TEST_F(SampleProject, ItsFilesImportAsItsReadings) {
    const Project made = opened();
    const std::vector<GridColumn> columns{{.ELSTYP = ColumnKind::Date, .ELSELEK = "Datum"},
                                          {.ELSTYP = ColumnKind::Time, .ELSELEK = "Uhrzeit"},
                                          {.ELSELEK = "NU"},
                                          {.ELSELEK = "TU"},
                                          {.ELSELEK = "WU1"},
                                          {.ELSELEK = "WU2"},
                                          {.ELSELEK = "UU"}};
    for (const Dataset& test : allDatasets(*sample)) {
        QString configuration, file;
        clsDATEN(made, "E2", test.ID).readRow({{"AKVK", configuration}, {"DATEI", file}});
        GridModel grid(columns);
        importReadings(readFile(made.electronicsFolder() + '/' + file),
                       readConfiguration(made, configuration), grid, prompts);

        int row = 0;
        const auto compare = [&](Row stored) {
            for (int column = 0; column < grid.columnCount(); ++column)
                ASSERT_EQ(grid.EMATRIX(row, column), valueAs<QString>(stored[column]));
            ++row;
        };
        clsDATEN(made, "E3", test.ID).readRows({"DATUM", "UHRZEIT", "NU", "TU", "WU1", "WU2", "UU"}, compare);
        EXPECT_EQ(row, grid.rowCount());
    }
    EXPECT_EQ(dump(*sample, "SELECT count(DISTINCT AKVK) FROM E2"), "3");
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(SampleProject, AppearsWholeOrNotAtAllAndKeepsWhatTheUserHas) {
    presets.executeScript("INSERT INTO TQB_V1 (IDV, GER) VALUES (0, 'mine');"
                          "INSERT INTO TQB_VE1 (IDK, AKVK, ZL) VALUES (4, 'beispiel txt', 99);"
                          "ALTER TABLE TQB_VE2 RENAME TO away");
    EXPECT_THROW(make(), Error);
    EXPECT_FALSE(QFile::exists(path));

    presets.executeScript("ALTER TABLE away RENAME TO TQB_VE2");
    make();
    removeFile(path);
    replaceFile(folder.filePath("S/ELEK/TON-1.CSV"), "edited");
    make();
    EXPECT_EQ(readFile(folder.filePath("S/ELEK/TON-1.CSV")), "edited");
    EXPECT_EQ(dump(presets, "SELECT IDV, GER, DEU FROM TQB_V1"), "0,mine,; 1,Beispielgerät,0.05");
    EXPECT_EQ(dump(presets, "SELECT IDK, AKVK, ZL FROM TQB_VE1"),
              "4,beispiel txt,99; 5,Beispiel CSV,7; 6,Beispiel DAT,7");
}

TEST_F(SampleProject, IsMadeOnceAndOnlyWhenNoProjectIsNamed) {
    const auto testsAfterPreparing = [&](const QString& place, const std::optional<QString>& name) {
        const Laboratory laboratory(folder.filePath(place));
        laboratory.prepare("USER", name);
        Database made(laboratory.projectsFolder() + "/BEISPIEL/TQB.mdb");
        return allDatasets(made).size();
    };
    EXPECT_EQ(testsAfterPreparing("first", std::nullopt), 6u);
    EXPECT_EQ(testsAfterPreparing("second", "BEISPIEL"), 0u);
    EXPECT_EQ(testsAfterPreparing("second", std::nullopt), 0u);
}

} // namespace
} // namespace ostralim::test
