#include "input/device_presets_dialog.h"

#include "grid/grid_transfers.h"
#include "input/preset_tables.h"

#include <QLabel>

namespace ostralim {
namespace {

constexpr auto title = "Vorgaben";
constexpr int shapeColumn = 3;
constexpr int gridHeight = 320; // px

/// In the order of their codes in PF.
QStringList shapes() {
    return {"Kreis", "Quadrat"};
}

GridColumn quantity(const char* field, const char* symbol, const char* unit, const char* tooltip,
                    const char* pattern = "#0.000") {
    return {.field = field,
            .ELST1 = symbol,
            .ELST2 = unit,
            .ELSTTT = tooltip,
            .ELFORMAT = pattern,
            .holdsSetUp = true};
}

std::vector<GridColumn> deviceColumns() {
    using enum ColumnKind;
    using enum CellAlignment;
    // clang-format off
    return {
        {.field = "IDV", .ELST1 = "lfd.", .ELST2 = "Nr.", .ELSTTT = "lfd.Nr. des Geräts",
         .ELSTYP = Index1, .ELFORMAT = "0", .ELA = Centre},
        {.field = "GER", .ELST1 = "Gerätekennzeichnung", .ELSTTT = "Gerätekennzeichnung", .ELSB = 30, .ELA = Left},
        quantity("ZN", "N{t,4}zus.", "[kN]", "Zusätzliche Normalkraft infolge Stempelgewicht", "#0.00000"),
        // It has no field, because it shows names where PF holds codes.
        {.ELST1 = "Pr.form", .ELSTTT = "Probenform", .ELSTYP = List, .ELFORMAT = "#0.0", .ELA = Left, .ELCBO = shapes()},
        quantity("DP", "Pr.abmessung", "[mm]", "Probenabmessung"),
        quantity("FN", "f{t,1}N", "[kN/E]", "Umrechnungsfaktor der Normalkraftmessung"),
        quantity("FT", "f{t,1}T", "[kN/E]", "Umrechnungsfaktor der Scherkraftmessung"),
        quantity("FW", "f{t,1}W", "[mm/E]", "Umrechnungsfaktor der Setzungsmessung"),
        quantity("FU", "f{t,1}u", "[mm/E]", "Umrechnungsfaktor der Scherwegmessung"),
        quantity("DEU", "{g,1}Du", "[mm]", "Spiel der Scherwegmessung bei Wechsel der Scherrichtung"),
    };
    // clang-format on
}

} // namespace

frmVVORGABEN::frmVVORGABEN(const Project& project, QWidget* parent)
    : Dialog(title, Language::German, parent), msgFLX(new clsFLX(project, deviceColumns())),
      devices_(presetTable(project, "TQB_V1")) {
    msgFLX->setMinimumHeight(gridHeight);
    body->addWidget(new QLabel("Schergeräte"));
    body->addLayout(withRowButtons(*msgFLX));

    // Saving what could not be loaded would delete the devices.
    cmdOK->setEnabled(false);
    Guard(project.prompts, title, Guard::VbFehlerNoBlank).step([this] { cmdOK->setEnabled(load()); });
}

bool frmVVORGABEN::load() {
    if (!readGrid(devices_, *msgFLX) || !DTFF(devices_, "PF", *msgFLX, shapeColumn))
        return false;
    GridModel& cells = *msgFLX->EFLX;
    for (int row = 0; row < cells.rowCount(); ++row) {
        const int code = valueAs<int>(cells.value(row, shapeColumn));
        cells.setValue(row, shapeColumn, shapes().value(code));
    }
    cells.AKTUALISIEREN();
    return true;
}

void frmVVORGABEN::accept() {
    if (!msgFLX->EINFUEGEN())
        return;
    const GridModel& cells = *msgFLX->EFLX;
    std::vector<int> codes;
    // A disabled grid holds no device, so the shape of its empty row is not asked for.
    for (int row = 0; cells.inUse() && row < cells.rowCount(); ++row) {
        codes.push_back(static_cast<int>(shapes().indexOf(cells.EMATRIX(row, shapeColumn))));
        if (codes.back() < 0) {
            msgFLX->moveTo(row, shapeColumn);
            devices_.project().prompts.warn(title, "Probenform ?");
            msgFLX->setFocus();
            return;
        }
    }

    const bool stored = storePresets(devices_.project(), [&] {
        if (!writeGrid(devices_, *msgFLX))
            return false;
        devices_.DT().write({"PF"}, static_cast<int>(codes.size()),
                            [&](int index, std::span<Value> row) { row[0] = codes[index]; });
        return true;
    });
    if (stored)
        Dialog::accept();
}

} // namespace ostralim
