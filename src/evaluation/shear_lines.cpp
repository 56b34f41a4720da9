#include "evaluation/shear_lines.h"

#include "platform/numbers.h"
#include "statistics/prompting.h"

#include <cmath>

namespace ostralim {
namespace {

/// The PSIT that puts the symbol on a polyline's first point.
constexpr int symbolAtFirstPoint = -1;

struct LineKind {
    const char* name;
    float Results::*normalStress;
    float Results::*shearStress;
    int symbol; ///< The PSTYP of its points.
};

constexpr std::array<LineKind, std::tuple_size_v<ShearLines>> lineKinds{{
    {"Scherfestigkeit", &Results::SIF, &Results::TAF, 2},
    {"Restfestigkeit", &Results::SIR, &Results::TAR, 0},
}};

float inclination(float slope) {
    return toSingle(std::atan(double{slope}) / radiansPerDegree);
}

Selection rowsOf(const Project& project, const char* table, const Keys& keys = {}) {
    return clsDATEN(project, table, seriesId).DT(keys);
}

/// The points that a line was fitted to, which have no KEN.
Selection pointsOf(const Project& project, int line) {
    Selection points = rowsOf(project, "G2_2", {{"IDOBJEKT", coulombPicture}, {"LFDNR", line}, "PKTNR"});
    points.criteria.push_back({"KEN", Value()});
    return points;
}

bool belongTo(const std::vector<StoredLine>& stored, const Series& series) {
    return std::ranges::equal(stored, lineKinds, [&](const StoredLine& line, const LineKind& kind) {
        return line.PX == series.values(kind.normalStress) && line.PY == series.values(kind.shearStress);
    });
}

std::optional<ShearLines> fit(Prompts& prompts, const Series& series) {
    ShearLines lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto fitted = LINEAREREGRESSION(prompts, series.values(lineKinds[i].normalStress),
                                              series.values(lineKinds[i].shearStress), series.presets.AL);
        if (!fitted)
            return std::nullopt;
        lines[i] = {fitted->intercept, inclination(fitted->slope), fitted->halfWidths.intercept,
                    inclination(fitted->halfWidths.slope)};
    }
    return lines;
}

void store(const Project& project, const Series& series, const ShearLines& lines) {
    Transaction transaction(project.cnnX);
    for (int line = 0; line < std::ssize(lines); ++line) {
        const LineKind& kind = lineKinds[line];
        rowsOf(project, "G1", lineKeys(line))
            .write({{"TXT", QString(kind.name)}, {"XP", lines[line].cohesion}, {"YP", lines[line].angle}});
        rowsOf(project, "G2_1", lineKeys(line))
            .write({{"LA", 0}, {"FB", 0}, {"LB", 0}, {"PSTYP", kind.symbol}, {"PSIT", symbolAtFirstPoint}});

        const auto point = [&](int number, std::span<Value> row) {
            const Results& results = series.tests[number].results;
            row[0] = number;
            row[1] = results.*kind.normalStress;
            row[2] = results.*kind.shearStress;
        };
        pointsOf(project, line).write({"PKTNR", "PX", "PY"}, static_cast<int>(series.tests.size()), point);
    }
    transaction.commit();
}

ShearLine withHalfWidths(Prompts& prompts, const StoredLine& stored, float level) {
    ShearLine line{stored.XP, stored.YP};
    std::vector<float> residuals;
    for (std::size_t i = 0; i < stored.PX.size(); ++i)
        residuals.push_back(toSingle(stored.PY[i] - line.at(stored.PX[i])));
    const HalfWidths widths = halfWidths(prompts, stored.PX, residuals, level);
    line.cohesionHalfWidth = widths.intercept;
    line.angleHalfWidth = inclination(widths.slope);
    return line;
}

/// The stored lines, while the series is evaluated and they were fitted to exactly its points. Otherwise
/// the series is marked as awaiting its evaluation.
std::optional<std::vector<StoredLine>> currentLines(const Project& project, const Series& series) {
    if (!isEvaluated(project.cnnX, seriesId))
        return std::nullopt;
    std::vector<StoredLine> stored = readStoredLines(project);
    if (belongTo(stored, series))
        return stored;
    rowsOf(project, "A1").write({{"BONEU", true}});
    return std::nullopt;
}

} // namespace

double ShearLine::at(double normalStress) const {
    return cohesion + normalStress * std::tan(angle * radiansPerDegree);
}

bool awaitsFit(const Project& project, const Series& series) {
    return !currentLines(project, series);
}

std::optional<ShearLines> evaluateShearLines(const Project& project, const Series& series) {
    if (const auto stored = currentLines(project, series))
        return ShearLines{withHalfWidths(project.prompts, (*stored)[PeakLine], series.presets.AL),
                          withHalfWidths(project.prompts, (*stored)[ResidualLine], series.presets.AL)};

    const auto lines = fit(project.prompts, series);
    if (lines)
        store(project, series, *lines);
    return lines;
}

std::vector<StoredLine> readStoredLines(const Project& project) {
    std::vector<StoredLine> lines;
    for (int number = 0;; ++number) {
        std::optional<StoredLine> line;
        const auto coefficients = [&](Row row) {
            if (!isNull(row[1]) && !isNull(row[2]))
                line = {valueAs<QString>(row[0]), valueAs<float>(row[1]), valueAs<float>(row[2])};
        };
        rowsOf(project, "G1", lineKeys(number)).read({"TXT", "XP", "YP"}, coefficients, 1);
        if (!line)
            return lines;
        pointsOf(project, number).read({"PX", "PY"}, [&](Row row) {
            line->PX.push_back(valueAs<float>(row[0]));
            line->PY.push_back(valueAs<float>(row[1]));
        });
        lines.push_back(std::move(*line));
    }
}

void adjustStoredLine(const Project& project, int line, float cohesion, float angle) {
    rowsOf(project, "G1", lineKeys(line)).write({{"XP", cohesion}, {"YP", angle}});
}

Keys lineKeys(int line) {
    return {{"IDOBJEKT", coulombPicture}, {"KEN", seriesLineObject}, {"LFDNR", line}};
}

} // namespace ostralim
