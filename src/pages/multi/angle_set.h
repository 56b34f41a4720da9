#pragma once

#include "evaluation/angle_fits.h"
#include "evaluation/series.h"
#include "plot/point_symbols.h"

namespace ostralim {

/// An angle that the series pages three to five show over stress and void ratio. Texts are mark-up.
struct AngleKind {
    const char* name;   ///< Such as "Scherwinkel".
    const char* stem;   ///< Of the names of its fits: "Scher" for "Schergerade" and "Scherebene".
    const char* symbol; ///< Of the angle.
    float Results::*angle;
    float Results::*stress; ///< The normal stress that goes with it.
    PointSymbol pointSymbol;
    PaletteColour colour;
};

inline constexpr AngleKind peakAngle{"Scherwinkel",     "Scher",       "{g,1}j",
                                     &Results::PHF,     &Results::SIF, PointSymbol::OpenSquare,
                                     PaletteColour::Red};
inline constexpr AngleKind residualAngle{"Restscherwinkel",  "Restscher",   "{g,1}j{t,1}r",
                                         &Results::PHR,      &Results::SIR, PointSymbol::Cross,
                                         PaletteColour::Blue};
inline constexpr AngleKind dilatancyAngle{"Dilatanzwinkel",  "Dilatanz",        "{g,1}y",
                                          &Results::PSMAX,   &Results::SIPSMAX, PointSymbol::OpenSquare,
                                          PaletteColour::Red};

/// The stress or the void ratio, as the pages show it: divided by its reference value, or as it is when
/// the presets have none. The fit has the same shape either way, but its coefficients need the reference.
struct Variable {
    const char* symbol; ///< Such as "e/eb", or "e".
    const char* unit;
    float divisor;
    bool isRelative;

    /// For an axis.
    QString title() const;
};

enum class AngleModel {
    Line,
    Plane,
    /// The line, the same at every void ratio: residual strength has forgotten how dense a sample was.
    LineAsPlane,
};

/// One angle of every test of a series, and its fit.
struct AngleSet {
    AngleSet(const Series& series, const AngleKind& ofKind, AngleModel byModel);

    /// Such as "Restscherebene".
    QString fitName() const;
    bool hasCoefficients() const;
    /// One line that says what is missing for them; empty when nothing is.
    QString notice() const;
    Pen pen() const { return {.width = 0.2, .colour = paletteColour(kind.colour)}; }

    AngleKind kind;
    AngleModel model;
    Variable x, y;
    std::vector<MeasuredAngle> tests;
    AngleFit fit;
};

} // namespace ostralim
