#include "pages/multi/angle_pages.h"

#include "pages/multi/angle_diagrams.h"
#include "pages/multi/angle_tables.h"
#include "store/data_access.h"
#include "store/datasets.h"

namespace ostralim {
namespace {

constexpr QRectF diagramPlace(15, 28, 131, 134), tablePlace(146, 28, 114, 134);
constexpr QPointF diagramShift(6, 14), tableShift(28, 14);

const AngleDiagram shearLines{
    .picture = 32,
    .points = {{"BO1", "Punkte der Schergerade"}, {"BO2", "Punkte der Restschergerade"}},
    .deviations = {"BO3", "Abweichungen"},
    .numbers = {"BO4", "Punktnummern"},
};
const AngleDiagram shearPlanes{
    .picture = 41,
    .points = {{"BO1", "Punkte der Scherebene"}, {"BO2", "Punkte der Restscherebene"}},
    .deviations = {"BO3", "Abweichungen"},
    .numbers = {"BO4", "Punktnummern"},
};
const AngleDiagram dilatancyPlane{
    .picture = 51,
    .points = {{"BO2", "Punkte der Dilatanzebene"}},
    .deviations = {"BO4", "Abweichungen"},
    .numbers = {"BO5", "Punktnummern"},
    .plane = ElementSwitch{"BO1", "Dilatanzebene"},
};

Picture linesPicture(const char* dialog, const AngleDiagram& style, const std::vector<AngleSet>& sets,
                     int progress) {
    return {style.picture, diagramPlace,
            diagramShift,  [&style, sets](const Canvas& canvas) { drawAngleLines(canvas, style, sets); },
            progress,      [&style, dialog] { return angleLinesDialog(dialog, style); }};
}

Picture planesPicture(const char* dialog, const AngleDiagram& style, const std::vector<AngleSet>& sets,
                      int progress) {
    return {style.picture, diagramPlace,
            diagramShift,  [&style, sets](const Canvas& canvas) { drawAnglePlanes(canvas, style, sets); },
            progress,      [&style, dialog] { return anglePlanesDialog(dialog, style); }};
}

Picture tablePicture(int number, const QRectF& place, const std::vector<AngleSet>& sets,
                     const SeriesPresets& presets, int progress) {
    return {number, place, tableShift,
            [sets, presets](const Canvas& canvas) { drawAngleTable(canvas, sets, presets); }, progress};
}

/// A picture that has a number, but no content.
Picture hiddenPicture(int number, int progress) {
    return {.number = number, .draw = [](const Canvas&) {}, .progress = progress, .hidden = true};
}

} // namespace

/// A new series starts with its points, their deviations and their numbers shown.
bool mdiMSEITE3::prepare() {
    return isEvaluated(project().cnnX, seriesId) ||
           seriesPresets(project()).writeRow({{"BO1", true}, {"BO2", true}, {"BO3", true}, {"BO4", true}});
}

std::vector<Picture> mdiMSEITE3::pictures() {
    const std::vector<AngleSet> sets{{series(), peakAngle, AngleModel::Line},
                                     {series(), residualAngle, AngleModel::Line}};
    return {hiddenPicture(31, 52), linesPicture("frmMKONTEXT32", shearLines, sets, 62), hiddenPicture(33, 64),
            tablePicture(34, tablePlace, sets, series().presets, 72)};
}

std::vector<Picture> mdiMSEITE4::pictures() {
    std::vector<AngleSet> sets{{series(), peakAngle, AngleModel::Plane}};
    if (series().presets.BOBER == 0)
        sets.emplace_back(series(), residualAngle, AngleModel::LineAsPlane);
    return {planesPicture("frmMKONTEXT41", shearPlanes, sets, 86),
            tablePicture(42, tablePlace, sets, series().presets, 94), hiddenPicture(43, 96),
            hiddenPicture(44, 98)};
}

std::vector<Picture> mdiMSEITE5::pictures() {
    constexpr double spreadHeight = 14;
    const QRectF table = tablePlace.adjusted(0, 0, 0, -spreadHeight);
    const QRectF spread(table.bottomLeft(), tablePlace.bottomRight());
    const AngleSet set(series(), dilatancyAngle, AngleModel::Plane);
    return {planesPicture("frmMKONTEXT51", dilatancyPlane, {set}, 98),
            tablePicture(52, table, {set}, series().presets, 98),
            {53, spread, tableShift, [set](const Canvas& canvas) { drawSpread(canvas, set); }, 98}};
}

} // namespace ostralim
