// One A4 sheet with every element of the plotting kit, painted on an image and into a PDF. The PDF is
// turned back into pixels by pdftoppm, and both must show ink in the same places.
//
// KEEP_SHEET=DIR keeps sheet.png and sheet.pdf there, for a look.

#include "drawn.h"
#include "platform/numbers.h"
#include "plot/construction_symbols.h"
#include "plot/geometry.h"
#include "plot/page_frame.h"
#include "plot/painter.h"
#include "plot/table.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>

namespace ostralim::test {
namespace {

using Floats = std::vector<float>;

/// Pixels in a mm of both pictures.
constexpr double resolution = 8;

class Sheet : public ProjectFixture {
protected:
    void SetUp() override {
        sql("INSERT INTO E1 (ID, KEN, AKT) VALUES (7, 'A', 1)");
        const DiagramSettings margins{.RL = 14, .RR = 4, .RO = 4, .RU = 12};
        for (const int picture : {11, 12, 13})
            storeDiagramSettings(project, 7, picture, margins);
        storeDiagramSettings(project, 7, 14, {.RL = 4, .RR = 14, .RO = 12, .RU = 4});
        storeObjects();
        draw();
    }

    /// A text, a polyline and a circle that picture 11 keeps in the database; the latter two are cut by
    /// all four edges.
    void storeObjects() {
        sql("INSERT INTO G1 (ID, IDOBJEKT, KEN, LFDNR, SG, FB, XP, YP, TXT, WI, ARX, ARY) VALUES"
            " (7, 11, 0, 1, 7, 12, 7.5, 60, 'gespeichert {g,1}a', 30, 1, 1);"
            "INSERT INTO G2_1 (ID, IDOBJEKT, KEN, LFDNR, LA, FB, LB, PSTYP, PSIT, TXT, LAGETEXT) VALUES"
            " (7, 11, 0, 1, 1, 9, 0.3, 4, -2, 'Raute', 3);"
            "INSERT INTO G2_2 (ID, IDOBJEKT, LFDNR, PKTNR, KEN, PX, PY) VALUES"
            " (7, 11, 1, 0, 'W', -1, 100), (7, 11, 1, 1, 'W', 5, 220), (7, 11, 1, 2, 'W', 11, 100),"
            " (7, 11, 1, 3, 'W', 5, -20), (7, 11, 1, 4, 'W', -1, 100);"
            "INSERT INTO G3 (ID, IDOBJEKT, KEN, LFDNR, LA, FB, MPX, MPY, R, LAGEPFEIL) VALUES"
            " (7, 11, 0, 1, 0, 2, 5, 100, 5.5, 0)");
    }

    void draw() {
        clsKOPFFUSS{.UEBERSCHRIFT = "Ostralim",
                    .KENNZEICHNUNG = {"SAND-1", "SAND-{2}"},
                    .KOMMENTAR = "Alle Teile des Zeichenbaukastens {feucht, weich}",
                    .SEITE = 2,
                    .SEITENANZAHL = 4,
                    .BEARBEITER = "A. Muster",
                    .PROGRAMMIERER = "P",
                    .COPYRIGHT = "C"}
            .KOPFFUSSZEILE(sheet);
        linearDiagram({15, 35, 80, 60});
        logarithmicDiagram({95, 35, 80, 60});
        curveModes({15, 95, 80, 60});
        constructionSymbols({95, 95, 80, 60});
        table({175, 30});
        markup({175, 130});
    }

    void linearDiagram(const QRectF& area) {
        clsGRAFIK diagram(project, sheet, area);
        const Axis x{.EBOMAX = true,
                     .ELMIN = {0, 5, 10, 20},
                     .ELDIFF = {5, 10, 20},
                     .ELIT = {5},
                     .ELGIT = {5},
                     .ETEXT = "u [mm]",
                     .ESKZ = "#0"};
        const Axis y{.EBOMAX = true,
                     .ELMIN = {0, 100, 200, 400},
                     .ELDIFF = {100, 200, 400},
                     .ELIT = {4},
                     .ELGIT = {4},
                     .ETEXT = "{g,1}t [kN/m{h,1}2]",
                     .ESKZ = "##0"};
        const Floats u{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
            tau{0, 90, 150, 185, 200, 195, 180, 165, 155, 150, 148};
        diagram.SCHRIFTEINSTELLUNGEN();
        ASSERT_TRUE(diagram.SKALEN({.EIDOBJEKT = 11, .x = x, .y = y}, Scaling::FromData, u, tau));
        diagram.LINIENEINSTELLUNGEN({.width = 0.3});
        diagram.POLYGON(u, tau,
                        {.PSIT = PointChoice(4),
                         .PSTYP = PointSymbol::FilledCircle,
                         .PNR = PointChoice(4),
                         .TEXT = "Scherkurve",
                         .LAGETEXT = LabelPlace::AlongMiddleSegment,
                         .LAGEPFEIL = ArrowPlace::AtLast});
        for (int symbol = 0; symbol < 7; ++symbol)
            diagram.POLYGON(QPointF(3.5 + symbol / 2.0, 120), QPointF(3.5 + symbol / 2.0, 120),
                            {.PSIT = PointChoice::Last, .PSTYP = PointSymbol(symbol), .FARBEN = true});
        diagram.mark(10, 200, PointSymbol::OpenSquare);
        for (int style = 0; style < 5; ++style) {
            diagram.LINIENEINSTELLUNGEN({.style = LineStyle(style), .width = style * 0.1});
            diagram.POLYGON(QPointF(3.5, 15 + 15 * style), QPointF(6.5, 15 + 15 * style));
        }
        diagram.LINIENEINSTELLUNGEN();
        diagram.TEXT({76, 47}, "Fl{c,228}che", Coordinates::Area, {TextX::Right, TextY::Bottom});
    }

    void logarithmicDiagram(const QRectF& area) {
        clsGRAFIK diagram(project, sheet, area);
        const Axis x{.EBOMIN = true,
                     .EBOMAX = true,
                     .ESKT = ScaleType::Logarithmic,
                     .ELMIN = {0.01f, 0.02f, 0.1f, 0.2f, 0.5f, 1, 3, 10},
                     .ELIT = {10},
                     .ELGIT = {1},
                     .ETEXT = "t [min]",
                     .ESKZ = "#0.0#"};
        const Axis y{.EBOMIN = true,
                     .EBOMAX = true,
                     .ELMIN = {-1, -0.5f, 0, 0.5f, 1},
                     .ELDIFF = {1, 2},
                     .ELIT = {4},
                     .ELGIT = {4},
                     .ETEXT = "w{t,2}2 [mm]",
                     .ESKZ = "#0.0#"};
        const Floats t{0.02f, 0.05f, 0.1f, 0.3f, 1, 2, 3}, w{0, -0.1f, -0.25f, -0.4f, -0.3f, 0.2f, 0.6f};
        ASSERT_TRUE(diagram.SKALEN({.EIDOBJEKT = 12, .x = x, .y = y}, Scaling::FromData, t, w));
        diagram.LINIENEINSTELLUNGEN({.colour = paletteColour(PaletteColour::DarkGreen)});
        diagram.POLYGON(t, w,
                        {.PSIT = PointChoice::All,
                         .PSTYP = PointSymbol::Triangle,
                         .TEXT = "Hebung",
                         .LAGETEXT = LabelPlace::RightOfLast});
        diagram.LINIENEINSTELLUNGEN();
        // A circle about the point (0.1, 0) in logarithms: a decade wide, cut by the box.
        diagram.KREIS({.centre = {-1, 0},
                       .R = 0.45,
                       .AL1 = 20 * degree,
                       .AL2 = 160 * degree,
                       .LAGEPFEIL = ArcEnds::DotThenArrow});
        diagram.KREIS({.centre = {0, -0.6}, .R = 0.3, .LAGEPFEIL = ArcEnds::ArrowsAtBoth, .BOKREISP = true});
        diagram.TEXT({0.025f, 1.3f}, "2E5", Coordinates::World);
        diagram.TEXT({0.025f, 1.05f}, "1,5E-03", Coordinates::World);
    }

    void curveModes(const QRectF& area) {
        clsGRAFIK diagram(project, sheet, area);
        const Axis x{.ELMIN = {0, 40}, .ELDIFF = {40}, .ELIT = {8}, .ETEXT = "Treppen, Balken, Punkte"};
        const Axis y{.ELMIN = {0, 40}, .ELDIFF = {40}, .ELIT = {4}, .ELZL = {4}, .ETEXT = "EPTYP"};
        sql("UPDATE G0 SET XMAX = 40, YMAX = 40 WHERE IDOBJEKT = 13");
        ASSERT_TRUE(diagram.SKALEN({.EIDOBJEKT = 13, .x = x, .y = y}));
        const Floats X{3, 6, 9, 12}, Y{4, 7, 5, 8};
        const std::pair<CurveMode, QPointF> modes[]{
            {CurveMode::BarsAlongX, {0, 0}},  {CurveMode::StairsAlongX, {14, 10}},
            {CurveMode::OpenStairs, {0, 20}}, {CurveMode::FlushBarsAlongY, {14, 20}},
            {CurveMode::Dots, {0, 28}},       {CurveMode::Polyline, {14, 28}},
        };
        for (const auto& [mode, offset] : modes) {
            Floats x = X, y = Y;
            for (std::size_t i = 0; i < x.size(); ++i) {
                x[i] += offset.x();
                y[i] += offset.y();
            }
            diagram.EPTYP = mode;
            diagram.basePoint = QPointF(offset.x(), offset.y() + (mode == CurveMode::BarsAlongX ? 0 : 2));
            diagram.LINIENEINSTELLUNGEN({.width = mode == CurveMode::Dots ? 0.6 : 0});
            diagram.POLYGON(x, y,
                            {.PSIT = PointChoice::FirstAndLast,
                             .PSTYP = PointSymbol::Star,
                             .LAGEPFEIL = ArrowPlace::Forwards});
        }
    }

    void constructionSymbols(const QRectF& area) {
        clsGRAFIK diagram(project, sheet, area);
        const Axis x{.EAXE = -1, .ELMIN = {0, 40}, .ELDIFF = {40}, .ELIT = {4}, .ELZL = {2}, .ETEXT = "x"};
        const Axis y{.EAXE = -3, .ELMIN = {0, 30}, .ELDIFF = {30}, .ELIT = {3}, .ELZL = {3}, .ETEXT = "z"};
        sql("UPDATE G0 SET XMAX = 40, YMAX = 30, MYMX = 1 WHERE IDOBJEKT = 14");
        ASSERT_TRUE(diagram.SKALEN({.EIDOBJEKT = 14, .x = x, .y = y}));
        GELAENDESCHRAFFUR(diagram, {.start = {2, 25}, .H1 = 1.5, .ANS = 4, .BE = -10});
        KOTENDREIECK(diagram, {.point = {30, 25}, .DH = 3, .GW = true, .VOLL = TriangleFill::RightHalf});
        LASTFLAECHEN(diagram, {{4, 8}, {QPointF(0, 10), QPointF(0, 6)}},
                     {{20, 8}, {QPointF(0, 4), QPointF(2, 6)}}, 4);
        SCHNITTKRAFT(diagram, {24, 4}, {36, 12}, 8, ForceArrow::Across);
        SCHNITTKRAFT(diagram, {24, 14}, {36, 14}, 8, ForceArrow::Along);
    }

    void table(QPointF corner) {
        clsTABELLE table{.columns = {{12, ColumnRule::Double, CellAlignment::Centre, "SYMBOL"},
                                     {16, ColumnRule::Single, CellAlignment::DecimalPoint, "###0.0", 1, true},
                                     {16, ColumnRule::Single, CellAlignment::DecimalPoint, "0.000", 0, true},
                                     {22, ColumnRule::None, CellAlignment::Left}},
                         .header = {{"Nr.", "Spannungen", "", "Kennung"},
                                    {"", "{g,1}s [kN/m{h,1}2]", "{g,1}t{t,1}f / {g,1}s", "{q,3}KEN"}},
                         .TITEL = "Tabelle mit Statistik",
                         .FUSSNOTE = "{c,177} Streuung, {c,137} Promille",
                         .ERZ = 1,
                         .EZH = 3.5,
                         .name = "picBILD16"};
        for (int i = 0; i < 8; ++i)
            table.body.push_back({i, 50.f + 100 * i, 0.5f + 0.0125f * i, QString("SAND-%1").arg(i + 1)});
        for (const char* name : {"Mittel", "Std.-Abw.", "Var.-Koeff."})
            table.statistics.push_back({Value(), Value(), Value(), QString(name)});
        Drawing picture;
        table.TABELLE(picture, prompts);
        sheet.place(picture, corner);
    }

    void markup(QPointF corner) {
        const QRectF area(corner, QSizeF(80, 55));
        clsGRAFIK diagram(project, sheet, area);
        const QString texts[]{"{s,1}2 {g,1}y{t,3}max", "{g,1}s{t,1}n' = {g,1}s{t,1}n - u",
                              "e{h,2}-3 und {c,177}0,5 {c,176}C",
                              "{s,1}0 {s,1}1 {s,1}3 {s,1}4 {s,1}5 {s,1}6 {s,1}9"};
        for (int i = 0; i < 4; ++i)
            diagram.TEXT({3, 4 + 8.0 * i}, texts[i], Coordinates::Area);
        diagram.SCHRIFTEINSTELLUNGEN({.size = 12, .bold = true, .italic = true},
                                     paletteColour(PaletteColour::DarkRed));
        diagram.TEXT({40, 45}, "fett {g,1}F", Coordinates::Area, {TextX::Centre, TextY::Middle});
        diagram.SCHRIFTEINSTELLUNGEN();
        for (const int angle : {90, 45, -30})
            diagram.TEXT({58 + angle / 10.0, 30}, QString("%1{c,176}").arg(angle), Coordinates::Area,
                         {.AL = angle});
        diagram.LINIE(area.topLeft(), area.bottomRight(), ClipTo::Area);
        diagram.LINIE(area.bottomLeft() + QPointF(60, -14), area.bottomLeft() + QPointF(78, -2),
                      paletteColour(PaletteColour::Yellow), ClipTo::Area);
    }

    Drawing sheet;
};

/// The darkness of each mm, from 0 for white to 1 for black.
std::vector<std::vector<double>> inkPerMillimetre(const QImage& image) {
    const int step = toInteger(resolution);
    std::vector rows(image.height() / step, std::vector<double>(image.width() / step));
    for (int y = 0; y < image.height() / step * step; ++y)
        for (int x = 0; x < image.width() / step * step; ++x)
            rows[y / step][x / step] += (255 - qGray(image.pixel(x, y))) / 255.0 / (step * step);
    return rows;
}

/// The mm at which one picture has ink and the other has none within a mm of it.
QStringList differences(const QImage& first, const QImage& second) {
    const auto a = inkPerMillimetre(first), b = inkPerMillimetre(second);
    const auto nearby = [](const auto& ink, int row, int column) {
        double most = 0;
        for (int y = std::max(row - 1, 0); y <= std::min<int>(row + 1, ink.size() - 1); ++y)
            for (int x = std::max(column - 1, 0); x <= std::min<int>(column + 1, ink[y].size() - 1); ++x)
                most = std::max(most, ink[y][x]);
        return most;
    };
    QStringList found;
    for (int row = 0; row < std::min(std::ssize(a), std::ssize(b)); ++row)
        for (int column = 0; column < std::min(std::ssize(a[row]), std::ssize(b[row])); ++column)
            if ((a[row][column] > 0.1 && nearby(b, row, column) < 0.02) ||
                (b[row][column] > 0.1 && nearby(a, row, column) < 0.02))
                found << QString("%1,%2").arg(column).arg(row);
    return found;
}

TEST_F(Sheet, LooksTheSameOnScreenAndOnPaper) {
    EXPECT_EQ(prompts.take(), "");
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm is needed to read the PDF";

    const QImage screen = toImage(sheet, sheetSize, resolution);
    const QString pdf = folder.filePath("sheet.pdf");
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setPageMargins({});
        QPainter painter(&writer);
        paint(painter, sheet, writer.resolution() / 25.4);
    }
    QProcess::execute(pdftoppm,
                      {"-png", "-singlefile", "-scale-to-x", QString::number(sheetSize.width() * resolution),
                       "-scale-to-y", QString::number(sheetSize.height() * resolution), pdf,
                       folder.filePath("paper")});
    const QImage paper(folder.filePath("paper.png"));
    ASSERT_EQ(paper.size(), screen.size());

    if (const QString keep = qEnvironmentVariable("KEEP_SHEET"); !keep.isEmpty()) {
        screen.save(QDir(keep).filePath("sheet.png"));
        QFile::remove(QDir(keep).filePath("sheet.pdf"));
        QFile::copy(pdf, QDir(keep).filePath("sheet.pdf"));
    }
    EXPECT_EQ(differences(screen, paper).join(' '), "");
}

} // namespace
} // namespace ostralim::test
