#include "input/series_presets_dialog.h"

#include "platform/numbers.h"
#include "platform/value_check.h"
#include "widgets/control_transfers.h"
#include "widgets/form_parts.h"

#include <QTabWidget>

namespace ostralim {
namespace {

constexpr float usualLevel = 0.5f;

} // namespace

frmMVORGABEN::frmMVORGABEN(const Project& project, QWidget* parent)
    : Dialog("Vorgabewerte für Mehrfachauswertungen", Language::German, parent),
      optBOBER{new QRadioButton("Ebene für φ und φᵣ"), new QRadioButton("Ebene für φ")},
      cboEB(editableList(numberEntries({0.1f, 0.25f, 0.5f, 0.75f, 1}))),
      cboSI0(editableList(numberEntries({0.001f, 0.1f, 1, 10, 50}))),
      cboSIB(editableList(numberEntries({25, 50, 100, 250, 500}))), txtSIK(numberBox()), txtSIT(numberBox()),
      cboAL(fixedList(numberEntries(
          {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 0.95f, 0.98f, 0.99f, 0.995f}))),
      presets_(seriesPresets(project)) {
    arrange();
    addChecks();
    // OK would write empty presets over those that were not read.
    cmdOK->setEnabled(load());
}

void frmMVORGABEN::accept() {
    if (!checks_.checkAll())
        return;
    const bool stored = presets_.writeRow({{"BOBER", optBOBER[1]->isChecked() ? 1 : 0},
                                           {"EB", cboEB->currentText().trimmed()},
                                           {"SI0", cboSI0->currentText().trimmed()},
                                           {"SIB", cboSIB->currentText().trimmed()},
                                           {"SIK", txtSIK->text().trimmed()},
                                           {"SIT", txtSIT->text().trimmed()},
                                           {"AL", cboAL->currentText()}});
    if (stored)
        Dialog::accept();
}

void frmMVORGABEN::arrange() {
    auto* planes = new QVBoxLayout;
    for (QRadioButton* option : optBOBER)
        planes->addWidget(option);

    auto* values = new Lines;
    values->add(symbol("e", "b"), cboEB, {}, "Bezugsporenzahl");
    values->add(symbol("σ", "o"), cboSI0, "kN/m²", "Anfangsspannung");
    values->add(symbol("σ", "b"), cboSIB, "kN/m²", "Bezugsspannung");
    values->add(symbol("σ", "k"), txtSIK, "kN/m²", "Korrekturspannung");
    values->add(symbol("σ", "t"), txtSIT, "kN/m²", "Zugspannung");
    values->add(symbol("α"), cboAL);

    auto* groups = new QVBoxLayout;
    groups->addWidget(framed("Bestimmung der Scherparameter", planes));
    groups->addWidget(framed("Bezugswerte / Korrekturwerte", values));
    auto* tabs = new QTabWidget;
    tabs->addTab(tabOf(groups), "Tab 0");
    body->addWidget(tabs);
    cmdABBRECHEN->hide();
}

void frmMVORGABEN::addChecks() {
    // The title of a field's box is its name, which the tooltip holds.
    const auto limit = [this](auto* field, ValueRule rule) {
        checks_.add(*field, [this, field, rule] {
            const auto text = valueAs<QString>(ostralim::property::Text::get(*field));
            return WERTPRUEFUNG(presets_.project().prompts, text, rule, field->toolTip());
        });
    };
    limit(cboEB, {0.0001f, 1});
    limit(cboSI0, {0, 50});
    limit(cboSIB, {0.01f, 1000});
    limit(txtSIK, {0, 1000});
    limit(txtSIT, {0, 1000});
}

bool frmMVORGABEN::load() {
    optBOBER[0]->setChecked(true);
    cboAL->setCurrentText(formatNumber(usualLevel));

    Value planes, EB, SI0, SIB, SIK, SIT, AL;
    if (!presets_.readRow({{"BOBER", planes},
                           {"EB", EB},
                           {"SI0", SI0},
                           {"SIB", SIB},
                           {"SIK", SIK},
                           {"SIT", SIT},
                           {"AL", AL}}))
        return false;
    // Each value on its own, so that one that no field can show costs that field alone.
    Guard guard(presets_.project().prompts, "Kontextmenü für Auswertevorgaben", Guard::VbFehler);
    guard.step([&] { optBOBER.at(valueAs<std::int16_t>(planes))->setChecked(true); });
    guard.step([&] { cboEB->setEditText(valueAs<QString>(EB)); });
    guard.step([&] { cboSI0->setEditText(valueAs<QString>(SI0)); });
    guard.step([&] { cboSIB->setEditText(valueAs<QString>(SIB)); });
    guard.step([&] { txtSIK->setText(valueAs<QString>(SIK)); });
    guard.step([&] { txtSIT->setText(valueAs<QString>(SIT)); });
    // A level that is not listed leaves the usual one.
    guard.step([&] { cboAL->setCurrentText(valueAs<QString>(AL)); });
    return !guard.cancelled();
}

} // namespace ostralim
