#pragma once

#include <QRectF>

namespace ostralim {

/// What a table or a diagram asks of the scroll bar in its picture. The widget is the page's.
struct ScrollBarState {
    static constexpr int maximum = 10000; ///< The value runs from 0 to this.
    static constexpr double thickness = 5;

    bool visible = false;
    int value = 0;
    QRectF place; ///< In mm on the picture.
    int largeChange = 0;
    int smallChange = 0;
};

} // namespace ostralim
