#include "evaluation/calculation.h"

#include "evaluation/result_tables.h"
#include "platform/guard.h"
#include "platform/numbers.h"
#include "platform/product.h"
#include "store/project.h"

namespace ostralim {
namespace {

constexpr auto title = "Auswerten/Neuberechnen";

// The checks of the first stage. Each answers whether the evaluation goes on.

bool refuse(const Project& project, const QString& reason) {
    project.prompts.warn(title, reason);
    return false;
}

QString inconsistency(const QString& quantity, float value, const QString& ending) {
    return "Physikalische Inkonsistenz: " + quantity + ' ' + formatNumber(value) + ' ' + ending + '!';
}

/// Leaves it to the user whether to go on with a doubtful value.
bool tolerate(const Project& project, const QString& quantity, float value, const QString& ending) {
    return project.prompts.warnAndGoOn(title, inconsistency(quantity, value, ending));
}

bool checkSample(const Project& project, const SetUp& setUp) {
    if (const float area = shearArea(setUp); area < negligible)
        return refuse(project, inconsistency("Scherfläche AP =", area, "[m²]"));
    if (setUp.HP <= 0)
        return refuse(project, inconsistency("Probenhöhe HP =", setUp.HP, "[mm]"));
    if (setUp.RHD > 0 && initialVoidRatio(setUp) == 0)
        return tolerate(project, "Verh. Feststoffdichte zu Trockendichte", setUp.RHS / setUp.RHD, "<= 1");
    return true;
}

bool checkPointDistance(const Project& project, const EvaluationPresets& presets) {
    return presets.N >= 1 || refuse(project, project.text("Der Glättungsfaktor n muß mindestens 1 sein!",
                                                          "The smoothing factor n must be at least 1!"));
}

bool checkReadings(const Project& project, std::span<const Reading> readings, const SetUp& setUp) {
    if (readings.empty())
        return refuse(project, project.text("Der Versuch hat keine Meßwerte!", "The test has no readings!"));
    if (!startOfShearing(readings, setUp))
        return refuse(project, project.text("Kein Meßwert TU liegt über der Fehlerschranke!",
                                            "No reading of TU is above the error bound!"));
    return true;
}

/// `letter` ends the names of the point's quantities: F for the peak, R for the residual strength.
bool checkStrength(const Project& project, const CharacteristicPoint& point, const ShearCurve& curve,
                   QChar letter) {
    const auto check = [&](const QString& quantity, float value, float least, const QString& unit) {
        return value >= least || tolerate(project, quantity.arg(point.TXT, letter), value, unit);
    };
    return check("Normalspannung  bei %1 SI%2 =", curve.normalStress[point.IPKT], negligible, "[kN/m²]") &&
           check("%1 TA%2 =", point.YP, negligible, "[kN/m²]") &&
           check("Verschiebung bei %1 U%2 =", point.XP, 0, "[mm]");
}

// The first stage.

struct Test {
    SetUp setUp;
    std::vector<Reading> readings;
    EvaluationPresets presets;
};

std::optional<Test> readTest(const Project& project, int id) {
    const auto setUp = readSetUp(project, id);
    if (!setUp)
        return std::nullopt;
    project.progress.setValue(8);
    auto readings = readReadings(project, id);
    if (!readings)
        return std::nullopt;
    project.progress.setValue(36);
    const auto presets = readEvaluationPresets(project, id);
    if (!presets)
        return std::nullopt;
    project.progress.setValue(42);
    return Test{*setUp, std::move(*readings), *presets};
}

bool storeShearing(const Project& project, int id, const SampleState& start, const ShearCurve& curve,
                   const CharacteristicPoints& strength, const CharacteristicPoints& dilatancy) {
    Transaction transaction(project.cnnX);
    if (!strength.empty()) // Single shearing has one point more to write.
        project.progress.setValue(dilatancy.empty() ? 50 : 48);
    if (!writeCharacteristicPoints(project, id, shearStressPicture, strength) ||
        !writeCharacteristicPoints(project, id, heavePicture, dilatancy))
        return false;
    if (!strength.empty())
        project.progress.setValue(58);
    if (!writeStartValues(project, id, start))
        return false;
    project.progress.setValue(60);
    if (!writeShearCurve(project, id, curve))
        return false;
    transaction.commit();
    return true;
}

bool calculate(const Project& project, int id, const Test& test) {
    const auto& [setUp, readings, presets] = test;
    if (!checkSample(project, setUp) || !checkPointDistance(project, presets) ||
        !checkReadings(project, readings, setUp))
        return false;

    const std::size_t start = startOfShearing(readings, setUp).value();
    std::vector<SampleState> consolidation;
    for (std::size_t i = 0; i <= start; ++i)
        consolidation.push_back(sampleState(readings[i], setUp));
    if (!writeConsolidation(project, id, consolidation))
        return false;
    project.progress.setValue(46);

    const ShearCurve curve = shearCurve(std::span(readings).subspan(start), setUp, presets);
    if (curve.size() - 1 <= presets.N)
        return refuse(project, "Fehlerschranke für TU zu groß!");

    CharacteristicPoints strength, dilatancy;
    if (setUp.VART == TestKind::SingleShearing) {
        strength = strengthPoints(curve, presets);
        if (!checkStrength(project, strength[point::Peak], curve, 'F') ||
            !checkStrength(project, strength[point::Residual], curve, 'R'))
            return false;
        dilatancy = dilatancyPoints(curve, presets.N);
    } else if (setUp.VART == TestKind::RepeatedShearing) {
        strength = strokeMaxima(curve);
    }
    return storeShearing(project, id, consolidation.back(), curve, strength, dilatancy);
}

// The checks of the second stage.

/// The stored curve may stem from other presets than those of now.
bool checkStoredCurve(const Project& project, const ShearCurve& curve, TestKind kind,
                      const EvaluationPresets& presets) {
    if (curve.size() == 0)
        return refuse(project, project.text("Der Versuch hat keine Scherkurve. Bitte neu berechnen!",
                                            "The test has no shear curve. Please calculate it first!"));
    if (kind != TestKind::SingleShearing)
        return true;
    if (presets.BVERF != FrictionMethod::Conventional && presets.BVERF != FrictionMethod::WithDilatancy)
        return refuse(project,
                      project.text("Unbekanntes Berechnungsverfahren!", "Unknown calculation method!"));
    if (curve.size() <= presets.N) {
        project.prompts.warn("Auswerten - Ableitungen", highestOrderMessage(0, presets.N));
        return false;
    }
    return checkPointDistance(project, presets);
}

/// The places of the points mean something else in the other kind of test.
bool checkStoredPoints(const Project& project, const CharacteristicPoints& strength, TestKind kind) {
    return kindOf(strength).value_or(kind) == kind ||
           refuse(project, project.text("Die Versuchsart wurde geändert. Bitte neu berechnen!",
                                        "The kind of test has been changed. Please calculate it again!"));
}

} // namespace

bool clsBERECHNEN::BERECHNUNG() const {
    bool stored = false;
    Guard(project_.prompts, product::shortName, Guard::VbFehlerNoBlank).step([&] {
        project_.progress.setValue(0);
        const auto test = readTest(project_, id_);
        stored = test && calculate(project_, id_, *test);
    });
    if (stored)
        project_.progress.setValue(100);
    return stored;
}

bool KENNWERTE(const Project& project, int id) {
    const auto curve = readShearCurve(project, id);
    return curve && KENNWERTE(project, id, *curve);
}

bool KENNWERTE(const Project& project, int id, const ShearCurve& curve) {
    const auto setUp = readSetUp(project, id);
    const auto presets = setUp ? readEvaluationPresets(project, id) : std::nullopt;
    if (!presets)
        return false;
    const TestKind kind = setUp->VART;
    if (kind != TestKind::SingleShearing && kind != TestKind::RepeatedShearing)
        return true;

    // Single shearing has more to read and to write, and its bar goes further.
    const bool single = kind == TestKind::SingleShearing;
    project.progress.setValue(30);
    const auto strength = readCharacteristicPoints(project, id, shearStressPicture);
    if (!strength)
        return false;
    project.progress.setValue(single ? 42 : 50);
    const auto dilatancy = readCharacteristicPoints(project, id, heavePicture);
    if (!dilatancy)
        return false;
    if (single)
        project.progress.setValue(60);
    if (!checkStoredCurve(project, curve, kind, *presets) || !checkStoredPoints(project, *strength, kind))
        return false;

    const Findings findings = single ? singleShearingResults(curve, *strength, *dilatancy, *presets)
                                     : Findings{repeatedShearingResults(curve, *strength)};
    for (const QString& remark : findings.remarks)
        project.prompts.ask({product::shortName, remark, Icon::None});
    // A peak without strength leaves the brittleness unknown; the other results still hold.
    if (!findings.results.IB)
        Guard(project.prompts, product::shortName, Guard::VbFehlerNoBlank)
            .report(Error::about(ErrorNumber::DivisionByZero, "IB = (TAF - TAR) / TAF"));
    project.progress.setValue(single ? 65 : 55);
    if (!writeResults(project, id, findings.results, kind))
        return false;
    project.progress.setValue(single ? 85 : 80);
    return true;
}

} // namespace ostralim
