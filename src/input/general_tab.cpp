#include "input/general_tab.h"

namespace ostralim {

GeneralTab::GeneralTab() {
    auto* frames = new QGridLayout(this);
    spaceAsTab(*frames);
    frames->addWidget(testFrame(), 0, 0, 1, 2);
    frames->addWidget(dataEntryFrame(), 0, 2);
    frames->addWidget(sampleFrame(), 1, 0);
    frames->addWidget(speedFrame(), 1, 1);
    frames->addWidget(factorFrame(), 1, 2);
    for (int column = 0; column < frames->columnCount(); ++column)
        frames->setColumnStretch(column, 1);
    frames->setRowStretch(2, 1);

    for (QWidget* field : std::initializer_list<QWidget*>{cboPF, txtZN, txtDP, txtFN, txtFT, txtFW, txtFU})
        showOnly(*field);
    optBORHS[1]->setChecked(true);
    optBOELEK[1]->setChecked(true);
}

QWidget* GeneralTab::testFrame() {
    auto* lines = new Lines;
    lines->addWide("Versuchsart", cboVART);
    lines->addWide("Gerätekennzeichnung", cboGER, "Gerätekennzeichnung");
    lines->addWide("Probenform", cboPF, "Probenform");
    lines->add(symbol("ρ", "s"), txtRHS, "g/cm³", "Feststoffdichte [g/cm³] im Einbauzustand");
    lines->append({optBORHS[0], optBORHS[1]});
    lines->add(symbol("N", "zus."), txtZN, "kN", "Zusätzliche Normalkraft [kN] (Auflast durch Apparatur)");
    return framed("Versuch", lines);
}

QWidget* GeneralTab::dataEntryFrame() {
    auto* options = new QVBoxLayout;
    for (QRadioButton* option : optBOELEK)
        options->addWidget(option);
    QWidget* frame = framed("Dateneingabe", options);
    frame->setToolTip("Manuell/Elektronik");
    return frame;
}

QWidget* GeneralTab::sampleFrame() {
    auto* lines = new Lines;
    lines->add(symbol("h", "P"), txtHP, "mm", "Probenhöhe [mm] im Einbauzustand");
    lines->add(symbol("d", "P"), txtDP, "mm", "Probenseitenlänge [mm]");
    lines->add(symbol("ρ", "d"), txtRHD, "g/cm³", "Trockendichte [g/cm³] im Einbauzustand");
    lines->add(symbol("w"), txtWG, "%", "Wassergehalt [1] im Einbauzustand");
    return framed("Einbauzustand", lines);
}

QWidget* GeneralTab::speedFrame() {
    auto* lines = new Lines;
    lines->add(symbol("v", "1"), txtV1, "mm/min", "Geschwindigkeit [mm/min] beim erstmaligen Abscheren");
    lines->add(symbol("v", "2"), txtV2, "mm/min", "Geschwindigkeit [mm/min] bei weiteren Abscherungen");
    return framed("Abschergeschwindigkeit", lines);
}

QWidget* GeneralTab::factorFrame() {
    auto* lines = new Lines;
    lines->add(symbol("f", "N"), txtFN, "kN/E", "Umrechnungsfaktor der Normalkraftmessung [kN/E]");
    lines->add(symbol("f", "T"), txtFT, "kN/E", "Umrechnungsfaktor der Scherkraftmessung [kN/E]");
    lines->add(symbol("f", "W"), txtFW, "mm/E", "Umrechnungsfaktor der Setzungsmessung [mm/E]");
    lines->add(symbol("f", "U"), txtFU, "mm/E", "Umrechnungsfaktor der Scherwegmessung [mm/E]");
    return framed("Umrechnungsfaktoren", lines);
}

} // namespace ostralim
