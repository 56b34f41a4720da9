#include "evaluation/inputs.h"

#include "store/data_access.h"

namespace ostralim {

std::optional<SetUp> readSetUp(const Project& project, int id) {
    SetUp setUp;
    // clang-format off
    const std::vector<Target> columns{
        {"RHS", setUp.RHS}, {"PF", setUp.PF}, {"DP", setUp.DP}, {"HP", setUp.HP},
        {"RHD", setUp.RHD}, {"ZN", setUp.ZN}, {"VART", setUp.VART},
        {"FN", setUp.FN}, {"FT", setUp.FT}, {"FW", setUp.FW}, {"FU", setUp.FU}, {"FST", setUp.FST}};
    // clang-format on
    if (!clsDATEN(project, "E2", id).readRow(columns))
        return std::nullopt;
    return setUp;
}

std::optional<std::vector<Reading>> readReadings(const Project& project, int id) {
    std::vector<Reading> readings;
    const auto keep = [&](Row row) {
        const auto at = [row](int column) { return valueAs<float>(row[column]); };
        readings.push_back({at(0), at(1), at(2), at(3), at(4), at(5), at(6)});
    };
    if (!clsDATEN(project, "E3", id).readRows({"NU", "TU", "WU1", "WU2", "WU3", "WU4", "UU"}, keep, {"I1"}))
        return std::nullopt;
    return readings;
}

std::optional<EvaluationPresets> readEvaluationPresets(const Project& project, int id) {
    EvaluationPresets presets;
    // clang-format off
    const std::vector<Target> columns{
        {"N", presets.N}, {"BVERF", presets.BVERF},
        {"CF", presets.CF}, {"KF", presets.KF}, {"UF", presets.UF},
        {"CR", presets.CR}, {"KR", presets.KR}, {"UR", presets.UR},
        {"UTYP", presets.UTYP}, {"DEU", presets.DEU}};
    // clang-format on
    if (!clsDATEN(project, "E4", id).readRow(columns))
        return std::nullopt;
    return presets;
}

} // namespace ostralim
