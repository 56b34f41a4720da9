#pragma once

#include "plot/arcs.h"
#include "plot/curve_marks.h"
#include "plot/curve_modes.h"
#include "plot/diagram_frame.h"
#include "plot/drawing_tools.h"
#include "plot/scroll_bar.h"

#include <functional>

namespace ostralim {

/// Which range follows the other, so that a millimetre means the same along both axes.
enum class RangeCoupling { None, YFollowsX, XFollowsY };

/// Describes a diagram. Its margins, directions and stored limits are in G0 (see DiagramSettings).
struct DiagramDescription {
    std::optional<int> EID; ///< The dataset of the settings; when not given, the active one.
    int EIDOBJEKT = 11;     ///< The picture number.
    Axis x, y;
    RangeCoupling EXYIT = RangeCoupling::None;
    /// The scales are worked out from the limits even when others are stored.
    bool rescale = false;
    /// The scroll bars of a diagram whose stored scales make it larger than its box. Their values are
    /// read and the rest is set; while one is visible no axes are drawn.
    ScrollBarState* EXBALKEN = nullptr;
    ScrollBarState* EYBALKEN = nullptr;
};

/// What a position is measured in, by the established number KO.
enum class Coordinates {
    Drawing, ///< In mm on the drawing.
    World,   ///< In the values of the axes.
    Area,    ///< In mm from the upper left corner of the drawing area.
};

/// What a line is cut to.
enum class ClipTo { Box, Area };

/// The diagram object: records a plane diagram on a drawing.
///
///     clsGRAFIK diagram(project, drawing, QSizeF(80, 60));
///     diagram.SKALEN({.EIDOBJEKT = 11, .x = displacement, .y = stress}, Scaling::FromData, u, tau);
///     diagram.POLYGON(u, tau);
///     diagram.mark(UF, TAF, PointSymbol::OpenSquare);
///
/// Failures are shown, not thrown. When SKALEN has failed, what needs its scales draws nothing.
class clsGRAFIK : public DrawingTools {
public:
    /// `area` is the part of the drawing that the diagram owns, in mm.
    clsGRAFIK(const Project& project, Drawing& EOBJEKT, const QRectF& area);
    clsGRAFIK(const Project& project, Drawing& EOBJEKT, QSizeF size)
        : clsGRAFIK(project, EOBJEKT, QRectF({}, size)) {}

    /// Fixes the limits and scales, stores those that it found, and draws the axes and the picture's
    /// stored objects. X and Y are the data to be covered. Leaves the default pen and font behind.
    bool SKALEN(const DiagramDescription& diagram, Scaling NR = Scaling::FromStored,
                std::span<const float> X = {}, std::span<const float> Y = {});
    /// The way between values and mm (KOORDTRANS, KOORDTRANSINV), once SKALEN has drawn.
    const std::optional<DiagramFrame>& frame() const { return frame_; }
    /// The limits and divisions that SKALEN chose for the x or the y axis.
    const Scale& scale(Qt::Orientation axis) const { return axis == Qt::Horizontal ? xScale_ : yScale_; }

    CurveMode EPTYP = CurveMode::Polyline; ///< How POLYGON joins its points.
    /// The linearised values at which bars and stairs stand; when not given, the lower limits.
    std::optional<QPointF> basePoint;

    /// Draws a curve through real values, cut to the box. BOL, when given, has a switch for each segment.
    void POLYGON(std::span<const float> X, std::span<const float> Y, const CurveMarks& marks = {},
                 const std::vector<bool>& BOL = {});
    /// A straight line between two points of real values, as a curve.
    void POLYGON(QPointF from, QPointF to, const CurveMarks& marks = {});
    /// A point symbol at real values.
    void mark(float X, float Y, PointSymbol PSTYP);

    /// Draws a mark-up text, unless it would stick out of the area (for World, the box).
    /// Only World needs SKALEN.
    void TEXT(QPointF position, const QString& text, Coordinates KO, TextAlignment alignment = {});
    /// Draws a circle or an arc, cut to the box.
    void KREIS(const CircleArc& arc, Coordinates KO = Coordinates::World);

    // In mm on the drawing.

    /// Draws a straight line.
    void LINIE(QPointF from, QPointF to, ClipTo BOSK = ClipTo::Box);
    /// Fills the rectangle between two corners.
    void LINIE(QPointF from, QPointF to, const QColor& FB, ClipTo BOSK = ClipTo::Box);
    /// Draws the head, but not the shaft, of an arrow.
    void PFEIL(QPointF tail, QPointF tip);

    /// Runs a drawing step that needs the scales, and shows its failure under that title.
    void withFrame(const QString& title, const std::function<void(const DiagramFrame&)>& draw);

    const Project& project() const { return *project_; }
    /// The picture number of the last SKALEN.
    int EIDOBJEKT() const { return picture_; }

private:
    void drawFrame(const DiagramDescription& diagram, Scaling NR, std::span<const float> X,
                   std::span<const float> Y);
    void drawMarks(const QPolygonF& points, const CurveMarks& marks);
    QRectF window(ClipTo BOSK) const;
    QPointF areaOrigin() const { return area_.topLeft() + scrollOffset_; }

    const Project* project_;
    Drawing* drawing_;
    QRectF area_;
    int picture_ = 0;
    std::optional<DiagramFrame> frame_;
    Scale xScale_, yScale_;
    QPointF scrollOffset_;
    bool scalingFailed_ = false;
};

} // namespace ostralim
