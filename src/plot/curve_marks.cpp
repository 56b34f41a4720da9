#include "plot/curve_marks.h"

#include "platform/numbers.h"
#include "plot/geometry.h"

#include <cmath>

namespace ostralim {
namespace {

/// Centred above the segment that begins at a point, and never upside down.
std::optional<LabelAnchor> alongSegment(const QPolygonF& curve, qsizetype start) {
    if (curve.size() < 2)
        return {};
    const QLineF segment(curve[start], curve[start + 1]);
    const double angle = segment.dx() == 0 ? 90 : std::atan(-segment.dy() / segment.dx()) / degree;
    if (std::isnan(angle))
        return {};
    return LabelAnchor{segment.center(), {TextX::Centre, TextY::Bottom, toInteger(angle)}};
}

} // namespace

std::vector<int> chosenPoints(PointChoice choice, int count) {
    const int last = count - 1;
    if (count == 0 || choice == PointChoice::None)
        return {};
    if (choice == PointChoice::First || count == 1)
        return {0};
    if (choice == PointChoice::Last)
        return {last};
    if (choice == PointChoice::FirstAndLast)
        return {0, last};

    const int wanted = static_cast<int>(choice);
    const int step = wanted < 0 ? 1 : std::max(1, toInteger(last / (wanted - 1.0)));
    std::vector<int> chosen;
    for (int i = 0; i <= last; i += step)
        chosen.push_back(i);
    return chosen;
}

std::optional<LabelAnchor> labelAnchor(const QPolygonF& curve, LabelPlace place, double gapToTheLeft,
                                       double gapToTheRight) {
    if (curve.isEmpty())
        return {};
    const auto centred = [](QPointF point, TextY edge) { return LabelAnchor{point, {TextX::Centre, edge}}; };
    const auto leftOf = [&](QPointF point, TextY edge) {
        return LabelAnchor{point - QPointF(gapToTheLeft, 0), {TextX::Right, edge}};
    };
    const auto rightOf = [&](QPointF point, TextY edge) {
        return LabelAnchor{point + QPointF(gapToTheRight, 0), {TextX::Left, edge}};
    };
    const QPointF first = curve.first(), last = curve.last();

    // clang-format off
    switch (place) {
    case LabelPlace::AlongFirstSegment:  return alongSegment(curve, 0);
    case LabelPlace::AlongMiddleSegment: return alongSegment(curve, (curve.size() - 1) / 2);
    case LabelPlace::AlongLastSegment:   return alongSegment(curve, curve.size() - 2);
    case LabelPlace::AboveFirst:         return centred(first, TextY::Bottom);
    case LabelPlace::BelowFirst:         return centred(first, TextY::Top);
    case LabelPlace::LeftOfFirst:        return leftOf(first, TextY::Middle);
    case LabelPlace::RightOfFirst:       return rightOf(first, TextY::Middle);
    case LabelPlace::AboveLast:          return centred(last, TextY::Bottom);
    case LabelPlace::BelowLast:          return centred(last, TextY::Top);
    case LabelPlace::LeftAboveLast:      return leftOf(last, TextY::Bottom);
    case LabelPlace::LeftOfLast:         return leftOf(last, TextY::Middle);
    case LabelPlace::LeftBelowLast:      return leftOf(last, TextY::Top);
    case LabelPlace::RightAboveLast:     return rightOf(last, TextY::Bottom);
    case LabelPlace::RightOfLast:        return rightOf(last, TextY::Middle);
    case LabelPlace::RightBelowLast:     return rightOf(last, TextY::Top);
    }
    // clang-format on
    return {};
}

std::vector<QLineF> curveArrows(const QPolygonF& curve, ArrowPlace place) {
    using enum ArrowPlace;
    std::vector<QLineF> arrows;
    if (curve.size() < 2)
        return arrows;
    if (place == AtLast || place == AtBothEnds)
        arrows.emplace_back(curve[curve.size() - 2], curve.last());
    if (place == AtFirst || place == AtBothEnds)
        arrows.emplace_back(curve[1], curve[0]);
    for (qsizetype i = 1; i < curve.size(); ++i) {
        if (place == Forwards || place == BothWays)
            arrows.emplace_back(curve[i - 1], curve[i]);
        if (place == Backwards || place == BothWays)
            arrows.emplace_back(curve[i], curve[i - 1]);
    }
    return arrows;
}

} // namespace ostralim
