#include "driver.h"
#include "platform/files.h"
#include "report.h"
#include "widgets/appearance.h"
#include "work.h"

#include <QApplication>

#include <iostream>

namespace ostralim::bench {
namespace {

constexpr int repetitions = 9;
constexpr double memoryBudget = 250; // MB
constexpr Sizes quickSizes{
    .longTest = 2'000, .shortTest = 500, .members = 12, .member = 500, .otherTests = 3, .otherTest = 500};

struct Work {
    const char* name;
    std::function<double(Projects&)> run;
    double budget = 0;      ///< In times the unit; 0 for work that only serves as a unit.
    const char* unit = "F"; ///< The name of other work.
    /// Where set, the unit is measured again beside the work in each repetition, back to back and in
    /// turns first and second, and the figure is the median of the ratios: a busy moment of the machine
    /// then weighs on both alike. The medians of two figures taken apart can fall in different moments.
    std::function<double(Projects&)> beside = {};
};

auto importOf(const SampleElectronics& electronics) {
    return [&](Projects& projects) { return importFile(projects, electronics); };
}

const Work allWork[]{
    {"F", insertReadings},
    {"import, a line per cycle", importOf(linePerCycle), 6},
    {"import, a line per value", importOf(linePerValue), 6},
    {"import, a single line", importOf(singleLine), 6},
    {"open", openTest, 5},
    {"save as a new test", saveAsNewTest, 6},
    {"save over the test", saveOverTest, 6},
    {"recalculate", recalculateLongTest, 12},
    {"recalculate again", recalculateLongTestAgain, 12},
    {"repaint a page of the test", repaintTestPage, 0.4},
    {"repaint a page of the series", repaintSeriesPage, 0.4},
    {"move the crosshair", moveCrosshair, 0.4},
    {"commit a cell", commitCell, 0.4},
    {"evaluate the series", evaluateSeries, 15},
    {"recalculate a short test", recalculateShortTest},
    // Quiet, the ratio is about 1.05. Beside programs that fill the shared cache it has reached 1.15,
    // since the crowded file's larger tables lose more to them; reading all of E1 for every data object
    // gives 2.1.
    {"recalculate among other tests", recalculateAmongOthers, 1.2, "recalculate", recalculateLongTest},
};

std::vector<Budget> budgets() {
    std::vector<Budget> all;
    for (const Work& work : allWork)
        if (work.budget > 0)
            all.push_back({work.name, work.unit, work.budget, bool(work.beside)});
    all.push_back({"recalculate", "recalculate a short test", 10});
    return all;
}

/// A screen in memory, and settings apart from the user's.
void prepareEnvironment(const QTemporaryDir& home) {
    const QString screens = home.filePath("screens.json");
    replaceFile(screens, QString(R"({"screens": [{"width": %1, "height": %2}]})")
                             .arg(screenSize.width())
                             .arg(screenSize.height())
                             .toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith("This plugin does not support"))
            std::cerr << text.toStdString() << '\n';
    });
}

bool measureAll(bool quick) {
    Projects projects(quick ? quickSizes : Sizes());
    for (const Work& work : allWork) {
        const auto measure = [&, unitFirst = false](benchmark::State& state) mutable {
            for ([[maybe_unused]] const auto iteration : state) {
                try {
                    if (!work.beside) {
                        state.SetIterationTime(work.run(projects));
                        continue;
                    }
                    unitFirst = !unitFirst;
                    const double before = unitFirst ? work.beside(projects) : 0;
                    const double seconds = work.run(projects);
                    const double unit = unitFirst ? before : work.beside(projects);
                    state.SetIterationTime(seconds);
                    state.counters[ratioCounter] = seconds / unit;
                    state.counters[unitCounter] = unit * 1e3;
                } catch (const std::exception& failure) {
                    throw std::runtime_error(std::string(work.name) + ": " + failure.what());
                }
            }
        };
        benchmark::RegisterBenchmark(work.name, measure)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(quick ? 1 : repetitions);
    }
    Report report;
    return benchmark::RunSpecifiedBenchmarks(&report) > 0 && report.print(budgets(), memoryBudget, !quick);
}

} // namespace
} // namespace ostralim::bench

int main(int argc, char** argv) try {
    using namespace ostralim;

    // The repetitions are shuffled, so that a busy moment of the machine weighs on all work alike.
    char shuffle[] = "--benchmark_enable_random_interleaving";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(shuffle);
    const bool quick = std::erase(arguments, std::string_view("--quick")) > 0;
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return EXIT_FAILURE;

    const QTemporaryDir home;
    bench::prepareEnvironment(home);
    const QApplication application(count, arguments.data());
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    applyAppearance();
    return bench::measureAll(quick) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
