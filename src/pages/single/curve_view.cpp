#include "pages/single/curve_view.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace ostralim {
namespace {

/// From the first measured point of a run to its last.
int runLength(const CurveView& view) {
    return static_cast<int>(view.x.size()) - view.shown.size();
}

int middleOfRun(const CurveView& view) {
    return (runLength(view) + 1) / 2;
}

/// The first index from `first` to `last` with the smallest distance.
int closest(int first, int last, const auto& distanceOf) {
    int best = first;
    double least = distanceOf(first);
    for (int i = first + 1; i <= last; ++i) {
        if (const double distance = distanceOf(i); distance < least) {
            best = i;
            least = distance;
        }
    }
    return best;
}

} // namespace

int CurveView::measuredPoint(int shownPoint) const {
    // A point that misses the mean of its run by rounding alone has got there.
    constexpr double slack = 1e-3;
    const int last = shownPoint + runLength(*this);
    const double way = x.at(last) - x.at(shownPoint);
    for (int i = shownPoint; way != 0 && i <= last; ++i)
        if ((x[i] - shown.x[shownPoint]) / way >= -slack)
            return i;
    return shownPoint + middleOfRun(*this);
}

int CurveView::shownPoint(int measured) const {
    measured = std::clamp(measured, 0, static_cast<int>(x.size()) - 1);
    const int first = std::max(measured - runLength(*this), 0), last = std::min(measured, shown.size() - 1);
    const int centred = std::clamp(measured - middleOfRun(*this), first, last);
    if (measuredPoint(centred) == measured)
        return centred;
    return closest(first, last, [&](int i) { return std::abs(shown.x[i] - x[measured]); });
}

int CurveView::nearestTo(QPointF position, const DiagramFrame& frame) const {
    return closest(0, shown.size() - 1, [&](int i) {
        const QPointF gap = frame.KOORDTRANS(shown.x[i], shown.y[i]) - position;
        return QPointF::dotProduct(gap, gap);
    });
}

int CurveView::nearestInX(float value) const {
    return closest(0, shown.size() - 1, [&](int i) { return std::abs(shown.x[i] - value); });
}

Limits CurveView::ownLimits() const {
    const auto [lowest, highest] = std::ranges::minmax(shown.y);
    const Limits rounded{toSingle(roundTo(lowest, 1)), toSingle(roundTo(highest, 1))};
    if (rounded.MIN < rounded.MAX)
        return rounded;
    const float room = std::max(0.1f, std::abs(rounded.MIN) / 10);
    return {rounded.MIN - room, rounded.MAX + room};
}

} // namespace ostralim
