#include "plot/construction_symbols.h"

#include "platform/numbers.h"
#include "plot/geometry.h"
#include "store/data_access.h"

#include <algorithm>
#include <cmath>

namespace ostralim {
namespace {

constexpr double rightAngle = 90 * degree;

QPointF onPage(const DiagramFrame& frame, QPointF point) {
    return frame.KOORDTRANS(point.x(), point.y());
}

/// Load units per mm; a new scale draws the larger summed load 15 mm long.
std::optional<float> loadScale(const clsGRAFIK& diagram, const LoadedEnd& from, const LoadedEnd& to) {
    const clsDATEN settings(diagram.project(), "G0");
    const Keys picture{{"IDOBJEKT", diagram.EIDOBJEKT()}};
    float MSP = 0;
    if (!settings.DTVS("MSP", MSP, picture))
        return {};
    if (MSP == 0) {
        const auto summed = [](const LoadedEnd& end) {
            return QLineF({}, end.loads[0] + end.loads[1]).length();
        };
        MSP = toSingle(std::max(summed(from), summed(to)) / 15);
        settings.DVTS("MSP", MSP, picture);
    }
    return MSP;
}

/// Draws the arrows from the outer edge of a load area onto its base, and that edge.
void drawLoadArea(clsGRAFIK& diagram, const QLineF& base, const QLineF& edge, int intervals) {
    for (int i = 0; i <= intervals; ++i) {
        const double share = static_cast<double>(i) / intervals;
        diagram.LINIE(base.pointAt(share), edge.pointAt(share));
        diagram.PFEIL(edge.pointAt(share), base.pointAt(share));
    }
    diagram.LINIE(edge.p1(), edge.p2());
}

} // namespace

void GELAENDESCHRAFFUR(clsGRAFIK& diagram, const GroundHatching& hatching) {
    diagram.withFrame("Geländeschraffur", [&](const DiagramFrame& frame) {
        const bool inMillimetres = hatching.KO == Coordinates::Area;
        const double slope = hatching.BE * degree * frame.x.scale / frame.y.scale;
        const auto stroke = [&](double turn) {
            const QPointF step = polar(hatching.H1, slope + turn);
            return QPointF(step.x() * (inMillimetres ? frame.x.scale : 1),
                           step.y() * (inMillimetres ? frame.y.scale : 1) * (frame.y.reversed ? 1 : -1));
        };
        const QPointF down = stroke(-rightAngle / 2), up = stroke(rightAngle / 2);

        QPointF start = hatching.start;
        for (int i = 0; i < hatching.ANS; ++i) {
            const QPointF middle = start + down, foot = middle + down, next = foot + up;
            for (const auto& [from, step] :
                 {std::pair{start, down}, {middle, down}, {middle, up}, {foot, up}, {next, down}, {next, up}})
                diagram.POLYGON(from, from + step);
            start = next + up;
        }
    });
}

void KOTENDREIECK(clsGRAFIK& diagram, const LevelTriangle& triangle) {
    diagram.withFrame("Kotendreieck", [&](const DiagramFrame& frame) {
        const double size = triangle.DH / frame.y.scale;
        const QPointF tip = onPage(frame, triangle.point);
        const QPointF along = polar(size, triangle.RIWI * degree);
        const QPointF up = polar(size, triangle.RIWI * degree - rightAngle);
        const auto level = [&](QPointF middle, double reach) {
            diagram.LINIE(middle - along * reach, middle + along * reach);
        };

        level(tip, 1);
        level(tip + up, 1);
        diagram.LINIE(tip, tip + up - along);
        diagram.LINIE(tip, tip + up + along);
        if (triangle.GW) {
            level(tip - up / 4, 0.75);
            level(tip - up / 2, 0.25);
        }
        // A half is filled with a fan of lines from the tip.
        constexpr int fanSteps = 35;
        for (int i = 1; i < fanSteps; ++i) {
            const QPointF aside = along * std::tan(rightAngle / 2 * i / fanSteps);
            if (triangle.VOLL == TriangleFill::LeftHalf || triangle.VOLL == TriangleFill::Full)
                diagram.LINIE(tip, tip + up - aside);
            if (triangle.VOLL == TriangleFill::RightHalf || triangle.VOLL == TriangleFill::Full)
                diagram.LINIE(tip, tip + up + aside);
        }
    });
}

void LASTFLAECHEN(clsGRAFIK& diagram, const LoadedEnd& from, const LoadedEnd& to, int IT) {
    diagram.withFrame("Lastflächen", [&](const DiagramFrame& frame) {
        const std::optional<float> MSP = loadScale(diagram, from, to);
        if (!MSP)
            return;
        if (*MSP == 0 || IT < 1)
            throw Error(ErrorNumber::DivisionByZero);
        const auto drawn = [&](QPointF load) { return QPointF(load.x(), -load.y()) / *MSP; };

        QLineF base(onPage(frame, from.point), onPage(frame, to.point));
        for (const std::size_t load : {0, 1}) {
            diagram.LINIENEINSTELLUNGEN(
                {.colour = paletteColour(load == 0 ? PaletteColour::Red : PaletteColour::DarkRed)});
            if (load == 0)
                diagram.LINIE(base.p1(), base.p2());
            const QLineF edge(base.p1() + drawn(from.loads[load]), base.p2() + drawn(to.loads[load]));
            drawLoadArea(diagram, base, edge, IT);
            base = edge;
        }
    });
}

void SCHNITTKRAFT(clsGRAFIK& diagram, QPointF from, QPointF to, double SHHH, ForceArrow TYP) {
    diagram.withFrame("Schnittkraft", [&](const DiagramFrame& frame) {
        const QLineF member(onPage(frame, from), onPage(frame, to));
        diagram.LINIENEINSTELLUNGEN({.width = 0.2, .colour = paletteColour(PaletteColour::DarkGreen)});
        diagram.LINIE(member.p1(), member.p2());
        if (TYP == ForceArrow::None)
            return;

        const double direction = RICHTUNGSWINKEL(member.p1(), member.p2());
        const bool across = TYP == ForceArrow::Across;
        const QPointF middle = member.center() + polar(across ? 0 : arrowLength / 2, direction - rightAngle);
        const QPointF half = polar(SHHH / 2, across ? direction + rightAngle : direction);
        diagram.LINIE(middle - half, middle + half);
        diagram.PFEIL(middle - half, middle + half);
        diagram.PFEIL(middle + half, middle - half);
    });
}

} // namespace ostralim
