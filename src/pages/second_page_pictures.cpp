#include "pages/second_page_pictures.h"

#include "evaluation/normalised_curve.h"
#include "pages/common_styles.h"
#include "pages/diagram_picture.h"
#include "pages/point_labels.h"
#include "platform/error.h"
#include "platform/numbers.h"

namespace ostralim {
namespace {

using Tests = std::span<const PlottedTest>;

/// The point that carries a curve's label: a quarter of the way along, or the next one that is clear of the
/// points labelled so far. Places are in mm.
QPointF labelledPoint(const NormalisedCurve& curve, const DiagramFrame& frame,
                      const std::vector<PointLabel>& labels) {
    constexpr double spacing = 3;
    const auto placeOf = [&](std::size_t i) { return frame.KOORDTRANS(curve.x[i], curve.y[i]); };
    const std::size_t quarter = toInteger(static_cast<double>(curve.x.size() - 1) / 4);
    for (std::size_t i = quarter; i < curve.x.size(); ++i)
        if (std::ranges::all_of(labels, [&](const PointLabel& other) {
                return QLineF(other.point, placeOf(i)).length() >= spacing;
            }))
            return placeOf(i);
    return placeOf(quarter);
}

/// Picture 21. A curve that cannot be normalised is left out, and reported when the others are drawn.
void BILD21(Tests tests, const Canvas& canvas) {
    auto diagram = drawDiagram(canvas, styles::normalisedCurve(), {1, 1});
    if (!diagram)
        return;
    const DiagramFrame& frame = *diagram->frame();
    std::vector<PointLabel> labels;
    std::optional<Error> failure;
    for (const PlottedTest& test : tests) {
        try {
            const NormalisedCurve curve = normalisedCurve(test.curveToPeak, test.results, test.VART);
            if (curve.x.empty())
                continue;
            diagram->POLYGON(curve.x, curve.y);
            if (!test.number)
                continue;
            if (const QPointF point = labelledPoint(curve, frame, labels); frame.box.contains(point))
                labels.push_back({point, *test.number});
        } catch (const Error& error) {
            failure = error;
        }
    }
    drawLabels(canvas, labels, {LabelPlacing::Curves, LabelPlace::AboveLast, 40});
    if (failure)
        throw *failure;
}

bool hasPoint(const styles::ValueDiagram& value, const PlottedTest& test) {
    // Repeated shearing has only the displacement at the shear strength, and a series does not compare it.
    const bool hasResult = test.VART == TestKind::SingleShearing || (value.y == &Results::UF && !test.number);
    return hasResult && value.hasPoint(test.results);
}

void drawValues(Tests tests, int picture, const Canvas& canvas) {
    const styles::ValueDiagram& value = styles::valueDiagram(picture);
    std::vector<float> ordinates;
    for (const PlottedTest& test : tests)
        ordinates.push_back(test.results.*value.y);
    const Reach reach{storedMaxima(canvas.project, canvas.dataset, value.reference).x,
                      reachOf(ordinates, value.style.y.span)};
    auto diagram = drawDiagram(canvas, value.style, reach);
    if (!diagram)
        return;
    std::vector<PointLabel> labels;
    for (const PlottedTest& test : tests) {
        if (!hasPoint(value, test))
            continue;
        const auto point = markPoint(*diagram, test.results.*value.x, test.results.*value.y, value.symbol);
        if (point && test.number)
            labels.push_back({*point, *test.number});
    }
    drawLabels(canvas, labels, {LabelPlacing::Symbols, LabelPlace::RightBelowLast});
}

} // namespace

std::vector<Picture> secondPagePictures(Tests tests, const DiagramDialogStyle& dialog,
                                        const std::array<int, 6>& progress) {
    constexpr QPointF printShift(-2, 10);
    const auto value = [&](int number, QPointF corner) {
        return Picture{.number = number,
                       .place = {corner, QSizeF(80, 60)},
                       .printShift = printShift,
                       .draw = std::bind_front(drawValues, tests, number),
                       .progress = progress.at(number - 21),
                       .dialog = [dialog] { return dialog; },
                       .hidden = number == 23};
    };
    return {{21, {15, 30, 60, 60}, printShift, std::bind_front(BILD21, tests), progress.front()},
            value(22, {95, 30}),
            value(23, {175, 30}),
            value(24, {15, 90}),
            value(25, {95, 90}),
            value(26, {175, 90})};
}

} // namespace ostralim
