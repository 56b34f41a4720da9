#pragma once

#include "platform/language.h"
#include "plot/drawing.h"

#include <QDate>
#include <QMarginsF>
#include <QStringList>
#include <QTime>

namespace ostralim {

/// A4 landscape, in mm.
inline constexpr QSizeF sheetSize(297, 210);

/// The header and footer of a result page. Its texts may hold mark-up; a stray brace is just a brace.
struct clsKOPFFUSS {
    QString UEBERSCHRIFT;          ///< The title.
    QStringList KENNZEICHNUNG;     ///< The labels of the datasets; the list is cut short to fit the page.
    QString KOMMENTAR;             ///< The comment.
    QString PROJEKT = "TE0000.00"; ///< The project.
    int SEITE = 1;                 ///< The number of the page.
    int SEITENANZAHL = 1;          ///< The number of pages.
    bool EBOKFS = true;            ///< Whether the page number is shown.

    QString BEARBEITER;                   ///< The operator.
    QDate DATUM = QDate::currentDate();   ///< The date.
    QTime UHRZEIT = QTime::currentTime(); ///< The time.
    QString PROGRAMMIERER;                ///< The developers' credit.
    QString COPYRIGHT;                    ///< The line below the credit.

    QMarginsF RANDABSTAND{15, 15, 15, 15}; ///< The margins in mm: left, top, right, bottom.
    Language SPRACHE = Language::German;   ///< Of the fixed words.

    /// Draws header and footer on a page of that size in mm.
    void KOPFFUSSZEILE(Drawing& drawing, QSizeF page = sheetSize) const;
};

} // namespace ostralim
