#include "pages/common_styles.h"

namespace ostralim::styles {
namespace {

using Maxima = std::vector<float>;
using enum AxisStyle::Span;

const Maxima normalStresses{40, 80, 120, 160, 200, 400, 800, 1200};
/// Three quarters of the normal stresses, as the box of the Coulomb diagram is high to wide.
const Maxima shearStresses{30, 60, 90, 120, 150, 300, 600, 900};
const Maxima displacements{2, 4, 8, 12, 16, 20, 40, 80, 120, 160, 200, 400, 800, 1200};
const Maxima strains{0.012, 0.015, 0.03, 0.06, 0.12, 0.15, 0.3, 0.6, 1.2, 1.5, 3, 6, 12, 15, 30, 60};
const Maxima settlements{0.12, 0.15, 0.3, 0.6, 0.9, 1.2, 1.5, 3, 6, 9, 12, 15, 30, 60, 90};
const Maxima pointDisplacements{3, 6, 12, 15, 30, 60, 120, 150, 300, 600, 1200};
const Maxima angles{3, 6, 9, 12, 15, 30, 60, 90};

const AxisStyle normalStress{.caption = "{g,1}s [kN/m²]", .maxima = normalStresses, .intervals = 8};
const AxisStyle shearStress{.caption = "{g,1}t  [kN/m²]", .maxima = shearStresses};
const AxisStyle displacement{.caption = "u [mm]", .maxima = displacements, .intervals = 8, .format = "#0"};

constexpr Margins secondPageMargins{.top = 3};

DiagramStyle overNormalStress(int picture, AxisStyle y) {
    return {.picture = picture, .x = normalStress, .y = std::move(y), .margins = secondPageMargins};
}

SettingField normalStressField(std::vector<SettingsCell> cells) {
    return {"cboSIMAX", "σ<sub>max</sub>", "kN/m²", std::move(cells), normalStresses};
}

} // namespace

DiagramStyle shearCurve(bool repeated) {
    DiagramStyle style{.picture = 11, .x = displacement, .y = shearStress};
    style.y.span = repeated ? Symmetric : Positive;
    return style;
}

DiagramStyle consolidation() {
    return {.picture = 12,
            .x = normalStress,
            .y = {.caption = "{g,1}e{t,1}1  [%]", .maxima = strains, .format = ""}};
}

DiagramStyle settlement() {
    return {.picture = 13,
            .x = displacement,
            .y = {.caption = "w{t,1}2  [mm]", .maxima = settlements, .span = Symmetric, .format = "#0.0#"}};
}

DiagramStyle coulomb() {
    return {.picture = 14, .x = normalStress, .y = shearStress, .margins = {.right = 3}, .equalScales = true};
}

DiagramStyle normalisedCurve() {
    return {.picture = 21,
            .x = {.caption = "u/u{t,1}f  [1]", .maxima = {1}, .intervals = 5, .format = ""},
            .y = {.caption = "{g,1}t/{g,1}t{t,1}f  [1]", .maxima = {1}, .intervals = 5},
            .margins = secondPageMargins};
}

bool ValueDiagram::hasPoint(const Results& results) const {
    return needs == Needs::Nothing ||
           (results.PSMAX > 0 && (needs == Needs::Dilatancy || results.PS0 < results.PSMAX));
}

const ValueDiagram& valueDiagram(int picture) {
    using enum Needs;
    using enum PointSymbol;
    static const std::vector<ValueDiagram> diagrams{
        {overNormalStress(22, {"u{t,1}f [mm]", pointDisplacements}), &Results::SIF, &Results::UF, OpenSquare,
         Nothing, 14},
        {overNormalStress(23, {"{g,1}y{t,3}min  [°]", angles, Negative}), &Results::SIPSMIN, &Results::PSMIN,
         Triangle},
        {overNormalStress(24, {"u{gt,1}y{t,2}=0  [mm]", pointDisplacements}), &Results::SIPS0, &Results::UPS0,
         OpenCircle, ZeroDilatancy},
        {overNormalStress(25, {"{g,1}j{gt,1}y{t,2}=0  [°]", angles}), &Results::SIPS0, &Results::PHPS0,
         OpenCircle, ZeroDilatancy},
        {overNormalStress(26, {"{g,1}y{t,3}max  [°]", angles}), &Results::SIPSMAX, &Results::PSMAX,
         OpenSquare, Dilatancy},
    };
    return diagrams.at(picture - diagrams.front().style.picture);
}

DiagramDialogStyle firstPageDialog(const char* name, bool repeated, Maxima strainMaxima) {
    SettingField shear{"cboTAMAX", "τ<sub>max</sub>", "kN/m²", {{14, "YMAX"}, {11, "YMAX"}}, shearStresses};
    shear.coupledWith = "cboSIMAX";
    if (repeated)
        shear.cells.push_back({11, "YMIN", true});

    Maxima offeredDisplacements{0.2, 0.4, 0.8, 1.2, 1.6};
    offeredDisplacements.insert(offeredDisplacements.end(), displacements.begin(), displacements.end());

    const std::vector<SettingField> fields{
        normalStressField({{14, "XMAX"}, {12, "XMAX"}}),
        shear,
        {"cboUMAX", "u<sub>max</sub>", "mm", {{11, "XMAX"}, {13, "XMAX"}}, offeredDisplacements},
        {"cboW2MAX", "w<sub>2,max</sub>", "mm", {{13, "YMAX"}, {13, "YMIN", true}}, settlements},
        {"cboEP1MAX", "ε<sub>1,max</sub>", "%", {{12, "YMAX"}}, std::move(strainMaxima)},
    };
    return {.name = name, .tabs = {{"Skalen", fields}}, .redrawn = {14, 11, 12, 13}};
}

DiagramDialogStyle secondPageDialog(const char* name) {
    const std::vector<SettingField> fields{
        normalStressField({{22, "XMAX"}, {23, "XMAX"}, {24, "XMAX"}, {25, "XMAX"}, {26, "XMAX"}}),
        {"cboPHMAX", "φ<sub>max</sub>", "°", {{25, "YMAX"}}, angles},
        {"cboPSMAX", "ψ<sub>max</sub>", "°", {{26, "YMAX"}, {23, "YMAX", true}}, angles},
        {"cboUMAX", "u<sub>max</sub>", "mm", {{22, "YMAX"}, {24, "YMAX"}}, pointDisplacements},
    };
    return {.name = name, .tabs = {{"Skalen", fields}}, .redrawn = {22, 23, 24, 25, 26}};
}

} // namespace ostralim::styles
