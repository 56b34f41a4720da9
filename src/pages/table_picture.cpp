#include "pages/table_picture.h"

#include "evaluation/shear_curve.h"
#include "platform/numbers.h"
#include "store/data_access.h"

namespace ostralim {
namespace {

using enum ColumnRule;

struct Quantity {
    const char* symbol;
    const char* unit;
    const char* format;
    ColumnRule ruleAfter;
};

/// A table without rows: the number of the test, then these quantities.
clsTABELLE tableOf(const std::vector<Quantity>& quantities) {
    clsTABELLE table{.columns = {{10, Double, CellAlignment::Centre}},
                     .header = {{QString("B.p.")}, {QString("Nr.")}},
                     .ERZ = 1,
                     .EZH = 3.5};
    for (const auto& [symbol, unit, format, ruleAfter] : quantities) {
        table.columns.push_back({13, ruleAfter, CellAlignment::DecimalPoint, format});
        table.header[0].emplace_back(QString(symbol));
        table.header[1].emplace_back(QString(unit));
    }
    return table;
}

Value cell(std::optional<float> number) {
    return number ? Value(*number) : Value();
}

} // namespace

void drawTable(const Canvas& canvas, const clsTABELLE& table) {
    const double height = canvas.size.height();
    const int position = canvas.scrollBar.value;
    canvas.scrollBar = table.EYBALKEN(height, position);
    table.TABELLE(canvas.drawing, canvas.project.prompts,
                  canvas.onPaper ? table.rowsOnPaper(height, position)
                                 : table.rowsOnScreen(height, position));
}

std::optional<clsTABELLE> specimenTable(const Project& project, const std::vector<int>& tests,
                                        int firstNumber) {
    clsTABELLE table = tableOf({{"d{t,1}P", "[mm]", "###0.0", Double},
                                {"{g,1}r{t,3}d,o", " [g/cm³]", "0.000", Single},
                                {"w{t,1}o", "[%]", "#0.0", Single},
                                {"S{t,3}r,o", "[%]", "##0.0", Double},
                                {"e{t,1}1", " [1]", "0.000", None}});
    table.ERO = 8.5;
    for (int number = firstNumber; const int id : tests) {
        std::optional<float> DP, RHD, E1;
        float WG = 0, RHS = 0;
        if (!clsDATEN(project, "E2", id).readRow({{"DP", DP}, {"RHD", RHD}, {"WG", WG}, {"RHS", RHS}}) ||
            !clsDATEN(project, "A1", id).readRow({{"E1", E1}}))
            return std::nullopt;
        table.body.push_back({number++, cell(DP), cell(RHD), toSingle(100.0 * WG),
                              cell(saturation(WG, RHD.value_or(0), RHS)), cell(E1)});
    }
    return table;
}

std::optional<clsTABELLE> shearTable(const Project& project, const std::vector<int>& tests, int firstNumber) {
    clsTABELLE table = tableOf({{"v{t,1}1", " [mm/min]", "0.000", Single},
                                {"v{t,1}2", " [mm/min]", "0.000", Double},
                                {"{g,1}s{t,1}f", " [kN/m²]", "####0.0", Single},
                                {"{g,1}s{t,1}r", " [kN/m²]", "####0.0", Double},
                                {"I{t,1}B", " [%]", "##0.0", None}});
    for (int number = firstNumber; const int id : tests) {
        std::optional<float> V1, V2, SIF, SIR, IB;
        if (!clsDATEN(project, "E2", id).readRow({{"V1", V1}, {"V2", V2}}) ||
            !clsDATEN(project, "A1", id).readRow({{"SIF", SIF}, {"SIR", SIR}, {"IB", IB}}))
            return std::nullopt;
        const Value perCent = IB ? Value(roundTo(100.0 * *IB, 1)) : Value();
        table.body.push_back({number++, cell(V1), cell(V2), cell(SIF), cell(SIR), perCent});
    }
    return table;
}

} // namespace ostralim
