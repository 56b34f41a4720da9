// What the dialogs of the angle diagrams offer.

#include "pages/multi/angle_diagrams.h"

namespace ostralim {
namespace {

constexpr ValueRule ratios{0.001f, 100000}, angles{-1000, 1000}, margins{0, 40}, lengths{0.1f, 10};
constexpr ValueRule directions{-360, 360, ValueRule::WholeNumber};

/// A box for a typed number, named "txt" and its column of G0.
SettingField box(int picture, const char* name, const char* symbol, const char* unit, ValueRule rule,
                 const char* above = nullptr) {
    const char* column = name + qstrlen("txt");
    return {.name = name,
            .symbol = symbol,
            .unit = unit,
            .cells = {{picture, column}},
            .rule = rule,
            .above = above};
}

SettingsTab stressLimits(int picture) {
    return {"Skalen",
            {box(picture, "txtXMIN", "σ/σ<sub>b</sub> von", "", ratios),
             box(picture, "txtXMAX", "σ/σ<sub>b</sub> bis", "", ratios, "txtXMIN")}};
}

SettingsTab marginsTab(int picture) {
    return {"Ränder",
            {box(picture, "txtRL", "links", "mm", margins), box(picture, "txtRR", "rechts", "mm", margins),
             box(picture, "txtRO", "oben", "mm", margins), box(picture, "txtRU", "unten", "mm", margins)}};
}

std::vector<ElementSwitch> switchesOf(const AngleDiagram& style) {
    std::vector<ElementSwitch> switches = style.points;
    if (style.plane)
        switches.insert(switches.begin(), *style.plane);
    switches.insert(switches.end(), {style.deviations, style.numbers});
    return switches;
}

} // namespace

DiagramDialogStyle angleLinesDialog(const char* name, const AngleDiagram& style) {
    const int picture = style.picture;
    SettingsTab scales = stressLimits(picture);
    scales.fields.insert(scales.fields.end(), {box(picture, "txtYMIN", "φ von", "°", angles),
                                               box(picture, "txtYMAX", "φ bis", "°", angles, "txtYMIN")});
    return {name, {scales, marginsTab(picture)}, switchesOf(style), {picture}};
}

DiagramDialogStyle anglePlanesDialog(const char* name, const AngleDiagram& style) {
    const int picture = style.picture;
    SettingsTab scales = stressLimits(picture);
    scales.fields.insert(scales.fields.end(),
                         {box(picture, "txtYMIN", "e/e<sub>b</sub> von", "", ratios),
                          box(picture, "txtYMAX", "e/e<sub>b</sub> bis", "", ratios, "txtYMIN"),
                          box(picture, "txtZMIN", "Winkel von", "°", angles),
                          box(picture, "txtZMAX", "Winkel bis", "°", angles, "txtZMIN")});
    const SettingsTab view{
        "Ansicht",
        {box(picture, "txtOX", "x-Achse", "°", directions), box(picture, "txtOY", "y-Achse", "°", directions),
         box(picture, "txtOZ", "z-Achse", "°", directions), box(picture, "txtMX", "Lx/Ly", "", lengths),
         box(picture, "txtMY", "Ly/Lz", "", lengths)}};
    return {name, {scales, view, marginsTab(picture)}, switchesOf(style), {picture}};
}

} // namespace ostralim
