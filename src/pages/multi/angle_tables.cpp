#include "pages/multi/angle_tables.h"

#include "pages/table_picture.h"
#include "platform/numbers.h"
#include "plot/text.h"
#include "statistics/dispersion.h"

#include <algorithm>

namespace ostralim {
namespace {

using enum ColumnRule;

// In mm.
constexpr double tableWidth = 105;
constexpr double numberColumn = 8;
constexpr double nameColumn = 26;
constexpr double lineSpacing = 4;
constexpr double roomForTheFits = 54; ///< Below the rows of the tests.

constexpr auto none = "–";

bool isSpatial(const std::vector<AngleSet>& sets) {
    return sets.front().model != AngleModel::Line;
}

/// A result that is missing reads as 0.
Value positiveCell(float number) {
    return number > 0 ? Value(number) : Value();
}

QString withSign(float residual) {
    return (roundTo(residual, 2) > 0 ? "+" : "") + formatNumber(residual, u"0.00");
}

/// The columns share the width that the first one leaves.
void spreadColumns(clsTABELLE& table) {
    const double width = (tableWidth - table.columns.front().ELSB) / (std::ssize(table.columns) - 1.0);
    for (std::size_t i = 1; i < table.columns.size(); ++i)
        table.columns[i].ELSB = width;
}

clsTABELLE emptyTestTable(const std::vector<AngleSet>& sets) {
    clsTABELLE table{.columns = {{numberColumn, Double, CellAlignment::Centre}},
                     .header = {{Value()}, {QString("B.p.")}, {QString("Nr.")}},
                     .ERO = 12,
                     .ERU = roomForTheFits,
                     .ERZ = 1,
                     .EZH = lineSpacing};
    const auto add = [&](const QString& group, const QString& symbol, const char* unit, const char* format,
                         ColumnRule rule) {
        table.columns.push_back({0, rule, CellAlignment::Right, format, rule == Double ? 0 : 1});
        table.header[0].emplace_back(group);
        table.header[1].emplace_back(symbol);
        table.header[2].emplace_back(QString(unit));
    };
    if (isSpatial(sets))
        add("", sets.front().y.symbol, sets.front().y.unit, "0.000", Double);
    for (const AngleSet& set : sets) {
        const QString symbol = set.kind.symbol;
        // Stresses in kN/m² are whole numbers in the narrow columns: "1000,0" would not fit.
        add(set.kind.name, set.x.symbol, set.x.unit, set.x.isRelative ? "0.00" : "0", Single);
        add("", symbol, "[°]", "0.00", Single);
        add("", "ber.", "[°]", "0.00", Single);
        add("", "{g,1}D" + symbol, "[°]", "0.00", Double);
    }
    spreadColumns(table);
    return table;
}

clsTABELLE testTable(const std::vector<AngleSet>& sets) {
    clsTABELLE table = emptyTestTable(sets);
    table.TITEL = "Messwerte, berechnete Werte und Abweichungen";
    for (int test = 0; test < std::ssize(sets.front().tests); ++test) {
        std::vector<Value> row{test};
        if (isSpatial(sets))
            row.push_back(positiveCell(sets.front().tests[test].voidRatio / sets.front().y.divisor));
        for (const AngleSet& set : sets) {
            const MeasuredAngle& measured = set.tests[test];
            const AnglePoint* point = set.fit.pointOf(test);
            row.insert(row.end(),
                       {positiveCell(measured.stress / set.x.divisor), positiveCell(measured.angle)});
            if (point && point->residual)
                row.insert(row.end(), {*point->fitted(), withSign(*point->residual)});
            else
                row.resize(row.size() + 2);
        }
        table.body.push_back(std::move(row));
    }
    return table;
}

QString coefficientText(const AngleSet& set, const Coefficient& coefficient) {
    if (!set.hasCoefficients())
        return none;
    const QString value = formatNumber(coefficient.value, u"0.00");
    return coefficient.halfWidth ? value + " ± " + formatNumber(*coefficient.halfWidth, u"0.00") : value;
}

clsTABELLE fitTable(const std::vector<AngleSet>& sets) {
    const bool spatial = isSpatial(sets);
    clsTABELLE table{.columns = {{nameColumn, Double}}, .header = {{Value()}}, .ERZ = 1, .EZH = lineSpacing};
    table.TITEL = QString(sets.front().kind.symbol) + " = A + " + (spatial ? "B · lg(e/e{t,1}b) + " : "") +
                  "C · lg({g,1}s/{g,1}s{t,1}b)";
    for (const QString& name : spatial ? QStringList{"A", "B", "C"} : QStringList{"A", "C"}) {
        table.columns.push_back({0, Single, CellAlignment::Centre});
        table.header[0].emplace_back(name + " [°]");
    }
    spreadColumns(table);
    for (const AngleSet& set : sets) {
        std::vector<Value> row{set.fitName(), coefficientText(set, set.fit.A)};
        if (spatial)
            row.emplace_back(set.model == AngleModel::Plane ? coefficientText(set, set.fit.B) : none);
        row.emplace_back(coefficientText(set, set.fit.C));
        table.body.push_back(std::move(row));
    }
    return table;
}

QString presetsLine(const std::vector<AngleSet>& sets, const SeriesPresets& presets) {
    const auto shown = [](float preset) { return preset > 0 ? formatNumber(preset) : none; };
    QStringList parts{"{g,1}s{t,1}b = " + shown(presets.SIB) + " kN/m²"};
    if (isSpatial(sets))
        parts << "e{t,1}b = " + shown(presets.EB);
    parts << "{g,1}a = " + shown(presets.AL);
    if (const auto& R = sets.front().fit.R)
        parts << "Korrelation R = " + formatNumber(*R, u"0.000");
    return parts.join("      ");
}

} // namespace

void drawAngleTable(const Canvas& canvas, const std::vector<AngleSet>& sets, const SeriesPresets& presets) {
    const clsTABELLE tests = testTable(sets);
    drawTable(canvas, tests);

    clsTABELLE fits = fitTable(sets);
    fits.ERO = std::min(tests.ERO + tests.HOEHE(), canvas.size.height() - roomForTheFits) + 4 * lineSpacing;
    fits.TABELLE(canvas.drawing, canvas.project.prompts);

    const QPointF below(fits.ERL, fits.ERO + fits.HOEHE() + lineSpacing);
    drawMarkup(canvas.drawing, below, presetsLine(sets, presets));
    drawMarkup(canvas.drawing, below + QPointF(0, 1.5 * lineSpacing),
               "Die Vorgabewerte {g,1}s{t,1}o, {g,1}s{t,1}k und {g,1}s{t,1}t werden gespeichert, aber nicht "
               "angewendet.",
               {}, {.font = {.size = 7}});
}

void drawSpread(const Canvas& canvas, const AngleSet& set) {
    std::vector<float> angles;
    for (const MeasuredAngle& test : set.tests)
        if (test.angle > 0)
            angles.push_back(test.angle);
    const auto [mean, deviation, variation] = STREUUNG(angles);
    const QString line = angles.size() < 2
                             ? QString("Es sind mindestens zwei Versuche mit %1 nötig.").arg(set.kind.name)
                             : QString("Mittelwert = %2°      s(%1) = %3°      v(%1) = %4")
                                   .arg(set.kind.symbol, formatNumber(mean, u"0.00"),
                                        formatNumber(deviation, u"0.00"), formatNumber(variation, u"0.000"));
    const QPointF corner(clsTABELLE().ERL, 1);
    drawMarkup(canvas.drawing, corner, "Streuungsmaße", {}, {.font = {.bold = true}});
    drawMarkup(canvas.drawing, corner + QPointF(0, lineSpacing + 1), line);
}

} // namespace ostralim
