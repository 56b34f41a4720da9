#include "evaluation/result_tables.h"

#include "store/data_access.h"

#include <algorithm>

namespace ostralim {
namespace {

/// The kinds (KEN) of a characteristic point in G1 and of a measured curve in G2_2.
constexpr int pointKind = 2;
constexpr auto curveKind = "V";

struct ResultColumn {
    const char* name;
    float Results::*value;
};
using ResultColumns = std::vector<ResultColumn>;

// clang-format off
const ResultColumns startColumns{{"E1", &Results::E1}, {"EP1", &Results::EP1}, {"SI1", &Results::SI1}};

const ResultColumns commonColumns{
    {"U0", &Results::U0},
    {"PHF", &Results::PHF}, {"SIF", &Results::SIF}, {"TAF", &Results::TAF}, {"UF", &Results::UF},
    {"PHR", &Results::PHR}, {"SIR", &Results::SIR}, {"TAR", &Results::TAR}, {"UR", &Results::UR}};

const ResultColumns singleShearingColumns{
    {"PSF", &Results::PSF},         {"PSR", &Results::PSR},
    {"PSMIN", &Results::PSMIN},     {"PS0", &Results::PS0},     {"PSMAX", &Results::PSMAX},
    {"PHPSMIN", &Results::PHPSMIN}, {"PHPS0", &Results::PHPS0}, {"PHPSMAX", &Results::PHPSMAX},
    {"SIPSMIN", &Results::SIPSMIN}, {"SIPS0", &Results::SIPS0}, {"SIPSMAX", &Results::SIPSMAX},
    {"UPSMIN", &Results::UPSMIN},   {"UPS0", &Results::UPS0},   {"UPSMAX", &Results::UPSMAX},
    {"W2PSMIN", &Results::W2PSMIN}, {"W2PS0", &Results::W2PS0}, {"W2PSMAX", &Results::W2PSMAX}};

const ResultColumns repeatedShearingColumns{
    {"TAF1", &Results::TAF1}, {"TAF2", &Results::TAF2}, {"TAR1", &Results::TAR1}, {"TAR2", &Results::TAR2},
    {"UF1", &Results::UF1},   {"UF2", &Results::UF2},   {"UR1", &Results::UR1},   {"UR2", &Results::UR2}};
// clang-format on

/// Writes the fields, followed by the columns of the groups.
bool writeColumns(const Project& project, int id, const Results& results,
                  std::initializer_list<ResultColumns> groups, std::vector<Field> fields = {}) {
    for (const ResultColumns& group : groups)
        for (const auto& [name, value] : group)
            fields.push_back({name, results.*value});
    return clsDATEN(project, "A1", id).writeRow(fields);
}

Keys curveOf(int picture) {
    return {{"IDOBJEKT", picture}, {"LFDNR", 0}, "PKTNR"};
}

Keys pointsOf(int picture) {
    return {{"IDOBJEKT", picture}, {"KEN", pointKind}, "LFDNR"};
}

Keys pointAt(int picture, int place) {
    return {{"IDOBJEKT", picture}, {"KEN", pointKind}, {"LFDNR", place}};
}

/// Writes a picture's curve as a solid line, with one series in each of the columns PX, PY and perhaps PZ.
bool writePolygon(const Project& project, int id, int picture,
                  const std::vector<std::span<const float>>& series) {
    if (!clsDATEN(project, "G2_1", id).DVTI("LA", 0, {{"IDOBJEKT", picture}, {"LFDNR", 0}}))
        return false;
    const clsDATEN points = measuredCurves(project, id);
    const auto fill = [&](int number, std::span<Value> row) {
        row[0] = number;
        for (std::size_t axis = 0; axis < series.size(); ++axis)
            row[axis + 1] = series[axis][number];
    };
    const QStringList columns = QStringList{"PKTNR", "PX", "PY", "PZ"}.first(std::ssize(series) + 1);
    return points.writeRows(columns, static_cast<int>(series.front().size()), fill, curveOf(picture));
}

} // namespace

clsDATEN measuredCurves(const Project& project, int id) {
    clsDATEN points(project, "G2_2", id);
    points.ESPK1 = "KEN";
    points.ESPK1W = curveKind;
    return points;
}

std::optional<Results> readResults(const Project& project, int id) {
    Results results;
    std::vector<Target> targets;
    for (const auto& group : {startColumns, commonColumns, singleShearingColumns, repeatedShearingColumns})
        for (const auto& [name, value] : group)
            targets.emplace_back(name, results.*value);
    targets.emplace_back("IB", results.IB);
    if (!clsDATEN(project, "A1", id).readRow(targets))
        return std::nullopt;
    return results;
}

std::optional<ShearCurve> readShearCurve(const Project& project, int id) {
    ShearCurve curve;
    const auto keepStresses = [&](Row row) {
        curve.displacement.push_back(valueAs<float>(row[0]));
        curve.shearStress.push_back(valueAs<float>(row[1]));
        curve.normalStress.push_back(valueAs<float>(row[2]));
    };
    const auto keepHeave = [&](Row row) { curve.heave.push_back(valueAs<float>(row[0])); };

    const clsDATEN points = measuredCurves(project, id);
    if (!points.readRows({"PX", "PY", "PZ"}, keepStresses, curveOf(shearStressPicture)) ||
        !points.readRows({"PY"}, keepHeave, curveOf(heavePicture)))
        return std::nullopt;
    curve.heave.resize(curve.displacement.size());
    return curve;
}

std::optional<ShearCurve> readCurveToPeak(const Project& project, int id) {
    std::optional<int> peak;
    const auto keepPeak = [&](Row row) { peak = std::max<int>(valueAs<std::int16_t>(row[0]), 0); };
    if (!clsDATEN(project, "G1", id)
             .readRows({"IPKT"}, keepPeak, pointAt(shearStressPicture, point::Peak), 1))
        return std::nullopt;

    // The points after the peak are not read, and so cannot fail.
    ShearCurve curve;
    const auto keepPoint = [&](Row row) {
        curve.displacement.push_back(valueAs<float>(row[0]));
        curve.shearStress.push_back(valueAs<float>(row[1]));
    };
    if (!measuredCurves(project, id)
             .readRows({"PX", "PY"}, keepPoint, curveOf(shearStressPicture), peak.value_or(0) + 1))
        return std::nullopt;
    return curve;
}

std::optional<CharacteristicPoints> readCharacteristicPoints(const Project& project, int id, int picture) {
    CharacteristicPoints points;
    const auto keep = [&](Row row) {
        const int place = valueAs<std::int16_t>(row[0]);
        if (place < std::ssize(points))
            return;
        points.resize(place);
        points.push_back(
            {valueAs<QString>(row[1]), valueAs<int>(row[2]), valueAs<float>(row[3]), valueAs<float>(row[4])});
    };
    if (!clsDATEN(project, "G1", id).readRows({"LFDNR", "TXT", "IPKT", "XP", "YP"}, keep, pointsOf(picture)))
        return std::nullopt;
    return points;
}

bool writeConsolidation(const Project& project, int id, std::span<const SampleState> states) {
    const auto fill = [&](int number, std::span<Value> row) {
        row[0] = number;
        row[1] = states[number].normalStress;
        row[2] = states[number].voidRatio;
        row[3] = states[number].strain;
    };
    return clsDATEN(project, "A2", id)
        .writeRows({"I1", "SI", "E", "EP"}, static_cast<int>(states.size()), fill, {"I1"});
}

bool writeStartValues(const Project& project, int id, const SampleState& start) {
    const Results values{.E1 = start.voidRatio, .EP1 = start.strain, .SI1 = start.normalStress};
    return writeColumns(project, id, values, {startColumns});
}

bool writeResults(const Project& project, int id, const Results& results, TestKind kind) {
    const auto& ownColumns =
        kind == TestKind::SingleShearing ? singleShearingColumns : repeatedShearingColumns;
    std::vector<Field> fields{{"IB", {}}};
    if (results.IB)
        fields.front().value = *results.IB;
    return writeColumns(project, id, results, {commonColumns, ownColumns}, std::move(fields));
}

bool writeShearCurve(const Project& project, int id, const ShearCurve& curve) {
    if (!writePolygon(project, id, shearStressPicture,
                      {curve.displacement, curve.shearStress, curve.normalStress}))
        return false;
    project.progress.setValue(76);
    return writePolygon(project, id, heavePicture, {curve.displacement, curve.heave});
}

bool writeCharacteristicPoints(const Project& project, int id, int picture,
                               const CharacteristicPoints& points) {
    const auto fill = [&](int place, std::span<Value> row) {
        row[0] = place;
        row[1] = points[place].TXT;
        row[2] = points[place].IPKT;
        row[3] = points[place].XP;
        row[4] = points[place].YP;
    };
    return clsDATEN(project, "G1", id)
        .writeRows({"LFDNR", "TXT", "IPKT", "XP", "YP"}, static_cast<int>(points.size()), fill,
                   pointsOf(picture));
}

bool moveCharacteristicPoint(const Project& project, int id, int picture, int place,
                             const CharacteristicPoint& point) {
    return clsDATEN(project, "G1", id)
        .writeRow({{"IPKT", point.IPKT}, {"XP", point.XP}, {"YP", point.YP}}, pointAt(picture, place));
}

} // namespace ostralim
