#include "input/readings_tab.h"

#include "input/preset_tables.h"
#include "platform/files.h"

#include <QDir>
#include <QLabel>

namespace ostralim {
namespace {

constexpr int dateColumn = 1, timeColumn = 2, forceColumn = 4, displacementColumn = 9;
constexpr int gridFontSize = 9;

GridColumn transducer(const QString& field, const QString& caption, const QString& tooltip,
                      const QString& pattern) {
    return {.field = field,
            .ELST1 = caption,
            .ELST2 = "[E]",
            .ELSTTT = tooltip,
            .ELFORMAT = pattern,
            .ELA = CellAlignment::Left,
            .ELSELEK = field};
}

GridColumn settlementGauge(int number) {
    return transducer(QString("WU%1").arg(number), QString("w{t,1}%1").arg(number),
                      QString("Meßwert für die Höhenänderung W%1 [E] des %1.Wegaufnehmers").arg(number),
                      "#0.000");
}

std::vector<GridColumn> readingColumns() {
    using enum ColumnKind;
    using enum CellAlignment;
    // clang-format off
    return {
        {.field = "I1", .ELST1 = "I{t,1}1", .ELSTTT = "lfd.Nr. der Messung",
         .ELSTYP = Index1, .ELFORMAT = "#0", .ELSB = 12.5, .ELA = Centre},
        {.field = "DATUM", .ELST1 = "Datum", .ELST2 = "[TT.MM.JJ]", .ELSTTT = "Datum",
         .ELSTYP = Date, .ELSB = 20, .ELA = Centre, .ELSELEK = "Datum"},
        {.field = "UHRZEIT", .ELST1 = "Uhrzeit", .ELST2 = "[hh:mm]", .ELSTTT = "Uhrzeit",
         .ELSTYP = Time, .ELSB = 20, .ELA = Centre, .ELSELEK = "Uhrzeit"},
        transducer("NU", "N{t,1}U", "Meßwert für die Normalkraft N [E]", "#0.0##"),
        transducer("TU", "T{t,1}U", "Meßwert für die Schubkraft T [E]", "#0.0##"),
        settlementGauge(1), settlementGauge(2), settlementGauge(3), settlementGauge(4),
        transducer("UU", "U{t,1}U", "Meßwert für die Verschiebung U [E]", "#0.000"),
    };
    // clang-format on
}

} // namespace

ReadingsTab::ReadingsTab(const Project& project)
    : msgFLX(new clsFLX(project, readingColumns())),
      cmdH(gridButton(project.text("Zeile einfügen", "Insert row"), &clsFLX::ZEILEEINFUEGEN)),
      cmdELEK(new QPushButton(project.text("Übernehmen", "Apply"))), fraELEK(electronicsFrame(project)),
      project_(project) {
    msgFLX->editsBlocks = true;
    msgFLX->SCHRIFTEINSTELLUNGEN({}, gridFontSize);

    auto* side = new QVBoxLayout;
    side->setSpacing(6);
    side->addWidget(cmdH);
    side->addWidget(gridButton(project.text("Zeile entfernen", "Remove row"), &clsFLX::ZEILEENTFERNEN));
    side->addWidget(gridButton(project.text("Zeilenfilter", "Filter of rows"), &clsFLX::ZEILENFILTER));
    side->addSpacing(12);
    side->addWidget(gridButton(project.text("Kopieren", "Copy"), &clsFLX::copy));
    side->addWidget(gridButton(project.text("Einfügen", "Paste"), &clsFLX::paste));
    side->addSpacing(16);
    side->addWidget(fraELEK);
    side->addStretch();

    auto* layout = new QHBoxLayout(this);
    spaceAsTab(*layout);
    layout->addWidget(msgFLX, 1);
    layout->addLayout(side);

    listFilesAndConfigurations();
}

void ReadingsTab::offerImport(bool offered) {
    fraELEK->setVisible(offered);
    enableImport();
}

bool ReadingsTab::importChosenFile() {
    const QString name = cboDATEI->currentText(), folder = project_.electronicsFolder();
    if (!isPlainFileName(name)) {
        project_.prompts.warn(project_.text(dataErrorTitle),
                              project_
                                  .text("%1 ist kein Name einer Datei im Ordner ELEK!",
                                        "%1 is not the name of a file in the folder ELEK!")
                                  .arg(name));
        return false;
    }
    return msgFLX->IMPORTIEREN(cboAKVK->currentText(), folder + '/' + name);
}

void ReadingsTab::enableImport() {
    cmdELEK->setEnabled(!cboAKVK->currentText().isEmpty() && !cboDATEI->currentText().isEmpty());
}

void ReadingsTab::complete(const Drive& drive, bool typedByHand) {
    GridModel& cells = *msgFLX->EFLX;
    if (!cells.inUse())
        return;
    std::vector<TypedReading> readings;
    readings.reserve(cells.rowCount());
    for (int row = 0; row < cells.rowCount(); ++row)
        readings.push_back({cells.value(row, dateColumn), cells.value(row, timeColumn),
                            cells.value(row, forceColumn), cells.value(row, displacementColumn)});
    // A reading that gets a displacement goes on from the one above as that cell shows it, for a
    // standing reading repeats that text ("3,000"). Only those few rows are turned into text: the
    // text of every row would slow an import of thousands by a third.
    for (std::size_t row = 1; row < readings.size(); ++row)
        if (asNumber(readings[row].force) && isEmptyCell(readings[row].displacement))
            readings[row - 1].displacement = cells.EMATRIX(static_cast<int>(row) - 1, displacementColumn);

    if (typedByHand)
        completeLastMoment(readings, QDateTime::currentDateTime());
    completeDisplacements(readings, drive);

    const auto update = [&](int row, int column, const Value& value) {
        if (value != cells.value(row, column))
            cells.setValue(row, column, value);
    };
    for (int row = 0; const TypedReading& reading : readings) {
        update(row, dateColumn, reading.date);
        update(row, timeColumn, reading.time);
        if (reading.displacement != cells.value(row, displacementColumn) &&
            valueAs<QString>(reading.displacement) != cells.EMATRIX(row, displacementColumn))
            cells.setValue(row, displacementColumn, reading.displacement);
        ++row;
    }
}

QWidget* ReadingsTab::electronicsFrame(const Project& project) {
    auto* lines = new QVBoxLayout;
    const auto addList = [&](const QString& caption, QComboBox* list, const QString& tooltip) {
        auto* label = new QLabel(caption);
        label->setToolTip(tooltip);
        list->setToolTip(tooltip);
        list->setMinimumContentsLength(13);
        lines->addWidget(label);
        lines->addWidget(list);
        lines->addSpacing(4);
        connect(list, &QComboBox::currentTextChanged, this, &ReadingsTab::enableImport);
    };
    addList("Konfiguration", cboAKVK, "Aufnehmerkonfiguration");
    addList("Datei", cboDATEI, "Elektronikdateien");
    cmdELEK->setToolTip("Elektronikdaten einlesen");
    lines->addWidget(cmdELEK);

    QWidget* frame = framed(project.text("Elektronik", "electronics"), lines);
    keepRoom(*frame);
    return frame;
}

QPushButton* ReadingsTab::gridButton(const QString& caption, void (clsFLX::*command)()) {
    auto* button = new QPushButton(caption);
    connect(button, &QPushButton::clicked, msgFLX, [this, command] {
        std::invoke(command, msgFLX);
        msgFLX->setFocus(); // The user goes on typing there.
    });
    return button;
}

void ReadingsTab::listFilesAndConfigurations() {
    const QDir folder(project_.electronicsFolder());
    if (!folder.exists())
        return;
    offerSorted(*cboDATEI, folder.entryList(QDir::Files));
    if (cboDATEI->count() == 0) {
        cboDATEI->setEditText("keine");
        cboDATEI->setEnabled(false);
    }

    offerSorted(*cboAKVK, configurationNames(project_));
}

} // namespace ostralim
