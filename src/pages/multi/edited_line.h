#pragma once

#include <QPointF>

#include <array>

namespace ostralim {

/// The line y = a + x tan(b) while the user adjusts it, with two marks that lie on it. Either side can
/// lead; the values that follow are rounded as their boxes show them.
struct EditedLine {
    /// The b of a line whose marks stand one above the other.
    static constexpr double vertical = 1e6;

    double a = 0;
    double b = 0; ///< [°]
    std::array<QPointF, 2> marks;

    /// Takes stored coefficients; the marks keep their abscissas.
    void take(double intercept, double inclination);
    /// The coefficients lead: the marks move up or down onto the line.
    void GERADENPUNKTE();
    /// The marks lead: the coefficients become those of the line through them.
    void GERADENKOEFFIZIENTEN();

    /// Whether a and b can serve as a cohesion and a friction angle.
    bool isShearLine() const;
};

} // namespace ostralim
