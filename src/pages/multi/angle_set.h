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

/// The names of the two normalised quantities.
inline constexpr auto relativeStress = "{g,1}s/{g,1}s{t,1}b";
inline constexpr auto relativeVoidRatio = "e/e{t,1}b";

enum class AngleModel {
    Line,
    Plane,
    /// The line, spread over all void ratios: what is left of a sample's density at residual strength
    /// does not depend on where it began.
    LineAsPlane,
};

/// One angle of every test of a series, and its fit.
struct AngleSet {
    AngleSet(const Series& series, const AngleKind& ofKind, AngleModel byModel);

    /// Such as "Restscherebene".
    QString fitName() const;
    /// One line that says why there is no fit; empty when there is one.
    QString notice() const;
    Pen pen() const { return {.width = 0.2, .colour = paletteColour(kind.colour)}; }

    AngleKind kind;
    AngleModel model;
    std::vector<MeasuredAngle> tests;
    AngleFit fit;
};

} // namespace ostralim
