#include "pages/multi/first_page.h"

#include "evaluation/result_tables.h"
#include "pages/common_styles.h"
#include "pages/diagram_picture.h"
#include "pages/multi/line_window.h"
#include "pages/point_labels.h"
#include "pages/table_picture.h"
#include "platform/numbers.h"
#include "store/datasets.h"

namespace ostralim {
namespace {

/// How one shear line and its points are shown.
struct LineLook {
    float Results::*normalStress;
    float Results::*shearStress;
    Qt::GlobalColor colour;
    PointSymbol symbol;
    const char* legend;
    const char* cohesion;
    const char* angle;

    Pen pen() const { return {.width = 0.2, .colour = colour}; }
};

constexpr std::array<LineLook, std::tuple_size_v<ShearLines>> lineLooks{{
    {&Results::SIF, &Results::TAF, Qt::red, PointSymbol::OpenSquare, "{g,1}j", "c  [kN/m²]", "{g,1}f  [°]"},
    {&Results::SIR, &Results::TAR, Qt::blue, PointSymbol::Cross, "{g,1}j{t,1}r", "c{t,1}r [kN/m²]",
     "{g,1}f{t,1}r [°]"},
}};

DiagramStyle consolidation() {
    DiagramStyle style = styles::consolidation();
    style.y.maxima.insert(style.y.maxima.end(), {120, 150});
    style.yDownwards = true;
    return style;
}

DiagramStyle coulomb() {
    DiagramStyle style = styles::coulomb();
    style.margins.right = 2.5;
    return style;
}

Reach wider(Reach one, Reach other) {
    return {std::max(one.x, other.x), std::max(one.y, other.y)};
}

/// The largest maxima with which the tests' own pages show a picture. For a test that has no settings
/// for it, what its data need counts.
Reach widestOfTests(const Project& project, const Series& series, int picture,
                    const std::function<Reach(std::size_t test)>& ofData) {
    Reach widest;
    for (std::size_t i = 0; i < series.tests.size(); ++i) {
        const Reach own = storedMaxima(project, series.tests[i].ID, picture);
        widest = wider(widest, own.x > 0 ? own : ofData(i));
    }
    return widest;
}

std::vector<int> idsOf(const Series& series) {
    std::vector<int> ids;
    std::ranges::transform(series.tests, std::back_inserter(ids), &SeriesTest::ID);
    return ids;
}

/// One series of each curve over its displacement, with the test's number at the last point that shows.
void drawCurves(const Canvas& canvas, clsGRAFIK& diagram, const std::vector<ShearCurve>& curves,
                std::vector<float> ShearCurve::*ordinate, LabelPlace place) {
    const DiagramFrame& frame = *diagram.frame();
    std::vector<PointLabel> labels;
    for (int test = 0; test < std::ssize(curves); ++test) {
        const std::vector<float>& x = curves[test].displacement;
        const std::vector<float>& y = curves[test].*ordinate;
        diagram.POLYGON(x, y);
        for (std::size_t i = x.size(); i-- > 0;) {
            if (const QPointF point = frame.pointOf(x[i], y[i]); frame.showsSymbolAt(point)) {
                labels.push_back({point, test});
                break;
            }
        }
    }
    drawLabels(canvas, labels, {.subject = LabelPlacing::CurveEnds, .place = place, .box = frame.box});
}

void drawShearParameters(const Canvas& canvas, const ShearLines& lines, bool withHalfWidths) {
    const auto shown = [&](float value, float halfWidth) {
        return " = " + formatNumber(value, u"0.0") +
               (withHalfWidths ? " {c,177} " + formatNumber(halfWidth, u"0.0") : QString());
    };
    const TextStyle style{.font = {.size = 9}};
    drawMarkup(canvas.drawing, {2.5, 50}, "Coulombsche Scherparameter", {},
               {.font = {.size = style.font.size, .bold = true}});

    // The angles give way to a long cohesion. Columns in mm from the picture's left edge.
    constexpr double cohesionColumn = 17, angleValueOffset = 6.5;
    double angleColumn = 40;
    for (const ShearLine& line : lines) {
        const double width = markupSize(shown(line.cohesion, line.cohesionHalfWidth), style).width();
        angleColumn = std::max(angleColumn, cohesionColumn + width + 2);
    }
    for (int i = 0; i < std::ssize(lines); ++i) {
        const auto write = [&](double x, const QString& text) {
            drawMarkup(canvas.drawing, {x, 55.0 + 5 * i}, text, {}, style);
        };
        write(2.5, lineLooks[i].cohesion);
        write(cohesionColumn, shown(lines[i].cohesion, lines[i].cohesionHalfWidth));
        write(angleColumn, lineLooks[i].angle);
        write(angleColumn + angleValueOffset, shown(lines[i].angle, lines[i].angleHalfWidth));
    }
}

} // namespace

mdiMSEITE1::mdiMSEITE1(const Project& project, WindowHost& host)
    : SeriesPage("mdiMSEITE1", 1, project, host) {}

bool mdiMSEITE1::prepare() {
    project().progress.setValue(3);
    curves_.clear();
    for (const SeriesTest& test : series().tests) {
        auto curve = readShearCurve(project(), test.ID);
        if (!curve)
            return false;
        curves_.push_back(std::move(*curve));
        project().progress.keepAlive();
    }
    const auto lines = evaluateShearLines(project(), series());
    if (!lines)
        return false;
    lines_ = *lines;
    project().progress.setValue(5);
    return true;
}

std::vector<Picture> mdiMSEITE1::pictures() {
    const auto by = [this](auto routine) { return std::bind_front(routine, this); };
    const auto dialog = by(&mdiMSEITE1::frmMKONTEXT1);
    // The Coulomb diagram comes first: the shear curves take its τ axis.
    return {
        {14, {95, 95, 80, 60}, {2, 10}, by(&mdiMSEITE1::BILD14), 12, dialog, by(&mdiMSEITE1::openLineWindow)},
        {11, {15, 35, 80, 60}, {-2, 10}, by(&mdiMSEITE1::BILD11), 17, dialog},
        {12, {95, 35, 80, 60}, {2, 10}, by(&mdiMSEITE1::BILD12), 22, dialog},
        {13, {15, 95, 80, 60}, {-2, 10}, by(&mdiMSEITE1::BILD13), 27, dialog},
        {15, {175, 30, 85, 55}, {18, 10}, by(&mdiMSEITE1::BILD15), 28},
        {16, {175, 85, 85, 70}, {18, 10}, by(&mdiMSEITE1::BILD16), 29},
    };
}

void mdiMSEITE1::BILD11(const Canvas& canvas) const {
    const DiagramStyle style = styles::shearCurve(series().repeated());
    Reach reach = widestOfTests(project(), series(), style.picture,
                                [&](std::size_t i) { return Reach{reachOf(curves_[i].displacement)}; });
    reach.y = storedMaxima(project(), seriesId, coulombPicture).y;
    // Of a repeated shearing the Coulomb diagram holds only the mean of the two maxima.
    for (const auto maximum : {&Results::TAF1, &Results::TAF2})
        reach.y = std::max(reach.y, reachOf(series().values(maximum), style.y.span));
    if (auto diagram = drawDiagram(canvas, style, reach))
        drawCurves(canvas, *diagram, curves_, &ShearCurve::shearStress, LabelPlace::RightBelowLast);
}

void mdiMSEITE1::BILD12(const Canvas& canvas) const {
    const auto stateOf = [&](std::size_t i) {
        const Results& results = series().tests[i].results;
        return Reach{results.SI1, toSingle(100.0 * results.EP1)};
    };
    const DiagramStyle style = consolidation();
    auto diagram = drawDiagram(canvas, style, widestOfTests(project(), series(), style.picture, stateOf));
    if (!diagram)
        return;
    std::vector<PointLabel> labels;
    for (int test = 0; test < std::ssize(series().tests); ++test) {
        const auto [stress, strain] = stateOf(test);
        if (const auto point = markPoint(*diagram, stress, strain, PointSymbol::Cross))
            labels.push_back({*point, test});
    }
    drawLabels(canvas, labels, {LabelPlacing::Symbols, LabelPlace::BelowLast});
}

void mdiMSEITE1::BILD13(const Canvas& canvas) const {
    const DiagramStyle style = styles::settlement();
    const Reach reach = widestOfTests(project(), series(), style.picture, [&](std::size_t i) {
        return Reach{reachOf(curves_[i].displacement), reachOf(curves_[i].heave, style.y.span)};
    });
    if (auto diagram = drawDiagram(canvas, style, reach))
        drawCurves(canvas, *diagram, curves_, &ShearCurve::heave, LabelPlace::RightOfLast);
}

void mdiMSEITE1::BILD14(const Canvas& canvas) const {
    // A test's own limits may have been narrowed by hand, and every point must show.
    Reach reach = widestOfTests(project(), series(), coulombPicture, [](std::size_t) { return Reach{}; });
    for (const LineLook& look : lineLooks)
        reach = wider(
            reach, {reachOf(series().values(look.normalStress)), reachOf(series().values(look.shearStress))});
    auto diagram = drawDiagram(canvas, coulomb(), reach);
    if (!diagram)
        return;

    for (int line = 0; const LineLook& look : lineLooks) {
        diagram->LINIENEINSTELLUNGEN(look.pen());
        drawLegend(*diagram, line++, look.symbol, look.legend);
        for (const SeriesTest& test : series().tests)
            diagram->mark(test.results.*look.normalStress, test.results.*look.shearStress, look.symbol);
    }
    const double end = diagram->frame()->x.limits.MAX;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        diagram->LINIENEINSTELLUNGEN(lineLooks[i].pen());
        diagram->POLYGON({0, lines_[i].cohesion}, {end, lines_[i].at(end)});
    }
}

void mdiMSEITE1::BILD15(const Canvas& canvas) const {
    if (const auto table = specimenTable(project(), idsOf(series()), 0))
        drawTable(canvas, *table);
}

void mdiMSEITE1::BILD16(const Canvas& canvas) const {
    if (auto table = shearTable(project(), idsOf(series()), 0)) {
        table->ERU = 25; // The room of the shear parameters.
        drawTable(canvas, *table);
    }
    drawShearParameters(canvas, lines_, !series().presets.BOV);
}

DiagramDialogStyle mdiMSEITE1::frmMKONTEXT1() const {
    auto style = styles::firstPageDialog("frmMKONTEXT1", series().repeated(), consolidation().y.maxima);
    style.switches = {{"BO1", "Scherwinkel"},
                      {"BO2", "Restscherwinkel"},
                      {"BO3", "Abweichungen"},
                      {"BO4", "Fehlerwerte"},
                      {"BO5", "Punktnummern"}};
    return style;
}

void mdiMSEITE1::openLineWindow() {
    WorkWindow::open<mdiAUSGG>(project(), host());
    seriesPresets(project()).DVTB("BOV", true);
}

} // namespace ostralim
