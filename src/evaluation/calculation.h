#pragma once

/// The two stages of a test's evaluation. Between them the user may move the characteristic points.
/// Neither touches BONEU.
namespace ostralim {

struct Project;
struct ShearCurve;

/// The calculation of one test.
class clsBERECHNEN {
public:
    clsBERECHNEN(const Project& project, int id) : project_(project), id_(id) {}

    /// The first stage: turns the readings into the consolidation series, the start values, the shear
    /// curve and its characteristic points, and stores them. Moves the progress from 0 to 100.
    /// False after a box; of the stored evaluation only the consolidation series may then have changed.
    bool BERECHNUNG() const;

private:
    const Project& project_;
    int id_;
};

/// The second stage: derives strengths, angles and brittleness from the characteristic points as they are
/// stored now, and writes them into A1. Moves the progress from 30 to 85, for repeated shearing to 80.
/// False after a box, with nothing written. Throws Overflow, and TypeMismatch for a damaged table.
bool KENNWERTE(const Project& project, int id);
/// The same for a caller that has read the curve already.
bool KENNWERTE(const Project& project, int id, const ShearCurve& curve);

} // namespace ostralim
