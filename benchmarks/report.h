#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace ostralim::bench {

/// The counters of work whose unit is measured beside it: the ratio to the unit, and the unit's time.
inline constexpr auto ratioCounter = "ratio", unitCounter = "unit ms";

/// How many times as long as another some work may take.
struct Budget {
    std::string work;
    std::string unit;
    double ratio;
    bool beside = false; ///< The unit is measured beside the work, and the ratio is taken of each pair.
};

/// Gathers the median times, and sets them against their budgets.
class Report : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    /// Prints the table, without the work that has not run. True when all is within its budget, or
    /// when the figures are not to be judged, as those of a small size are not.
    bool print(const std::vector<Budget>& budgets, double megabytes, bool judged) const;

private:
    /// Medians, by the name of the work.
    std::map<std::string, double> milliseconds_, ratios_, unitMilliseconds_;
};

} // namespace ostralim::bench
