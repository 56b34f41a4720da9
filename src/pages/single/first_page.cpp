#include "pages/single/first_page.h"

#include "evaluation/calculation.h"
#include "evaluation/result_tables.h"
#include "pages/common_styles.h"
#include "pages/diagram_picture.h"
#include "pages/single/point_window.h"
#include "pages/table_picture.h"
#include "platform/numbers.h"
#include "store/data_access.h"

namespace ostralim {
namespace {

using enum PointSymbol;

const Font noteFont{.size = 9};
/// The tables have the size of those of a series.
constexpr int tableRows = 9;

void drawTestTable(const Canvas& canvas, clsTABELLE table) {
    table.body.resize(tableRows);
    drawTable(canvas, table);
}

} // namespace

mdiSEITE1::mdiSEITE1(const Project& project, WindowHost& host) : TestPage("mdiSEITE1", 1, project, host) {}

bool mdiSEITE1::load() {
    Progress& progress = project().progress;
    progress.setValue(3);
    if (!readTest())
        return false;
    progress.setValue(5);
    auto curve = readShearCurve(project(), ID);
    if (!curve)
        return false;
    curve_ = std::move(*curve);
    progress.setValue(10);
    progress.setValue(20);

    const auto derived = KENNWERTE(project(), ID, curve_) ? readResults(project(), ID) : std::nullopt;
    if (!derived)
        return false;
    results_ = *derived;
    progress.setValue(30);
    drawPage(ID, BONEU, pictures());
    return true;
}

std::optional<PageHeading> mdiSEITE1::heading() const {
    QString device;
    if (!clsDATEN(project(), "E2", ID).DTVT("GER", device))
        return std::nullopt;
    return PageHeading{{KEN + QString(10, ' ') + "Gerät: " + device}, KOM};
}

/// Picture 14 comes first: 11 and 12 take their stress limits from it, and 13 follows 11.
std::vector<Picture> mdiSEITE1::pictures() {
    const auto by = [this](auto routine) { return std::bind_front(routine, this); };
    const auto dialog = [this] { return styles::firstPageDialog("frmKONTEXT1", isRepeated()); };
    const auto points = [this](int picture) {
        return [this, picture] { WorkWindow::open<mdiCHARPKT>(project(), host(), ID, picture); };
    };
    return {
        {14, {95, 95, 80, 60}, {2, 10}, by(&mdiSEITE1::BILD14), 34, dialog},
        {11, {15, 35, 80, 60}, {-2, 10}, by(&mdiSEITE1::BILD11), 36, dialog, points(11)},
        {12, {95, 35, 80, 60}, {2, 10}, by(&mdiSEITE1::BILD12), 38, dialog},
        {13, {15, 95, 80, 60}, {-2, 10}, by(&mdiSEITE1::BILD13), 40, dialog, points(13)},
        {15, {175, 30, 80, 55}, {18, 10}, by(&mdiSEITE1::BILD15), 42},
        {16, {175, 85, 80, 70}, {18, 10}, by(&mdiSEITE1::BILD16), 44},
    };
}

void mdiSEITE1::BILD11(const Canvas& canvas) const {
    Reach reach{reachOf(curve_.displacement), storedMaxima(project(), ID, 14).y};
    // Picture 14 holds only the mean of the two maxima.
    if (isRepeated())
        reach.y = std::max({reach.y, std::abs(results_.TAF1), std::abs(results_.TAF2)});
    auto diagram = drawDiagram(canvas, styles::shearCurve(isRepeated()), reach);
    if (!diagram)
        return;
    diagram->POLYGON(curve_.displacement, curve_.shearStress);
    if (isRepeated()) {
        diagram->mark(results_.UF1, results_.TAF1, OpenSquare);
        diagram->mark(results_.UF2, results_.TAF2, OpenSquare);
        diagram->mark(results_.UR1, results_.TAR1, Cross);
        diagram->mark(results_.UR2, results_.TAR2, Cross);
    } else {
        diagram->mark(results_.UF, results_.TAF, OpenSquare);
        if (results_.TAF > results_.TAR)
            diagram->mark(results_.UR, results_.TAR, Cross);
    }
}

void mdiSEITE1::BILD12(const Canvas& canvas) const {
    const float strain = toSingle(100.0 * results_.EP1);
    if (auto diagram =
            drawDiagram(canvas, styles::consolidation(), {storedMaxima(project(), ID, 14).x, strain}))
        diagram->mark(results_.SI1, strain, Cross);
}

void mdiSEITE1::BILD13(const Canvas& canvas) const {
    const Reach reach{storedMaxima(project(), ID, 11).x, reachOf(curve_.heave, AxisStyle::Symmetric)};
    auto diagram = drawDiagram(canvas, styles::settlement(), reach);
    if (!diagram)
        return;
    diagram->POLYGON(curve_.displacement, curve_.heave);
    if (VART != TestKind::SingleShearing || results_.PSMAX <= 0)
        return;
    diagram->SCHRIFTEINSTELLUNGEN(noteFont);
    diagram->mark(results_.UPSMAX, results_.W2PSMAX, OpenSquare);
    drawLegend(*diagram, 0, OpenSquare, "{g,1}y{t,3}max");
    if (results_.PS0 < results_.PSMAX) {
        diagram->mark(results_.UPS0, results_.W2PS0, OpenCircle);
        drawLegend(*diagram, 1, OpenCircle, "{g,1}y{t,1}o");
    }
}

void mdiSEITE1::BILD14(const Canvas& canvas) const {
    const Reach reach{std::max(results_.SIF, results_.SIR), std::max(results_.TAF, results_.TAR)};
    auto diagram = drawDiagram(canvas, styles::coulomb(), reach);
    if (!diagram)
        return;
    const auto ray = [&](int line, const char* caption, QPointF end, PointSymbol symbol,
                         PaletteColour colour) {
        diagram->LINIENEINSTELLUNGEN({.width = 0.2, .colour = paletteColour(colour)});
        drawLegend(*diagram, line, symbol, caption);
        diagram->POLYGON(QPointF(), end, {.PSIT = PointChoice::Last, .PSTYP = symbol});
    };
    ray(0, "{g,1}t{t,1}f", {results_.SIF, results_.TAF}, OpenSquare, PaletteColour::DarkRed);
    ray(1, "{g,1}t{t,1}r", {results_.SIR, results_.TAR}, Cross, PaletteColour::Blue);
}

void mdiSEITE1::BILD15(const Canvas& canvas) const {
    auto table = specimenTable(project(), {ID}, 1);
    if (!table)
        return;
    // A test's own table sets its saturation nearer the middle of the column than a series does.
    table->columns[saturationColumn].ELFORMAT = "0.0";
    drawTestTable(canvas, *table);

    const std::vector<Field> noMargins{{"RL", 0.0f}, {"RR", 0.0f}, {"RO", 0.0f}, {"RU", 0.0f}};
    if (canvas.BONEU && !clsDATEN(project(), "G0", ID).writeRow(noMargins, {{"IDOBJEKT", 15}}))
        return;
    float density = 0;
    bool measured = false;
    if (!clsDATEN(project(), "E2", ID).readRow({{"RHS", density}, {"BORHS", measured}}))
        return;
    drawMarkup(canvas.drawing, {75, 2.5},
               "{g,1}r{t,1}s = " + formatNumber(density, u"0.000") + " g/cm³" +
                   (measured ? "" : " (Schätzwert)"),
               {TextX::Right}, {noteFont});
}

void mdiSEITE1::BILD16(const Canvas& canvas) const {
    const auto table = shearTable(project(), {ID}, 1);
    if (!table)
        return;
    drawTestTable(canvas, *table);

    bool withDilatancy = false;
    if (!clsDATEN(project(), "E4", ID).DTVB("BVERF", withDilatancy))
        return;
    drawMarkup(canvas.drawing, {2.5, 50},
               QString("Coulombsche Scherparameter") + (withDilatancy ? " (mit Dilatanz)" : ""), {},
               {{.size = noteFont.size, .bold = true}});
    // One test gives no cohesion: its lines run through the origin.
    const std::pair<QPointF, QString> parameters[]{
        {{2.5, 55}, "c = 0.0 kN/m²"},
        {{2.5, 60}, "c{t,1}r = 0.0 kN/m²"},
        {{27.5, 55}, "{g,1}f = " + formatNumber(results_.PHF, u"0.0") + " °"},
        {{27.5, 60}, "{g,1}f{t,1}r = " + formatNumber(results_.PHR, u"0.0") + " °"},
    };
    for (const auto& [place, text] : parameters)
        drawMarkup(canvas.drawing, place, text, {}, {noteFont});
}

} // namespace ostralim
