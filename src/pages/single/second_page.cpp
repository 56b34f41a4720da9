#include "pages/single/second_page.h"

#include "evaluation/normalised_curve.h"
#include "evaluation/result_tables.h"
#include "pages/common_styles.h"
#include "pages/diagram_picture.h"

#include <array>

namespace ostralim {

mdiSEITE2::mdiSEITE2(const Project& project, WindowHost& host) : TestPage("mdiSEITE2", 2, project, host) {}

bool mdiSEITE2::load() {
    Progress& progress = project().progress;
    progress.setValue(50);
    const auto stored = readTest() ? readResults(project(), ID) : std::nullopt;
    if (!stored)
        return false;
    results = *stored;
    progress.setValue(51);
    curveToPeak_ = readCurveToPeak(project(), ID);
    progress.setValue(52);

    constexpr QPointF printShift(-2, 10);
    const auto value = [&](int number, QPointF corner, int progressAfter) {
        return Picture{.number = number,
                       .place = {corner, QSizeF(80, 60)},
                       .printShift = printShift,
                       .draw = std::bind_front(&mdiSEITE2::drawValue, this, number),
                       .progress = progressAfter,
                       .dialog = [] { return styles::secondPageDialog("frmKONTEXT2"); },
                       .hidden = number == 23};
    };
    drawPage(ID, BONEU,
             {{21, {15, 30, 60, 60}, printShift, std::bind_front(&mdiSEITE2::BILD21, this), 60},
              value(22, {95, 30}, 68),
              value(23, {175, 30}, 77),
              value(24, {15, 90}, 84),
              value(25, {95, 90}, 92),
              value(26, {175, 90}, 99)});
    return true;
}

void mdiSEITE2::BILD21(const Canvas& canvas) const {
    if (auto diagram = drawDiagram(canvas, styles::normalisedCurve(), {1, 1})) {
        const auto [x, y] = normalisedCurve(curveToPeak_, results, VART);
        diagram->POLYGON(x, y);
    }
}

void mdiSEITE2::drawValue(int picture, const Canvas& canvas) const {
    const styles::ValueDiagram& value = styles::valueDiagram(picture);
    const float y = results.*value.y;
    const Reach reach{storedMaxima(project(), ID, value.reference).x,
                      reachOf(std::array{y}, value.style.y.span)};
    auto diagram = drawDiagram(canvas, value.style, reach);
    // Of these results repeated shearing has only the displacement at the shear strength.
    const bool hasResult = VART == TestKind::SingleShearing || value.y == &Results::UF;
    if (diagram && hasResult && value.hasPoint(results))
        diagram->mark(results.*value.x, y, value.symbol);
}

} // namespace ostralim
