#pragma once

#include <QString>

#include <vector>

namespace ostralim {

/// A linear axis that starts at zero and ends at one of a list of round values.
struct AxisStyle {
    enum Span {
        Positive,
        Negative,
        Symmetric, ///< To both sides, with a line at zero.
    };

    QString caption;           ///< Mark-up text.
    std::vector<float> maxima; ///< Ascending magnitudes.
    Span span = Positive;
    int intervals = 6;      ///< Between the ticks.
    QString format = "##0"; ///< Of the numbers at its ends.
};

/// Between the edges of a picture and its diagram box, in mm.
struct Margins {
    float left = 7, right = 5.5, top = 2.5, bottom = 7;
};

/// A diagram's frame, and the settings with which it starts after an evaluation.
struct DiagramStyle {
    int picture;
    AxisStyle x, y;
    Margins margins;
    bool yDownwards = false;
    /// The y range follows the x range, at the same millimetres per unit. The maxima of the two
    /// axes must then belong together, entry by entry.
    bool equalScales = false;
};

} // namespace ostralim
