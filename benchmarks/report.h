#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace ostralim::bench {

/// How many times as long as another some work may take.
struct Budget {
    std::string work;
    std::string unit;
    double ratio;
};

/// Gathers the median times, and sets them against their budgets.
class Report : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    /// Prints the table, without the work that has not run. True when all is within its budget.
    bool print(const std::vector<Budget>& budgets, double megabytes) const;

private:
    std::map<std::string, double> milliseconds_;
};

} // namespace ostralim::bench
