#include "evaluation/series.h"

#include "evaluation/result_tables.h"
#include "store/data_access.h"
#include "store/datasets.h"

#include <algorithm>

namespace ostralim {

QStringList Series::labels() const {
    QStringList labels;
    for (const SeriesTest& test : tests)
        labels << test.KEN;
    return labels;
}

std::vector<float> Series::values(float Results::*result) const {
    std::vector<float> values;
    for (const SeriesTest& test : tests)
        values.push_back(test.results.*result);
    return values;
}

bool Series::repeated() const {
    return std::ranges::count(tests, TestKind::RepeatedShearing, &SeriesTest::VART) > 0;
}

std::optional<Series> readSeries(const Project& project) {
    std::vector<Dataset> members = activeDatasets(project.cnnX);
    std::ranges::sort(members, {}, &Dataset::ID);

    Series series;
    for (const Dataset& member : members) {
        int kind = 0;
        if (!clsDATEN(project, "E2", member.ID).DTVL("VART", kind))
            return std::nullopt;
        const auto results = readResults(project, member.ID);
        if (!results)
            return std::nullopt;
        series.tests.push_back({member.ID, member.KEN, TestKind{kind}, *results});
    }

    auto& [KOM, BOBER, EB, SIB, AL, BOV] = series.presets;
    if (!seriesPresets(project).readRow(
            {{"KOM", KOM}, {"BOBER", BOBER}, {"EB", EB}, {"SIB", SIB}, {"AL", AL}, {"BOV", BOV}}))
        return std::nullopt;
    return series;
}

} // namespace ostralim
