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
    const auto takeSettings = [&](Row row) {
        id = row[0];
        found = {valueAs<int>(row[1]), separator(row[2]), separator(row[3]), text(row[4]),
                 text(row[5]),         text(row[6]),      text(row[7])};
    };
    Selection{project.cnnX_V, project.progress, "TQB_VE1", {{"AKVK", AKVK}}}.read(
        {"IDK", "ZL", "TZS", "TZZ", "KENZ1NR", "KENZ1KZ", "DATUM", "UHRZEIT"}, takeSettings, 1);
    if (!id)
        throw Error(
            ErrorNumber::InvalidArgument,
            project.text("Es gibt keine Konfiguration „%1“.", "There is no configuration “%1”.").arg(AKVK));
    configurationNumber(project, *id, AKVK);

    const auto takeAssignment = [&](Row row) {
        if (!isNull(row[1]))
            found.assignments.push_back({text(row[0]), valueAs<int>(row[1]), text(row[2]), text(row[3]),
                                         valueAs<std::optional<float>>(row[4]).value_or(1)});
    };
    Selection{project.cnnX_V, project.progress, "TQB_VE2", {{"IDK", *id}}, {"MNR"}}.read(
        {"SPALTE", "POSITION", "PRAEFIX", "SUFFIX", "FAKTOR"}, takeAssignment);
    return found;
}

int configurationNumber(const Project& project, const Value& IDK, const QString& AKVK) {
    const Value others = project.cnnX_V.scalar(
        "SELECT count(*) FROM TQB_VE1 WHERE IDK = ? AND AKVK IS NOT ? COLLATE LABEL", {IDK, AKVK});
    return longKey(IDK, "TQB_VE1", "IDK", valueAs<int>(others) + 1);
}

} // namespace ostralim
