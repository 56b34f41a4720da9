#pragma once

#include "evaluation/series.h"
#include "store/data_access.h"
#include "store/datasets.h"

#include <array>

/// Cohesion and friction angle of a series: the lines through its peak and its residual points.
namespace ostralim {

/// τ = cohesion + σ tan(angle).
struct ShearLine {
    float cohesion = 0;          ///< [kN/m²]
    float angle = 0;             ///< [°]
    float cohesionHalfWidth = 0; ///< [kN/m²]
    float angleHalfWidth = 0;    ///< [°]

    /// The shear stress at a normal stress.
    double at(double normalStress) const;
};

/// The peak line and the residual line, each at the place of its LFDNR.
using ShearLines = std::array<ShearLine, 2>;
enum LineNumber { PeakLine, ResidualLine };

/// Whether the lines of the series have to be fitted: it awaits its evaluation, or no lines are stored for
/// exactly its points. In the second case its BONEU is set, so that it starts afresh everywhere.
bool awaitsFit(const Project& project, const Series& series);

/// The lines of the series. They are fitted and stored when it awaits a fit; the series' BONEU is then
/// set, for the caller to clear. Otherwise they are the stored ones, which may have been adjusted, with
/// the half-widths about them.
///
/// Nothing after a box: no line is written, and BONEU stays set. Failures of the database are thrown.
std::optional<ShearLines> evaluateShearLines(const Project& project, const Series& series);

/// A line as it is stored (G1), with the points that it was fitted to (G2_2).
struct StoredLine {
    QString TXT;  ///< Its name.
    float XP = 0; ///< The cohesion.
    float YP = 0; ///< The friction angle.
    std::vector<float> PX, PY;
};

// These throw.

/// The lines from number 0 up to the first that is missing or lacks a coefficient.
std::vector<StoredLine> readStoredLines(const Project& project);
/// Replaces the coefficients of one line by the user's.
void adjustStoredLine(const Project& project, int line, float cohesion, float angle);
/// The keys of a line's row in G1, and in G2_1, which holds the style of its points.
Keys lineKeys(int line);

} // namespace ostralim
