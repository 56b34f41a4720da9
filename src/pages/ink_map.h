#pragma once

#include "plot/drawing.h"

#include <QLineF>

#include <cstdint>

namespace ostralim {

/// Tells where a picture is still blank, on a grid of fine cells. Places are in mm; answers are counts of
/// cells that are not. A cell of a text counts several times, one of a translucent line or face not at all.
class InkMap {
public:
    InkMap(const Drawing& drawing, QSizeF size);

    void addText(const QRectF& place);
    void add(const QLineF& line);

    int within(const QRectF& patch) const;
    int along(const QLineF& line) const;

private:
    void add(const Drawing::Path& path);
    void add(const Drawing::Arc& arc);
    void add(const Drawing::Text& text);

    /// Calls `visit` with the index of each cell that a shape touches.
    void forCells(const QRectF& patch, auto visit) const;
    void forCells(const QLineF& line, auto visit) const;

    QRectF area_;
    std::size_t columns_;
    std::vector<std::uint8_t> ink_;
};

} // namespace ostralim
