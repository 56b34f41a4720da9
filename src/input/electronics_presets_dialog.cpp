#include "input/electronics_presets_dialog.h"

#include "grid/electronics_configuration.h"
#include "grid/grid_transfers.h"
#include "input/preset_tables.h"
#include "platform/numbers.h"
#include "store/datasets.h"
#include "widgets/control_transfers.h"
#include "widgets/form_parts.h"

#include <QKeyEvent>
#include <QTabWidget>

namespace ostralim {
namespace {

constexpr auto configurations = "TQB_VE1", assignments = "TQB_VE2", zeroValues = "TQB_VE3";
constexpr int commentLength = 50;

/// The import keys of the readings grid, in the order of their MNR.
constexpr std::array quantities{"Datum", "Uhrzeit", "NU", "TU", "WU1", "WU2", "WU3", "WU4", "UU"};
enum AssignmentColumn {
    KeyColumn,
    NumberColumn,
    PositionColumn,
    PrefixColumn,
    SuffixColumn,
    FactorColumn,
    FormatColumn
};

// clang-format off
std::vector<GridColumn> assignmentColumns() {
    using enum ColumnKind;
    using enum CellAlignment;
    return {
        {.field = "SPALTE", .ELST1 = "Spaltenname", .ELSTTT = "Spaltenname des Eingabeformulars",
         .ELSTYP = Index1, .ELSB = 25, .ELA = Centre},
        {.field = "MNR", .ELST1 = "Nr", .ELSTTT = "lfd.Nr.", .ELSTYP = Index2, .ELFORMAT = "#0", .ELSB = 10, .ELA = Centre},
        {.field = "POSITION", .ELST1 = "Position", .ELSTTT = "Position im Zyklus", .ELFORMAT = "#0"},
        {.field = "PRAEFIX", .ELST1 = "Präfix", .ELSTTT = "Präfix vor dem Wert im Zyklus", .ELSB = 12.5, .ELA = Centre},
        {.field = "SUFFIX", .ELST1 = "Suffix", .ELSTTT = "Suffix nach dem Wert im Zyklus", .ELSB = 12.5, .ELA = Centre},
        {.field = "FAKTOR", .ELST1 = "Faktor", .ELSTTT = "Umrechnungsfaktor für den jeweiligen Wert",
         .ELFORMAT = "#0.00##", .holdsSetUp = true},
        {.field = "FORMAT", .ELST1 = "Format", .ELSTTT = "Formatierung des Wertes", .ELA = Centre},
    };
}

std::vector<GridColumn> zeroValueColumns() {
    return {
        {.field = "MNR", .ELST1 = "MNr.", .ELSTTT = "Meßwertnummer", .ELSTYP = ColumnKind::Index1, .ELFORMAT = "#0"},
        {.field = "NRX0", .ELST1 = "Nr.X{t,1}0", .ELSTTT = "laufende Nummer des Nullwertes", .ELFORMAT = "#0"},
        {.field = "NRAL", .ELST1 = "Nr.{g,1}a", .ELSTTT = "laufende Nummer von Alpha", .ELFORMAT = "#0"},
        {.field = "N", .ELST1 = "n", .ELSTTT = "Drehzahl", .ELFORMAT = "#0"},
        {.field = "X0", .ELST1 = "X{t,1}0", .ELSTTT = "Nullwert", .ELFORMAT = "#0.00"},
        {.field = "AL", .ELST1 = "{g,1}a", .ELSTTT = "Alpha", .ELFORMAT = "#0.00"},
    };
}
// clang-format on

Keys zeroValueOrder() {
    return {"MNR", "NRX0", "NRAL"};
}

QComboBox* separatorList() {
    return editableList({"<TAB>", "<BLANK>", ".", ":", ",", ";", "-", "/"});
}

/// A long path without its first folders.
QString shortened(QString path) {
    constexpr int longest = 30;
    if (path.size() <= longest)
        return path;
    for (qsizetype cut = 1; path.size() > longest && cut > 0; cut = path.indexOf('/', 2))
        path.remove(0, cut);
    return " ... " + path;
}

/// Reads each column of a grid on its own, so that a value which no cell can show, or a column that
/// the table lacks, costs nothing but its own cells.
bool readByColumns(const clsDATEN& rows, clsFLX& grid, const Keys& keys) {
    bool whole = true;
    for (int column = 0; column < grid.EFLX->columnCount(); ++column)
        if (const QString& field = grid.EFLX->columns()[column].field; !field.isEmpty())
            whole = DTFF(rows, field, grid, column, keys) && whole;
    return whole;
}

void emptyColumns(GridModel& cells, int first, int last) {
    for (int row = 0; row < cells.rowCount(); ++row)
        for (int column = first; column <= last; ++column)
            cells.setValue(row, column, {});
}

} // namespace

frmVEVORGABEN::frmVEVORGABEN(const Project& project, QWidget* parent)
    : Dialog("Elektronikvorgaben", Language::German, parent), cboAKVK(editableList()), txtKOM(new QLineEdit),
      SSTab(new QTabWidget), txtELEKPFAD(new QLineEdit(shortened(project.electronicsFolder()))),
      cboDATUM(
          editableList({"TT/MM/JJJJ", "MM/TT/JJJJ", "JJJJ/MM/TT", "TT-MM-JJJJ", "MM-TT-JJJJ", "JJJJ-MM-TT"})),
      cboUHRZEIT(editableList({"hh-mm-ss", "hh:mm:ss", "hh.mm.ss", "hh/mm/ss"})),
      txtZL(numberBox()), optZ1{new QRadioButton("über Zyklusnummer"),
                                new QRadioButton("über Kennzeichnung")},
      txtKENZ1NR(numberBox()), txtKENZ1KZ(new QLineEdit), cboTZS(separatorList()),
      cboTZZ(separatorList()), msgFLX{new clsFLX(project, assignmentColumns()),
                                      new clsFLX(project, zeroValueColumns())},
      cmdLOESCHEN(new QPushButton("Löschen")), project_(project) {
    txtKOM->setMaxLength(commentLength);
    // Enter in the name box loads a configuration; saving takes a click on OK, or Enter on it. OK is
    // not even the default after it had the focus, which an automatic default would be.
    cmdOK->setDefault(false);
    cmdOK->setAutoDefault(false);
    msgFLX[0]->EBOH = false;
    msgFLX[1]->Index = 1;
    arrange();
    listNames();
    VORBELEGEN();

    // A combo box also activates the entry that was typed into it, when the focus leaves.
    connect(cboAKVK, &QComboBox::activated, this, &frmVEVORGABEN::KONFIGURATIONLADEN);
    connect(cmdLOESCHEN, &QPushButton::clicked, this, &frmVEVORGABEN::remove);
    for (QRadioButton* option : optZ1)
        connect(option, &QRadioButton::clicked, this, &frmVEVORGABEN::KENNUNGUMSCHALTEN);
}

void frmVEVORGABEN::arrange() {
    auto* strip = new QHBoxLayout;
    strip->addWidget(new QLabel("Konfiguration"));
    strip->addWidget(cboAKVK, 1);
    strip->addSpacing(8);
    strip->addWidget(new QLabel("Kommentar"));
    strip->addWidget(txtKOM, 2);

    auto* values = new QVBoxLayout;
    values->addWidget(msgFLX[0]);
    SSTab->addTab(generalTab(), "Allgemeine Daten");
    SSTab->addTab(tabOf(values), "Meßwerte");
    SSTab->addTab(tabOf(withRowButtons(*msgFLX[1])), "Nullmessungen");

    body->addLayout(strip);
    body->addWidget(SSTab);
    cmdLOESCHEN->setAutoDefault(false);
    buttonRow->insertWidget(1, cmdLOESCHEN);
}

QWidget* frmVEVORGABEN::generalTab() {
    auto* files = new Lines;
    setLocked(*txtELEKPFAD, true);
    files->addWide("Pfad für Elektronikdateien", txtELEKPFAD, project_.electronicsFolder());
    files->add("Datumsformat", cboDATUM);
    files->add("Zeitformat", cboUHRZEIT);
    files->add("Zykluslänge", txtZL);
    cboDATUM->setMinimumContentsLength(10);

    auto* firstCycle = new QGridLayout;
    for (int rule = 0; QLineEdit * box : {txtKENZ1NR, txtKENZ1KZ}) {
        firstCycle->addWidget(optZ1.at(rule), rule, 0);
        firstCycle->addWidget(box, rule++, 1);
        box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        keepRoom(*box);
        box->hide();
    }
    firstCycle->setSpacing(8);

    auto* separators = new Lines;
    separators->addWide("Spalten", cboTZS);
    separators->addWide("Zeilen", cboTZZ);

    auto* frames = new QGridLayout;
    frames->addWidget(framed("Elektronikdateien", files), 0, 0, 1, 2);
    frames->addWidget(framed("Ermittlung des 1.Meßzyklus", firstCycle), 1, 0);
    frames->addWidget(framed("Trennzeichen", separators), 1, 1);
    return tabOf(frames);
}

std::vector<std::pair<QString, QLineEdit*>> frmVEVORGABEN::settings() const {
    return {{"KOM", txtKOM},
            {"ZL", txtZL},
            {"KENZ1NR", txtKENZ1NR},
            {"KENZ1KZ", txtKENZ1KZ},
            {"TZS", cboTZS->lineEdit()},
            {"TZZ", cboTZZ->lineEdit()},
            {"DATUM", cboDATUM->lineEdit()},
            {"UHRZEIT", cboUHRZEIT->lineEdit()}};
}

void frmVEVORGABEN::VORBELEGEN() {
    GridModel& cells = *msgFLX[0]->EFLX;
    cells.setRowCount(quantities.size());
    for (int row = 0; row < cells.rowCount(); ++row) {
        cells.setValue(row, KeyColumn, QString(quantities.at(row)));
        cells.setValue(row, NumberColumn, row);
        if (isNull(cells.value(row, FactorColumn)))
            cells.setValue(row, FactorColumn, 1);
    }
    if (!txtKENZ1NR->text().isEmpty())
        optZ1[0]->setChecked(true);
    else if (!txtKENZ1KZ->text().isEmpty())
        optZ1[1]->setChecked(true);
}

void frmVEVORGABEN::KENNUNGUMSCHALTEN() {
    const bool byNumber = optZ1[0]->isChecked(), byMarker = optZ1[1]->isChecked();
    if (!byNumber && !byMarker)
        return;
    (byNumber ? txtKENZ1KZ : txtKENZ1NR)->clear();
    txtKENZ1NR->setVisible(byNumber);
    txtKENZ1KZ->setVisible(byMarker);
}

void frmVEVORGABEN::LEEREN() {
    for (const auto& [column, box] : settings())
        if (box != txtKENZ1NR && box != txtKENZ1KZ)
            box->clear();
    for (QRadioButton* option : optZ1)
        ostralim::property::Chosen::set(*option, false);
    emptyColumns(*msgFLX[0]->EFLX, PositionColumn, FactorColumn);
    GridModel& zeros = *msgFLX[1]->EFLX;
    zeros.setRowCount(1);
    emptyColumns(zeros, 0, zeros.columnCount() - 1);
}

void frmVEVORGABEN::KONFIGURATIONLADEN() {
    const std::optional<std::optional<int>> saved = savedNumber();
    if (!commitCells())
        return;
    if (!saved || !*saved) {
        // Nothing of the configuration before may pass for this one, nor be saved under its name after
        // a failure. A new one shows nothing stored: no number that another tool may use is its own.
        LEEREN();
        txtKENZ1NR->clear();
        txtKENZ1KZ->clear();
        cmdOK->setEnabled(saved.has_value());
        if (saved) {
            VORBELEGEN();
            KENNUNGUMSCHALTEN();
        }
        return;
    }
    const int number = **saved;
    for (clsFLX* grid : msgFLX)
        emptyColumns(*grid->EFLX, grid->EFLX->fixedColumns(), grid->EFLX->columnCount() - 1);

    // A box that could not be read must not show the configuration before as this one.
    Guard guard(project_.prompts, "OK", Guard::VbFehlerNoBlank);
    bool whole = true;
    for (const auto& [column, box] : settings()) {
        box->clear();
        bool read = false;
        guard.step([&] {
            const clsDATEN rows = rowsOf(configurations, number);
            read = box == txtZL ? readCycleLength(rows) : DTFT(rows, column, *box);
        });
        whole = whole && read;
    }
    whole = readByColumns(rowsOf(assignments, number), *msgFLX[0], {"MNR"}) && whole;
    whole = readByColumns(rowsOf(zeroValues, number), *msgFLX[1], zeroValueOrder()) && whole;
    // Saving what was not read whole would overwrite the stored configuration with less.
    cmdOK->setEnabled(whole);
    VORBELEGEN();
    KENNUNGUMSCHALTEN();
}

bool frmVEVORGABEN::readCycleLength(const clsDATEN& rows) const {
    Value stored;
    if (!rows.DTVV("ZL", stored))
        return false;
    configurationCount(stored, configurations, "ZL");
    txtZL->setText(valueAs<QString>(stored));
    return true;
}

void frmVEVORGABEN::listNames() {
    cboAKVK->clear();
    offerSorted(*cboAKVK, configurationNames(project_));
}

void frmVEVORGABEN::remove() {
    const std::optional<std::optional<int>> saved = savedNumber();
    if (!saved || !commitCells())
        return;
    // A new one has nothing stored. A saved one's assignments and zero values go with it, so that none
    // is left under a number in use by none.
    if (const std::optional<int> number = *saved) {
        Transaction transaction(project_.cnnX_V);
        for (const char* table : {configurations, assignments, zeroValues})
            if (!rowsOf(table, *number).LOESCHEN())
                return;
        transaction.commit();
    }
    listNames();
    LEEREN();
}

void frmVEVORGABEN::accept() {
    const QString name = cboAKVK->currentText();
    if (!commitCells())
        return;
    if (name.trimmed().isEmpty())
        return project_.prompts.warn("Datenfehler", "AKVK fehlt!");
    const std::optional<std::optional<int>> saved = savedNumber();
    if (!saved)
        return;
    if (*saved && !project_.prompts.confirm("OK", "Wollen Sie den Datensatz " + name + " überschreiben!"))
        return;

    const bool stored = storePresets(project_, [&] {
        return write(*saved
                         ? **saved
                         : nextKey(project_.cnnX_V, {configurations, assignments, zeroValues}, "IDK", "1"));
    });
    if (stored)
        Dialog::accept();
}

void frmVEVORGABEN::keyPressEvent(QKeyEvent* event) {
    // Enter that no control took presses only a focused OK: in the name box it has loaded.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return Dialog::keyPressEvent(event);
    if (cmdOK->hasFocus())
        cmdOK->click();
}

bool frmVEVORGABEN::write(int number) const {
    std::vector<Field> fields{{"AKVK", cboAKVK->currentText()}};
    for (const auto& [column, box] : settings())
        fields.push_back({column, box->text()});
    return rowsOf(configurations, number).writeRow(fields) &&
           writeGrid(rowsOf(assignments, number), *msgFLX[0], {"MNR"}) &&
           writeGrid(rowsOf(zeroValues, number), *msgFLX[1], zeroValueOrder());
}

bool frmVEVORGABEN::commitCells() {
    return std::ranges::all_of(msgFLX, &clsFLX::EINFUEGEN);
}

std::optional<std::optional<int>> frmVEVORGABEN::savedNumber() const {
    clsDATEN named = presetTable(project_, configurations);
    named.ESPK1 = "AKVK";
    named.ESPK1W = cboAKVK->currentText();
    const auto numbers = named.INDEXV({"IDK"});
    if (!numbers || numbers->AN == 0)
        return numbers ? std::optional(std::optional<int>()) : std::nullopt;
    // A number that another configuration could have would load or overwrite that one.
    std::optional<std::optional<int>> number;
    Guard(project_.prompts, "Datenfehler", Guard::VbError).step([&] {
        number = configurationNumber(project_, numbers->MINI, named.ESPK1W);
    });
    return number;
}

clsDATEN frmVEVORGABEN::rowsOf(const QString& table, int number) const {
    clsDATEN rows = presetTable(project_, table);
    rows.ESPID = "IDK";
    rows.ESPIDW = number;
    return rows;
}

} // namespace ostralim
