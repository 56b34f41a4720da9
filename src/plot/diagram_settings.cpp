#include "plot/diagram_settings.h"

#include "store/data_access.h"

namespace ostralim {
namespace {

/// The columns of the row, each paired with its member as a Target or a Field.
template <class Pair, class Settings>
std::vector<Pair> columnsOf(Settings& row) {
    return {{"OX", row.OX},     {"OY", row.OY},     {"RL", row.RL},     {"RR", row.RR},
            {"RO", row.RO},     {"RU", row.RU},     {"XMIN", row.XMIN}, {"XMAX", row.XMAX},
            {"YMIN", row.YMIN}, {"YMAX", row.YMAX}, {"MYMX", row.MYMX}, {"MX", row.MX},
            {"MY", row.MY}};
}

} // namespace

std::optional<DiagramSettings> loadDiagramSettings(const Project& project, int ID, int IDOBJEKT) {
    DiagramSettings settings;
    if (!clsDATEN(project, "G0", ID).readRow(columnsOf<Target>(settings), {{"IDOBJEKT", IDOBJEKT}}))
        return {};
    return settings;
}

bool storeDiagramSettings(const Project& project, int ID, int IDOBJEKT, const DiagramSettings& settings) {
    return clsDATEN(project, "G0", ID).writeRow(columnsOf<Field>(settings), {{"IDOBJEKT", IDOBJEKT}});
}

} // namespace ostralim
