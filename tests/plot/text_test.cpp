#include "drawn.h"
#include "plot/page_frame.h"

#include <random>

namespace ostralim::test {
namespace {

using enum MarkupDialect;

/// The segments with a mark for their kind, and the number of the fault if there is one.
QString parsed(const QString& text, MarkupDialect dialect) {
    const QStringList marks{"", "_", "^", "~", "#"};
    const Markup markup = parseMarkup(text, dialect);
    QStringList parts;
    for (const auto& segment : markup.segments)
        parts << marks[segment.kind] + segment.characters;
    if (markup.fault)
        parts << QString("fault %1").arg(static_cast<int>(markup.fault->number()));
    return parts.join('|');
}

TEST(Markup, IsReadByDialect) {
    const std::tuple<const char*, MarkupDialect, const char*> cases[]{
        {"{s,1}2 {g,1}y{t,3}max", Diagram, "#2| |ψ|_max"},
        {"{g,1}Du{gt,1}s{gh,2}a1", GridHeader, "Δ|u|_σ|^α1"},
        {"1 {c,177}{c,137}2", Table, "1 |±|‰|2"},
        {"{t,3}a{b}{h,9}rest", Diagram, "_a{b|}|^rest"},
        {"{s,1}2{q,1}x{T,1}y", Table, "2|~x|y"},
        {"{s,1}2{q,1}x", Axonometric, "#2|x"},
        {"1,5e-03", Diagram, "1,5*10|^-03"},
        {"1,5e-03", Table, "1,5e-03"},
        {"E-Modul", Diagram, "E-Modul"},
        {"a{x", Diagram, "a"},
        {"a{x", GridHeader, "a|fault 0"},
        {"a{t,1", Diagram, "a|fault 5"},
        {"a{t},1", Table, "a|fault 5"},
        {"a{t,x}b", Diagram, "a|fault 13"},
        {"a{t,-9}b", Diagram, "a|fault 5"},
        {"a{c,256}", Diagram, "a|fault 5"},
        {"a{x {feucht, weich} {1,5} {t,-1}{g,1}s{", PageFrame, "a{x {feucht, weich} {1,5} {t,-1}|σ|{"},
    };
    for (const auto& [text, dialect, expected] : cases)
        EXPECT_EQ(parsed(text, dialect), expected) << text;
}

TEST(Markup, NoJumbleOfCodesLoopsOrFailsInThePageFrame) {
    const QStringList pieces{"{", "}", ",", "t", "c", "s", "1", "-", "0", "2147483647", "{g,", "{c,"};
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        QString text;
        for (int i = 0; i < 8; ++i)
            text += pieces[random() % pieces.size()];
        EXPECT_LE(plainText(text, Diagram).size(), text.size()) << text;
        EXPECT_FALSE(parseMarkup(text, PageFrame).fault) << text;
    }
}

// Arial: a digit is 0.556 em wide and a line 1.117 em high; 8 points are 2.822 mm.
constexpr double digit = 1.569, line = 3.153;

TEST(Text, IsMeasuredInMillimetres) {
    EXPECT_NEAR(textWidth("1111111111", {}), 10 * digit, 0.02);
    EXPECT_NEAR(textHeight({}), line, 0.02);
    EXPECT_NEAR(textHeight({.size = 16}), 2 * line, 0.04);
}

TEST(Text, SetsSymbolsGreekAndIndexesOnOneLine) {
    Drawing drawing;
    drawMarkup(drawing, {10, 20}, "{s,1}2 {g,1}y{t,3}max{h,1}2");

    const auto square = drawing.all<Drawing::Path>().at(0);
    EXPECT_EQ(square.fill, Drawing::Hollow);
    EXPECT_EQ(written(square.points.boundingRect().center()), "10.5,21.58");
    EXPECT_NEAR(textOf(drawing, " ").corner.x(), 10 + digit, 0.01);
    EXPECT_EQ(textOf(drawing, "ψ").corner.y(), 20);
    EXPECT_EQ(textOf(drawing, "max").font.size, 7);
    EXPECT_NEAR(textOf(drawing, "max").corner.y(), 20 + 0.35 * line * 7 / 8, 0.01);
    EXPECT_NEAR(textOf(drawing, "2").corner.y(), 20 - 0.25 * line * 7 / 8, 0.01);
}

TEST(Text, HangsOnItsAnchorAtAnyAngle) {
    const std::pair<TextAlignment, QPointF> cases[]{
        {{TextX::Centre, TextY::Bottom}, {50 - digit, 30 - line}},
        {{TextX::Right, TextY::Middle}, {50 - 2 * digit, 30 - line / 2}},
        {{TextX::Centre, TextY::Bottom, 90}, {50 - line, 30 + digit}},
    };
    for (const auto& [alignment, corner] : cases) {
        Drawing drawing;
        drawMarkup(drawing, {50, 30}, "1{x,1}2", alignment);
        const QLineF advance(textOf(drawing, "1").corner, textOf(drawing, "2").corner);
        EXPECT_LT(QLineF(advance.p1(), corner).length(), 0.02) << written(corner);
        EXPECT_NEAR(advance.angle(), alignment.AL, 1e-6);
    }
}

TEST(PageFrame, PlacesItsTextsFromTheMargins) {
    Drawing drawing;
    const clsKOPFFUSS frame{.UEBERSCHRIFT = "Titel",
                            .KENNZEICHNUNG = {"A{1", "B"},
                            .KOMMENTAR = "Ton {weich, grau}",
                            .SEITENANZAHL = 2,
                            .BEARBEITER = "X",
                            .DATUM = QDate(2026, 3, 4),
                            .UHRZEIT = QTime(14, 5, 59),
                            .PROGRAMMIERER = "P",
                            .COPYRIGHT = "C",
                            .RANDABSTAND = {15, 7.5, 15, 10}};
    frame.KOPFFUSSZEILE(drawing);

    EXPECT_EQ(texts(drawing), "Titel|Datensätze A{1, B|Ton {weich, grau}|Projekt TE0000.00|Seite 1/2|"
                              "Bearbeiter: X|04.03.26|14:05|Programmentwicklung: P|C");
    EXPECT_EQ(written(textOf(drawing, "Titel").corner), "15,7.5");
    EXPECT_EQ(written(textOf(drawing, "Ton {weich, grau}").corner), "15,22.41");
    EXPECT_NEAR(textOf(drawing, "14:05").corner.y(), 200, 1e-9);
    for (const QString flushRight : {"Projekt TE0000.00", "Programmentwicklung: P"}) {
        const auto text = textOf(drawing, flushRight);
        EXPECT_NEAR(text.corner.x() + textWidth(flushRight, text.font), 282, 1e-9);
    }
}

TEST(PageFrame, CutsTheListOfLabelsToThePage) {
    Drawing drawing;
    const clsKOPFFUSS frame{
        .KENNZEICHNUNG = QStringList(9, "0123456789"), .EBOKFS = false, .SPRACHE = Language::English};
    frame.KOPFFUSSZEILE(drawing, {90, 210});
    EXPECT_TRUE(
        texts(drawing).startsWith("Files 0123456789, 0123456789, ...|Project TE0000.00|Project Manager: |"))
        << texts(drawing);
}

} // namespace
} // namespace ostralim::test
