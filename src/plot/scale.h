#pragma once

#include <QString>

#include <span>
#include <vector>

/// Choosing the limits and the divisions of one axis: arithmetic only, for plane and axonometric diagrams.
namespace ostralim {

enum class ScaleType { Linear, Logarithmic };

/// What a scaling run does, by its established number NR.
enum class Scaling {
    FromData = -1,        ///< Limits that follow the data are found from the data alone.
    FromStored = 0,       ///< The data can only widen the stored limits.
    LimitsFromData = 1,   ///< As FromData, but the limits are only stored: no range is chosen, nothing drawn.
    LimitsFromStored = 2, ///< Likewise for FromStored.
};

inline bool onlyFindsLimits(Scaling NR) {
    return NR == Scaling::LimitsFromData || NR == Scaling::LimitsFromStored;
}

/// Describes an axis. The names are the established ones without the letter of the axis (ELXMIN, ELYMIN).
///
/// The three lists of counts have an entry for each range of ELDIFF, or a single one for all. On a
/// logarithmic axis a count of 1 means each power of ten, and 10 its multiples as well.
struct Axis {
    bool EBOMIN = false; ///< The lower limit follows the data and is stored; otherwise the stored one holds.
    bool EBOMAX = false; ///< Likewise the upper limit.
    /// 1: along the lower or left edge of the box, -1: the opposite edge, 0: not drawn.
    /// Beyond 1 or -1, that many mm away from that edge.
    int EAXE = 1;
    ScaleType ESKT = ScaleType::Linear;
    std::vector<float> ELMIN;  ///< The admissible limits, ascending. Without lists the scale is 1 per mm.
    std::vector<float> ELDIFF; ///< The admissible ranges of a linear axis, ascending.
    std::vector<int> ELIT{1};  ///< The number of tick intervals.
    std::vector<int> ELGIT{0}; ///< The number of grid intervals; 0 for no grid.
    std::vector<int> ELZL;     ///< The number of numbered intervals; when empty, as ELGIT.
    QString ETEXT;             ///< The caption, a mark-up text.
    QString ESKZ = "####0";    ///< The pattern of the numbers.

    bool isLogarithmic() const { return ESKT == ScaleType::Logarithmic; }
};

struct Limits {
    float MIN = 0;
    float MAX = 0;

    bool operator==(const Limits&) const = default;
};

/// A divided axis. All values are real ones, also on a logarithmic axis.
struct Scale {
    Limits limits;
    std::vector<float> ticks;
    std::vector<float> gridLines;
    std::vector<float> numbers;
    int GIT = 0; ///< The entry of ELGIT that was chosen.
    int ZL = 0;  ///< The entry of ELZL that was chosen.
};

/// The limits once those that follow the data cover it and have snapped outwards to ELMIN. On a
/// logarithmic axis stored limits snap as well. No data count as the one value 0.
Limits snappedLimits(const Axis& axis, Limits stored, std::span<const float> data, Scaling NR);

/// Fixes an axis: snappedLimits(), then on a linear axis the smallest range of ELDIFF that holds them,
/// then the divisions. Throws Index for a list that is too short and DivisionByZero for no intervals.
Scale ACHSENSKALA(const Axis& axis, Limits stored, std::span<const float> data, Scaling NR);

} // namespace ostralim
