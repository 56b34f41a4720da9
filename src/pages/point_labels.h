#pragma once

#include "plot/diagram.h"

namespace ostralim {

/// Writes the labels of a diagram's points or curve ends so that each can be read: one that would cover
/// an earlier one moves aside.
class PointLabels {
public:
    /// `place` is one of those beside, above or below a point. The ends of curves are told apart by their
    /// height, so their labels should move horizontally.
    PointLabels(clsGRAFIK& diagram, LabelPlace place, Qt::Orientation givingWay);

    /// Labels the point with these values. As any text, a label outside the picture is left out.
    void add(float x, float y, const QString& text);

private:
    clsGRAFIK& diagram_;
    const LabelPlace place_;
    const Qt::Orientation givingWay_;
    std::vector<QRectF> taken_; ///< In mm.
};

} // namespace ostralim
