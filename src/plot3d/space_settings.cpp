#include "plot3d/space_settings.h"

#include "store/data_access.h"

namespace ostralim {
namespace {

// The columns of a row, each paired with its member as a Target or a Field.

template <class Pair>
std::vector<Pair> settingsColumns(auto& row) {
    auto& [OX, OY, OZ, MX, MY] = row.viewpoint;
    auto& [lower, upper] = row.limits;
    // clang-format off
    return {{"OX", OX}, {"OY", OY}, {"OZ", OZ}, {"MX", MX}, {"MY", MY},
            {"RL", row.RL}, {"RR", row.RR}, {"RO", row.RO}, {"RU", row.RU},
            {"XMIN", lower[AxisX]}, {"YMIN", lower[AxisY]}, {"ZMIN", lower[AxisZ]},
            {"XMAX", upper[AxisX]}, {"YMAX", upper[AxisY]}, {"ZMAX", upper[AxisZ]}};
    // clang-format on
}

template <class Pair>
std::vector<Pair> blockColumns(auto& row) {
    // clang-format off
    return {{"A1", row.first.A}, {"B1", row.first.B}, {"C1", row.first.C},
            {"A2", row.second.A}, {"B2", row.second.B}, {"C2", row.second.C},
            {"XMINB", row.XMINB}, {"XMAXB", row.XMAXB}, {"YMINB", row.YMINB}, {"YMAXB", row.YMAXB}};
    // clang-format on
}

} // namespace

std::optional<SpaceSettings> loadSpaceSettings(const Project& project, int ID, int IDOBJEKT) {
    SpaceSettings settings;
    if (!clsDATEN(project, "G0", ID).readRow(settingsColumns<Target>(settings), {{"IDOBJEKT", IDOBJEKT}}))
        return {};
    return settings;
}

bool storeSpaceSettings(const Project& project, int ID, int IDOBJEKT, const SpaceSettings& settings) {
    return clsDATEN(project, "G0", ID).writeRow(settingsColumns<Field>(settings), {{"IDOBJEKT", IDOBJEKT}});
}

std::optional<PlaneBlock> loadPlaneBlock(const Project& project, int ID, int IDOBJEKT) {
    PlaneBlock block;
    if (!clsDATEN(project, "G4", ID).readRow(blockColumns<Target>(block), {{"IDOBJEKT", IDOBJEKT}}))
        return {};
    return block;
}

bool storePlaneBlock(const Project& project, int ID, int IDOBJEKT, const PlaneBlock& block) {
    return clsDATEN(project, "G4", ID).writeRow(blockColumns<Field>(block), {{"IDOBJEKT", IDOBJEKT}});
}

} // namespace ostralim
