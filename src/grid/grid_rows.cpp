// The commands of the grid editor that add and remove whole rows.

#include "grid/electronics_import.h"
#include "grid/grid.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "widgets/pointer.h"

#include <QScrollBar>

#include <cmath>

namespace ostralim {
namespace {

constexpr Wording noRow{"Die Tabelle hat keine Zeile. Bitte zuerst eine Zeile einfügen.",
                        "The table has no row. Please insert a row first."};

/// Asks until the answer, rounded down, is usable; nothing when the user gives up.
std::optional<int> askNumber(Prompts& prompts, const QString& prompt, int proposal, const QString& subject,
                             const std::function<bool(double)>& usable) {
    do {
        const auto answer = prompts.input("Zeilenfilter", prompt, QString::number(proposal));
        if (const auto number = parseNumber(answer.value_or("")); number && usable(std::floor(*number)))
            return static_cast<int>(*number);
    } while (prompts.warnAndGoOn("MSFlexGrid / Zeilenfilter", "Ungültige Angabe für die " + subject + '!'));
    return std::nullopt;
}

/// Of the rows `first` to `last`, counted from 1, the multiples of `step` stay.
struct Thinning {
    int first, last, step;

    bool removes(int row) const { return row >= first && row <= last && row % step != 0; }
};

std::optional<Thinning> askThinning(Prompts& prompts, int rows) {
    const auto first = askNumber(prompts, "Erste Zeile: ", 1, "Nummer der ersten Zeile",
                                 [&](double row) { return row >= 1 && row <= rows; });
    if (!first)
        return std::nullopt;
    const auto last = askNumber(prompts, "Letzte Zeile: ", rows, "Nummer der letzten Zeile",
                                [&](double row) { return row >= *first && row <= rows; });
    if (!last)
        return std::nullopt;
    const auto count =
        askNumber(prompts, "Reduzierte Zeilenanzahl: ", *last - *first + 1, "reduzierte Zeilenanzahl",
                  [](double number) { return number >= 1 && number <= GridModel::maximumRows; });
    if (!count)
        return std::nullopt;
    // A count beyond the rows of the range removes nothing.
    return Thinning{*first, *last, std::max(1, toInteger(static_cast<double>(*last - *first) / *count))};
}

} // namespace

void clsFLX::appendRow() {
    EFLX->insertEmptyRow(EFLX->rowCount());
    EFLX->NUMMERIEREN();
    horizontalScrollBar()->setValue(0);
    moveTo(EFLX->rowCount() - 1, 0);
    if (EFLXK)
        EFLXK->appendRow();
}

void clsFLX::ZEILEEINFUEGEN() {
    run("Zeile einfügen", [&] {
        const QModelIndex current = currentIndex();
        if (EFLX->inUse())
            EFLX->insertEmptyRow(current.row());
        EFLX->setInUse(true);
        EFLX->NUMMERIEREN();
        moveTo(current.row(), current.column());
        if (EFLXK)
            EFLXK->ZEILEEINFUEGEN();
        setFocus();
    });
}

void clsFLX::ZEILEENTFERNEN() {
    run("Zeile eintfernen", [&] {
        const QModelIndex current = currentIndex();
        EFLX->removeRowsIf([&](int row) { return row == current.row(); });
        if (EFLX->inUse())
            EFLX->NUMMERIEREN();
        moveTo(current.row(), current.column());
        if (EFLXK)
            EFLXK->ZEILEENTFERNEN();
    });
}

void clsFLX::ZEILENFILTER() {
    run("Zeilenfilter", [&] {
        const QModelIndex current = currentIndex();
        if (const auto thinning = askThinning(project_.prompts, EFLX->rowCount())) {
            EFLX->removeRowsIf([&](int row) { return thinning->removes(row + 1); });
            EFLX->AKTUALISIEREN();
            moveTo(current.row(), current.column());
        }
    });
}

bool clsFLX::IMPORTIEREN(const QString& AKVK, const QString& DATEI) {
    if (!EINFUEGEN())
        return false;
    QString reason;
    try {
        const Pointer hourglass;
        if (!EFLX->inUse())
            throw ImportFailure{noRow};
        const ElectronicsConfiguration configuration = readConfiguration(project_, AKVK);
        importReadings(readFile(DATEI), configuration, *EFLX, project_.prompts);
        return true;
    } catch (const ImportCancelled&) {
        return false;
    } catch (const ImportFailure& failure) {
        reason = failure.text(project_.SPRACHE);
    } catch (const Error& failure) {
        reason = failure.description();
    }
    const QString outcome = project_.text("Es wurde nichts übernommen.", "Nothing has been imported.");
    project_.prompts.warn(importTitle, reason + '\n' + outcome);
    return false;
}

void clsFLX::moveTo(int row, int column) {
    const QModelIndex cell =
        EFLX->index(std::clamp(row, 0, EFLX->rowCount() - 1), std::max(column, EFLX->fixedColumns()));
    setCurrentIndex(cell);
    selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect);
    scrollTo(cell);
}

} // namespace ostralim
