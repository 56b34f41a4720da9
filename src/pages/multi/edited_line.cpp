#include "pages/multi/edited_line.h"

#include "evaluation/results.h"
#include "platform/numbers.h"

#include <cmath>
#include <limits>

namespace ostralim {
namespace {

double slopeOf(double degrees) {
    return std::tan(degrees * radiansPerDegree);
}

} // namespace

void EditedLine::take(double intercept, double inclination) {
    a = roundTo(intercept, 2);
    b = roundTo(inclination, 3);
    GERADENPUNKTE();
}

void EditedLine::GERADENPUNKTE() {
    auto& [first, second] = marks;
    first.setY(roundTo(a + first.x() * slopeOf(b), 3));
    second.setY(b < vertical ? roundTo(first.y() + (second.x() - first.x()) * slopeOf(b), 3) : vertical);
}

void EditedLine::GERADENKOEFFIZIENTEN() {
    const QPointF step = marks[1] - marks[0];
    if (step.x() != 0)
        b = roundTo(std::atan(step.y() / step.x()) / radiansPerDegree, 4);
    a = roundTo(marks[0].y() - marks[0].x() * slopeOf(b), 2);
    if (step.x() == 0)
        b = vertical;
}

bool EditedLine::isShearLine() const {
    return std::abs(b) < 90 && std::abs(a) <= std::numeric_limits<float>::max();
}

} // namespace ostralim
