#pragma once

#include "evaluation/results.h"

/// A test series: the active tests, evaluated together. What it adds is stored under `seriesId`.
namespace ostralim {

struct SeriesTest {
    int ID = 0;
    QString KEN; ///< The label.
    TestKind VART{};
    Results results;
};

/// The row of M1. Stresses are in kN/m².
struct SeriesPresets {
    QString KOM;      ///< The comment in the header of the pages.
    int BOBER = 0;    ///< The planes to determine: 0 for φ and φr, 1 for φ alone.
    float EB = 0;     ///< Reference void ratio.
    float SIB = 0;    ///< Reference stress.
    float AL = 0;     ///< Significance level of the half-widths.
    bool BOV = false; ///< The shear lines were opened for adjusting by hand, so half-widths are not shown.
};

struct Series {
    /// In the order of their ids. A test's place here, from 0, is its number in all tables and diagrams.
    std::vector<SeriesTest> tests;
    SeriesPresets presets;

    QStringList labels() const;
    /// One result of every test, such as values(&Results::TAF).
    std::vector<float> values(float Results::*result) const;
    /// Whether any of the tests was sheared repeatedly.
    bool repeated() const;
};

/// What a table lacks reads as 0. Nothing after a failure, which the store has reported.
std::optional<Series> readSeries(const Project& project);

} // namespace ostralim
