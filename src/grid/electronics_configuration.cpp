#include "grid/electronics_configuration.h"

#include "store/data_access.h"
#include "store/datasets.h"

namespace ostralim {
namespace {

QString text(const Value& value) {
    return valueAs<QString>(value);
}

QString separator(const Value& setting) {
    const QString token = text(setting);
    return token == "<TAB>" ? "\t" : token == "<BLANK>" ? " " : token;
}

} // namespace

ElectronicsConfiguration readConfiguration(const Project& project, const QString& AKVK) {
    ElectronicsConfiguration found;
    std::optional<Value> id;
    Value length;
    const auto takeSettings = [&](Row row) {
        id = row[0];
        length = row[1];
        found = {.TZS = separator(row[2]),
                 .TZZ = separator(row[3]),
                 .KENZ1NR = text(row[4]),
                 .KENZ1KZ = text(row[5]),
                 .DATUM = text(row[6]),
                 .UHRZEIT = text(row[7])};
    };
    Selection{project.cnnX_V, project.progress, "TQB_VE1", {{"AKVK", AKVK}}}.read(
        {"IDK", "ZL", "TZS", "TZZ", "KENZ1NR", "KENZ1KZ", "DATUM", "UHRZEIT"}, takeSettings, 1);
    if (!id)
        throw Error(
            ErrorNumber::InvalidArgument,
            project.text("Es gibt keine Konfiguration „%1“.", "There is no configuration “%1”.").arg(AKVK));
    configurationNumber(project, *id, AKVK);
    found.ZL = configurationCount(length, "TQB_VE1", "ZL").value_or(0);

    const auto takeAssignment = [&](Row row) {
        if (const std::optional<int> position = configurationCount(row[1], "TQB_VE2", "POSITION"))
            found.assignments.push_back({text(row[0]), *position, text(row[2]), text(row[3]),
                                         valueAs<std::optional<float>>(row[4]).value_or(1)});
    };
    Selection{project.cnnX_V, project.progress, "TQB_VE2", {{"IDK", *id}}, {"MNR"}}.read(
        {"SPALTE", "POSITION", "PRAEFIX", "SUFFIX", "FAKTOR"}, takeAssignment);
    return found;
}

std::optional<int> configurationCount(const Value& stored, const char* table, const char* column) {
    return isNull(stored) ? std::nullopt : std::optional(longKey(stored, table, column));
}

int configurationNumber(const Project& project, const Value& IDK, const QString& AKVK) {
    const Value others = project.cnnX_V.scalar(
        "SELECT count(*) FROM TQB_VE1 WHERE IDK = ? AND AKVK IS NOT ? COLLATE LABEL", {IDK, AKVK});
    return longKey(IDK, "TQB_VE1", "IDK", valueAs<int>(others) + 1);
}

} // namespace ostralim
