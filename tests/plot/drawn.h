#pragma once

#include "plot/diagram.h"
#include "support/project_fixture.h"

namespace ostralim::test {

/// "10,20 30.5,20", to a hundredth of a millimetre.
inline QString written(const QPolygonF& points) {
    QStringList parts;
    for (const QPointF point : points)
        parts << QString("%1,%2").arg(qRound(point.x() * 100) / 100.0).arg(qRound(point.y() * 100) / 100.0);
    return parts.join(' ');
}

inline QString written(QPointF point) {
    return written(QList{point});
}

/// The straight lines of a drawing, with " | " between the paths.
inline QString paths(const Drawing& drawing) {
    QStringList all;
    for (const auto& path : drawing.all<Drawing::Path>())
        all << written(path.points);
    return all.join(" | ");
}

/// The texts of a drawing, with "|" between the segments.
inline QString texts(const Drawing& drawing) {
    QStringList all;
    for (const auto& text : drawing.all<Drawing::Text>())
        all << text.characters;
    return all.join('|');
}

inline Drawing::Text textOf(const Drawing& drawing, const QString& characters) {
    for (const auto& text : drawing.all<Drawing::Text>())
        if (text.characters == characters)
            return text;
    ADD_FAILURE() << characters << " is not among " << texts(drawing);
    return {};
}

/// A diagram of the active dataset 7 with its box from 20 to 120 mm and both axes from 0 to 100:
/// the values (x, y) lie at (20 + x, 120 - y).
class DiagramFixture : public ProjectFixture {
protected:
    DiagramFixture() {
        sql("INSERT INTO E1 (ID, KEN, AKT) VALUES (7, 'A', 1)");
        storeDiagramSettings(project, 7, 11,
                             {.RL = 20, .RR = 20, .RO = 20, .RU = 20, .XMAX = 100, .YMAX = 100});
    }

    /// Scales the diagram without drawing axes.
    void scale() { ASSERT_TRUE(diagram.SKALEN({.x = hidden, .y = hidden})); }

    const Axis hidden{.EAXE = 0, .ELMIN = {0, 100}, .ELDIFF = {100}};
    Drawing drawing;
    clsGRAFIK diagram{project, drawing, QSizeF(140, 140)};
};

} // namespace ostralim::test
