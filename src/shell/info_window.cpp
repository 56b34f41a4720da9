#include "shell/info_window.h"

#include "shell/address.h"
#include "shell/illustration.h"
#include "shell/sized_label.h"

namespace ostralim {
namespace {

constexpr Wording noticeOfRights{"%1. Alle Rechte vorbehalten.", "%1. All rights reserved."};

constexpr int gap = 10;

void addLine(QBoxLayout& lines, const QString& text, double points = 8.25,
             QFont::Weight weight = QFont::Normal) {
    if (!text.isEmpty())
        lines.addWidget(newLabel(text, points, weight));
}

QLayout* makerLines(Language language) {
    const clsADRESSE maker(language);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    for (const QString& text : {maker.FIRMA1, maker.FIRMA2, maker.townAndStreet(), maker.chairLine()})
        addLine(*lines, text, 9.75, QFont::Bold);
    lines->addSpacing(gap);
    for (const QString& text :
         {maker.phoneLine(), "Fax: " + maker.FAX, "E-Mail: " + maker.EMAIL, "Internet: " + maker.URL})
        addLine(*lines, text);
    return lines;
}

QLayout* programLines(const mdiAUTOSTART& startScreen, Language language) {
    auto* lines = new QVBoxLayout;
    lines->setSpacing(4);
    addLine(*lines, product::family);
    addLine(*lines, startScreen.lblTITEL->text(), 12, QFont::Bold);
    addLine(*lines, startScreen.lblUNTERTITEL->text(), 12, QFont::Bold);
    addLine(*lines, QString("(%1.exe)").arg(product::shortName));
    addLine(*lines, startScreen.lblVERSION->text());
    lines->addSpacing(gap);
    addLine(*lines, noticeOfRights.in(language).arg(product::copyright));
    addLine(*lines, Wording{"Programmentwicklung: ", "Program developed by: "}.in(language) +
                        shortenedCredit(product::developers));
    return lines;
}

QWidget* newLogo(const QString& name, int size) {
    auto* logo = new Illustration(name);
    logo->setFixedSize(size, size);
    return logo;
}

} // namespace

QString shortenedCredit(const QString& developers) {
    constexpr int longest = 50;
    const qsizetype comma = developers.indexOf(',', longest - 1);
    return developers.size() > longest && comma >= 0 ? developers.left(comma + 1) + " ..." : developers;
}

frmINFO::frmINFO(const mdiAUTOSTART& startScreen, Language language, QWidget* parent)
    : Dialog(Wording{"Info zu ", "Info of "}.in(language) + product::shortName, language, parent) {
    auto* separator = new QFrame;
    separator->setFrameStyle(QFrame::HLine);
    separator->setForegroundRole(QPalette::Mid);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(gap, gap, gap, gap);
    grid->setSpacing(2 * gap);
    grid->addWidget(newLogo("logo", 64), 0, 0, Qt::AlignTop);
    grid->addLayout(makerLines(language), 0, 1);
    grid->addWidget(newLogo("institution", 120), 0, 2, Qt::AlignTop);
    grid->addWidget(separator, 1, 0, 1, 3);
    grid->addLayout(programLines(startScreen, language), 2, 1, 1, 2);
    body->addLayout(grid);

    offerOnlyClose(Wording{"Schließen", "Done"}.in(language))->setDefault(true);
}

} // namespace ostralim
