#pragma once

#include "projects.h"

/// The work that is measured. Each routine but insertReadings starts the program afresh, does the work
/// once as a user would, checks that it was done, and answers the seconds that it took.
namespace ostralim::bench {

/// The unit F: SQLite alone inserts the long test's readings into E3 with one prepared statement in one
/// transaction.
double insertReadings(Projects& projects);

double importFile(Projects& projects, const SampleElectronics& electronics);
double openTest(Projects& projects);
double saveAsNewTest(Projects& projects);
double saveOverTest(Projects& projects);
double commitCell(Projects& projects);

/// For the first time, so that the curves are new rows.
double recalculateLongTest(Projects& projects);
double recalculateLongTestAgain(Projects& projects);
double recalculateShortTest(Projects& projects);
double recalculateAmongOthers(Projects& projects);
double evaluateSeries(Projects& projects);

/// Turns to each page and has it exposed; the slowest counts.
double repaintTestPage(Projects& projects);
double repaintSeriesPage(Projects& projects);
double moveCrosshair(Projects& projects);

} // namespace ostralim::bench
