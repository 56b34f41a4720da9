#include "pages/multi/angle_set.h"

namespace ostralim {
namespace {

Variable stressBy(float SIB) {
    return SIB > 0 ? Variable{"{g,1}s/{g,1}s{t,1}b", "[1]", SIB, true}
                   : Variable{"{g,1}s", "[kN/m²]", 1, false};
}

Variable voidRatioBy(float EB) {
    return EB > 0 ? Variable{"e/e{t,1}b", "[1]", EB, true} : Variable{"e", "[1]", 1, false};
}

QString reasonFor(FitObstacle obstacle, AngleModel model) {
    switch (obstacle) {
    case FitObstacle::None:
        break;
    case FitObstacle::TooFewTests:
        return QString("Weniger als %1 Versuche haben die nötigen Werte.")
            .arg(model == AngleModel::Plane ? "drei" : "zwei");
    case FitObstacle::OneStress:
        return "Alle Versuche haben dieselbe Normalspannung.";
    case FitObstacle::OneVoidRatio:
        return "Alle Versuche haben dieselbe Porenzahl.";
    case FitObstacle::PointsInLine:
        return "Die Porenzahl ändert sich nur mit der Normalspannung.";
    }
    return {};
}

} // namespace

QString Variable::title() const {
    return isRelative ? symbol : QString("%1 %2").arg(symbol, unit);
}

AngleSet::AngleSet(const Series& series, const AngleKind& ofKind, AngleModel byModel)
    : kind(ofKind), model(byModel), x(stressBy(series.presets.SIB)), y(voidRatioBy(series.presets.EB)) {
    for (const SeriesTest& test : series.tests)
        tests.push_back({test.results.*kind.stress, test.results.E1, test.results.*kind.angle});
    const FitPresets presets{x.divisor, y.divisor, series.presets.AL};
    fit = model == AngleModel::Plane ? fitAnglePlane(tests, presets) : fitAngleLine(tests, presets);
}

QString AngleSet::fitName() const {
    return QString(kind.stem) + (model == AngleModel::Line ? "gerade" : "ebene");
}

bool AngleSet::hasCoefficients() const {
    return fit.found() && x.isRelative && (y.isRelative || model != AngleModel::Plane);
}

QString AngleSet::notice() const {
    if (hasCoefficients())
        return {};
    if (!fit.found())
        return "Keine " + fitName() + ": " + reasonFor(fit.obstacle, model);
    const QString lead = "Keine Koeffizienten: In den Vorgabewerten ";
    if (x.isRelative)
        return lead + "fehlt die Bezugsporenzahl e{t,1}b.";
    if (y.isRelative || model != AngleModel::Plane)
        return lead + "fehlt die Bezugsspannung {g,1}s{t,1}b.";
    return lead + "fehlen die Bezugswerte {g,1}s{t,1}b und e{t,1}b.";
}

} // namespace ostralim
