#pragma once

#include "plot/diagram.h"
#include "plot3d/plane_block.h"
#include "plot3d/space_scale.h"

namespace ostralim {

enum class Presentation { Axonometric, ThreeViews };

/// Describes a diagram in space. Its viewpoint, margins and stored limits are in G0 (see SpaceSettings).
struct SpaceDescription {
    std::optional<int> EID; ///< The dataset of the settings and planes; when not given, the active one.
    int EIDOBJEKT = 11;     ///< The picture number.
    Presentation ETYP3D = Presentation::Axonometric;
    int EABSTAND = 5; ///< The gap between the three views in mm.
    /// Of an axis whose EAXE is 0, the projection shows only the edges.
    std::array<Axis, 3> axes{defaultSpaceAxis(), defaultSpaceAxis(), defaultSpaceAxis()};
};

/// The axonometric diagram object: records a diagram in space on a drawing.
///
///     cls3DGRAFIK diagram(project, drawing, QRectF(0, 0, 120, 90));
///     diagram.SKALEN3D({.EIDOBJEKT = 41, .axes = {stress, voidRatio, angle}}, Scaling::FromData, points);
///     diagram.BLOCK1();
///     diagram.POLYGON3D({foot, point}, {.PSIT = PointChoice::Last});
///
/// It draws lines only: nothing is hidden and nothing clipped. Failures are shown, not thrown, except by
/// the blocks. Until SKALEN3D has drawn the axes, what needs them draws nothing.
class cls3DGRAFIK : public DrawingTools {
public:
    /// `area` is the part of the drawing that the diagram owns, in mm.
    cls3DGRAFIK(const Project& project, Drawing& EOBJEKT, const QRectF& area);

    /// Fixes the limits, stores those that follow the data, and draws the box or the three views.
    /// Leaves the default pen behind.
    bool SKALEN3D(const SpaceDescription& diagram, Scaling NR, const std::vector<SpacePoint>& data = {});
    /// The limits and divisions that SKALEN3D chose.
    const Scale& scale(SpaceAxis axis) const { return scales_[axis]; }

    /// From real values to working units. InvalidArgument for a value that has no logarithm.
    SpacePoint linearised(SpacePoint point) const;
    /// From working units to mm: in the projection, or in each of the three views.
    /// DivisionByZero unless SKALEN3D has drawn that presentation.
    QPointF KOORDTRANSAXO(const SpacePoint& point) const;
    std::array<QPointF, 3> KOORDTRANSRISSE(const SpacePoint& point) const;

    /// Draws a mark-up text at a point of real values, unless it would stick out over the margins.
    void TEXT3D(const SpacePoint& point, const QString& text, TextAlignment alignment = {});
    /// Draws a mark-up text at a position in mm on the drawing, or in the area.
    void TEXT3D(QPointF position, const QString& text, Coordinates KO, TextAlignment alignment = {});

    /// Draws the block of the first plane of the picture's G4 row, in the current pen.
    void BLOCK1();
    /// Draws it with its top in red, and the second plane in blue. Leaves the default pen behind.
    void BLOCK2();

    /// Draws a line through points of real values, in every view. It is a failure to ask for a label
    /// along, or an arrow at the end of, a line of one point.
    void POLYGON3D(const SpaceLine& points, const CurveMarks& marks = {});

    /// Draws an arc that is a true circle on the page, WI degrees counter-clockwise from `start`. The
    /// points are in working units. RISS is the view: "GR" or nothing for the plan or the projection,
    /// "AR" for the front and "SR" for the side view. In the projection any other name draws too; in
    /// the three views an unknown name, and everywhere WI <= 0, draws nothing.
    void KREISBOGEN3D(const SpacePoint& centre, float WI, const SpacePoint& start, const QString& RISS = {},
                      ArcEnds LAGEPFEIL = ArcEnds::Plain);

private:
    void chooseScales(const SpaceBox& stored, Scaling NR, const std::vector<SpacePoint>& data);
    void drawFrame(Scaling NR, const std::vector<SpacePoint>& data);
    void drawBoxAxis(SpaceAxis axis, const Viewpoint& viewpoint);
    void drawViewAxis(View view, SpaceAxis axis, Qt::Edge edge);
    /// The point of an axis at a real value, in working units.
    SpacePoint onAxis(SpaceAxis axis, float value) const;

    /// The places of a point in working units, one for each view that there is.
    std::vector<QPointF> images(const SpacePoint& point) const;
    void drawCurve(const QPolygonF& curve, const CurveMarks& marks);
    void drawBlock(BlockLines (*shape)(const PlaneBlock&, const SpacePoint&), const Pen& firstTop);

    const Project* project_;
    Drawing* drawing_;
    QRectF area_;
    QRectF room_; ///< The area less the margins.
    SpaceDescription diagram_;
    std::array<Scale, 3> scales_;
    std::optional<Axonometry> axonometry_;
    std::optional<ThreeViews> views_;
};

} // namespace ostralim
