#include "plot/page_frame.h"

#include "platform/dates.h"
#include "plot/text.h"

#include <algorithm>

namespace ostralim {
namespace {

TextStyle styleOf(const Font& font) {
    return {.font = font, .dialect = MarkupDialect::PageFrame};
}

double widthOf(const QString& text, const TextStyle& style) {
    return markupSize(text, style).width();
}

/// "Datensätze A, B, ..." with as many labels as fit; nothing without a label.
QString datasetLine(const clsKOPFFUSS& frame, double width, const TextStyle& style) {
    const QStringList& labels = frame.KENNZEICHNUNG;
    const Wording one{"Datensatz", "File"}, several{"Datensätze", "Files"};
    const QString word = (labels.size() > 1 ? several : one).in(frame.SPRACHE);
    QString list = labels.value(0);
    for (const QString& label : labels.mid(1)) {
        if (widthOf(word + list + label + ',', style) > width) {
            list += ", ...";
            break;
        }
        list += ", " + label;
    }
    return list.isEmpty() ? list : word + ' ' + list;
}

void drawHeader(Drawing& drawing, const clsKOPFFUSS& frame, const QRectF& inner) {
    const TextStyle title = styleOf({.size = 16, .bold = true}), plain = styleOf({.size = 10});
    const auto write = [&](double x, double y, const QString& text) {
        drawMarkup(drawing, {x, y}, text, {}, plain);
    };
    const double lineHeight = textHeight(plain.font);

    drawMarkup(drawing, inner.topLeft(), frame.UEBERSCHRIFT, {}, title);
    write(inner.left(), inner.top() + 9, datasetLine(frame, inner.width(), plain));
    write(inner.left(), inner.top() + 9 + 1.5 * lineHeight, frame.KOMMENTAR);

    const QString project = Wording{"Projekt ", "Project "}.in(frame.SPRACHE) + frame.PROJEKT;
    const double x = inner.right() - widthOf(project, plain);
    const double y = inner.top() + textHeight(title.font) - lineHeight;
    write(x, y, project);
    if (frame.EBOKFS) {
        const Wording page{"Seite ", "Page "};
        const QString number = QString("%1/%2").arg(frame.SEITE).arg(frame.SEITENANZAHL);
        write(x - widthOf(QString(15, ' ') + page.german + number, plain), y,
              page.in(frame.SPRACHE) + number);
    }
}

void drawFooter(Drawing& drawing, const clsKOPFFUSS& frame, const QRectF& inner) {
    const TextStyle small = styleOf({.size = 7});
    // The first line stands on the margin, the second hangs from it.
    const auto write = [&](double x, TextX edge, const QString& first, const QString& second) {
        drawMarkup(drawing, {x, inner.bottom()}, first, {edge, TextY::Bottom}, small);
        drawMarkup(drawing, {x, inner.bottom()}, second, {edge, TextY::Top}, small);
    };
    const QString credit =
        Wording{"Programmentwicklung: ", "Program developed by "}.in(frame.SPRACHE) + frame.PROGRAMMIERER;
    const QString signature =
        Wording{"Bearbeiter: ", "Project Manager: "}.in(frame.SPRACHE) + frame.BEARBEITER;

    write(inner.left(), TextX::Left, signature, {});
    write(inner.center().x(), TextX::Centre, formatDate(frame.DATUM), frame.UHRZEIT.toString("HH:mm"));
    write(inner.right() - std::max(widthOf(credit, small), widthOf(frame.COPYRIGHT, small)), TextX::Left,
          credit, frame.COPYRIGHT);
}

} // namespace

void clsKOPFFUSS::KOPFFUSSZEILE(Drawing& drawing, QSizeF page) const {
    const QRectF inner = QRectF({}, page).marginsRemoved(RANDABSTAND);
    drawHeader(drawing, *this, inner);
    drawFooter(drawing, *this, inner);
}

} // namespace ostralim
