#include "report.h"

#include <cstdio>
#include <sys/resource.h>

namespace ostralim::bench {
namespace {

/// Of this process so far, the making of the projects included.
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

} // namespace

bool Report::ReportContext(const Context& context) {
    PrintBasicContext(&GetErrorStream(), context);
    return true;
}

void Report::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs)
        if (run.aggregate_name == "median" || run.repetitions == 1)
            milliseconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
}

bool Report::print(const std::vector<Budget>& budgets, double megabytes) const {
    bool within = true;
    const auto verdict = [&](double figure, double budget) {
        within = within && figure <= budget;
        return figure <= budget ? "" : "  OVER";
    };

    std::printf("\n%-32s %10s %7s %7s  %s\n", "work", "time", "ratio", "budget", "in units of");
    for (const auto& [work, unit, budget] : budgets) {
        if (!milliseconds_.contains(work) || !milliseconds_.contains(unit))
            continue;
        const double time = milliseconds_.at(work), unitTime = milliseconds_.at(unit);
        std::printf("%-32s %7.1f ms %7.2f %7.1f  %s (%.1f ms)%s\n", work.c_str(), time, time / unitTime,
                    budget, unit.c_str(), unitTime, verdict(time / unitTime, budget));
    }
    const double peak = peakMegabytes();
    std::printf("%-32s %7.0f MB %7s %7.0f  MB%s\n", "peak memory", peak, "", megabytes,
                verdict(peak, megabytes));
    return within;
}

} // namespace ostralim::bench
