#include "pages/multi/angle_set.h"

namespace ostralim {

AngleSet::AngleSet(const Series& series, const AngleKind& ofKind, AngleModel byModel)
    : kind(ofKind), model(byModel) {
    for (const SeriesTest& test : series.tests)
        tests.push_back({test.results.*kind.stress, test.results.E1, test.results.*kind.angle});
    const FitPresets presets{series.presets.SIB, series.presets.EB, series.presets.AL};
    fit = model == AngleModel::Plane ? fitAnglePlane(tests, presets) : fitAngleLine(tests, presets);
}

QString AngleSet::fitName() const {
    return QString(kind.stem) + (model == AngleModel::Line ? "gerade" : "ebene");
}

QString AngleSet::notice() const {
    const auto because = [this](const QString& reason) { return "Keine " + fitName() + ": " + reason; };
    switch (fit.obstacle) {
    case FitObstacle::None:
        break;
    case FitObstacle::NoReferenceStress:
        return because("In den Vorgabewerten fehlt die Bezugsspannung {g,1}s{t,1}b.");
    case FitObstacle::NoReferenceVoidRatio:
        return because("In den Vorgabewerten fehlt die Bezugsporenzahl e{t,1}b.");
    case FitObstacle::TooFewTests:
        return because(QString("Weniger als %1 Versuche haben die nötigen Werte.")
                           .arg(model == AngleModel::Plane ? "drei" : "zwei"));
    case FitObstacle::OneStress:
        return because("Alle Versuche haben dieselbe Normalspannung.");
    case FitObstacle::OneVoidRatio:
        return because("Alle Versuche haben dieselbe Porenzahl.");
    case FitObstacle::PointsInLine:
        return because("Die Porenzahl ändert sich nur mit der Normalspannung.");
    }
    return {};
}

} // namespace ostralim
