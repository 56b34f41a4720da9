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
    for (const Run& run : runs) {
        if (run.aggregate_name != "median" && run.repetitions != 1)
            continue;
        const std::string& work = run.run_name.function_name;
        milliseconds_[work] = run.GetAdjustedRealTime();
        if (run.counters.contains(ratioCounter)) {
            ratios_[work] = run.counters.at(ratioCounter);
            unitMilliseconds_[work] = run.counters.at(unitCounter);
        }
    }
}

bool Report::print(const std::vector<Budget>& budgets, double megabytes, bool judged) const {
    bool within = true;
    const auto verdict = [&](double figure, double budget) {
        if (!judged || figure <= budget)
            return "";
        within = false;
        return "  OVER";
    };

    std::printf("\n%-32s %10s %7s %7s  %s\n", "work", "time", "ratio", "budget", "in units of");
    for (const auto& [work, unit, budget, beside] : budgets) {
        const auto& units = beside ? unitMilliseconds_ : milliseconds_;
        const std::string& unitName = beside ? work : unit;
        if (!milliseconds_.contains(work) || !units.contains(unitName))
            continue;
        const double time = milliseconds_.at(work), unitTime = units.at(unitName);
        const double ratio = beside ? ratios_.at(work) : time / unitTime;
        std::printf("%-32s %7.1f ms %7.2f %7.1f  %s%s (%.1f ms)%s\n", work.c_str(), time, ratio, budget,
                    unit.c_str(), beside ? ", beside it" : "", unitTime, verdict(ratio, budget));
    }
    const double peak = peakMegabytes();
    std::printf("%-32s %7.0f MB %7s %7.0f  MB%s\n", "peak memory", peak, "", megabytes,
                verdict(peak, megabytes));
    return within;
}

} // namespace ostralim::bench
