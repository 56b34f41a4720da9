#include "input/presets_tab.h"

namespace ostralim {
namespace {

/// Which limit values a criterion uses.
struct Limits {
    bool slope, displacement;
};
// By the entries of cboCF and cboCR.
const std::vector<Limits> peakLimits{{true, false}, {true, false}, {false, true}, {false, false}};
const std::vector<Limits> residualLimits{{true, true}, {false, true}, {false, false}};

void lockUnused(const QComboBox& criterion, const std::vector<Limits>& limits, QLineEdit& slope,
                QLineEdit& displacement) {
    if (criterion.currentIndex() < 0)
        return;
    const Limits used = limits[criterion.currentIndex()];
    setLocked(slope, !used.slope);
    setLocked(displacement, !used.displacement);
}

QWidget* criterionFrame(const QString& caption, const QString& index, QComboBox* criterion, QLineEdit* slope,
                        QLineEdit* displacement) {
    auto* lines = new Lines;
    lines->addWide("Kriterium", criterion);
    lines->add(symbol("k", index), slope, "kN/m²/mm", "Grenzsteigung");
    lines->add(symbol("u", index), displacement, "mm", "Grenzverschiebung");
    return framed(caption, lines);
}

} // namespace

PresetsTab::PresetsTab() {
    auto* frames = new QVBoxLayout(this);
    spaceAsTab(*frames);
    frames->addWidget(methodFrame());
    frames->addWidget(singleShearing_);
    frames->addWidget(repeatedShearing_);
    frames->addStretch();
    showOnly(*txtDEU);
}

void PresetsTab::showKind(bool single) {
    singleShearing_->setVisible(single);
    repeatedShearing_->setVisible(!single);
}

void PresetsTab::followCriteria() {
    lockUnused(*cboCF, peakLimits, *txtKF, *txtUF);
    lockUnused(*cboCR, residualLimits, *txtKR, *txtUR);
}

QWidget* PresetsTab::methodFrame() {
    auto* lines = new Lines;
    lines->addWide("Berechnungsverfahren", cboBVERF, "Berechnungsansatz für den Scherwinkel");
    lines->add(symbol("n"), txtN, {}, "Glättungsfaktor");
    lines->add("Fehlerschranke für " + symbol("T", "U"), txtFST, "E",
               "Fehlerschranke für das Spiel der Kraftgebervorrichtung");
    return framed("Berechnung", lines);
}

QWidget* PresetsTab::singleShearingFrame() {
    auto* criteria = new QHBoxLayout;
    criteria->setSpacing(16);
    criteria->addWidget(criterionFrame("Scherfestigkeit", "f", cboCF, txtKF, txtUF), 1);
    criteria->addWidget(criterionFrame("Restscherfestigkeit", "r", cboCR, txtKR, txtUR), 1);
    return framed("Einmaliges Abscheren", criteria);
}

QWidget* PresetsTab::repeatedShearingFrame() {
    auto* lines = new Lines;
    lines->addWide("Darstellung der Scherverschiebung:", cboUTYP);
    lines->add("Spiel der Scherwegmessung&nbsp; " + symbol("Δu"), txtDEU, "mm");
    return framed("Mehrmaliges Abscheren", lines);
}

} // namespace ostralim
