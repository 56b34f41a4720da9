#include "driver.h"
#include "pages/result_page.h"
#include "widgets/picture_box.h"
#include "work.h"

#include <QLineEdit>
#include <QTest>

namespace ostralim::bench {
namespace {

constexpr int testPages = 2, seriesPages = 4;

PictureBox& sheetOf(const ChildWindow& window) {
    return *window.findChild<PictureBox*>();
}

qsizetype pointsIn(const Drawing& drawing) {
    qsizetype points = 0;
    for (const Drawing::Path& path : drawing.all<Drawing::Path>())
        points += path.points.size();
    return points;
}

/// From the menu entry until every page has been on the screen.
double evaluate(Driver& driver, QAction* Menus::*entry, int pageCount, int readings) {
    const double seconds = driver.measure([&] {
        driver.choose(entry);
        for (ResultPage* page : driver.window().loaded<ResultPage>()) {
            driver.window().showChild(*page);
            QCoreApplication::processEvents();
        }
    });
    const std::vector<ResultPage*> pages = driver.window().loaded<ResultPage>();
    require(std::ssize(pages) == pageCount, QString("%1 pages").arg(pageCount));
    for (const ResultPage* page : pages)
        require(driver.painted(sheetOf(*page)), page->objectName() + " to be painted");
    require(pointsIn(sheetOf(*pages.front()).drawing()) > readings, "the curves on the first page");
    require(driver.count("A1 WHERE BONEU") == 0, "nothing left to evaluate");
    return seconds;
}

/// The program with the pages of a project's active test.
struct TestPages : Driver {
    TestPages(Projects& projects, const QString& project, int readings)
        : Driver(projects.laboratory(), project), readings(readings) {}
    TestPages(Projects& projects, int readings) : TestPages(projects, projects.single(readings), readings) {}

    double recalculate() { return evaluate(*this, &Menus::mnuNEUBERECHNEN, testPages, readings); }

    const int readings;
    const double seconds = recalculate(); ///< That the first calculation took.
};

struct SeriesPages : Driver {
    explicit SeriesPages(Projects& projects)
        : Driver(projects.laboratory(), projects.series()),
          seconds(evaluate(*this, &Menus::mnuMBERECHNEN, seriesPages,
                           projects.sizes.members * projects.sizes.member)) {}

    const double seconds; ///< That the evaluation took.
};

double slowestRepaint(Driver& driver) {
    double slowest = 0;
    for (ResultPage* page : driver.window().loaded<ResultPage>()) {
        const std::function<void()> turn = [&] { driver.window().showChild(*page); };
        const std::function<void()> expose = [&] { sheetOf(*page).update(); };
        for (const auto& work : {turn, expose}) {
            slowest = std::max(slowest, driver.measure(work));
            require(driver.painted(sheetOf(*page)), page->objectName() + " to be painted");
        }
    }
    return slowest;
}

} // namespace

double recalculateLongTest(Projects& projects) {
    return TestPages(projects, projects.sizes.longTest).seconds;
}

double recalculateLongTestAgain(Projects& projects) {
    TestPages pages(projects, projects.sizes.longTest);
    pages.project().cnnX.execute("UPDATE E2 SET DP = DP + 1"); // So that the stresses change.
    return pages.recalculate();
}

double recalculateShortTest(Projects& projects) {
    return TestPages(projects, projects.sizes.shortTest).seconds;
}

double recalculateAmongOthers(Projects& projects) {
    return TestPages(projects, projects.crowded(), projects.sizes.longTest).seconds;
}

double evaluateSeries(Projects& projects) {
    return SeriesPages(projects).seconds;
}

double repaintTestPage(Projects& projects) {
    TestPages pages(projects, projects.sizes.longTest);
    return slowestRepaint(pages);
}

double repaintSeriesPage(Projects& projects) {
    SeriesPages pages(projects);
    return slowestRepaint(pages);
}

double moveCrosshair(Projects& projects) {
    constexpr QPointF onShearCurve(55, 65), inWorkWindow(120, 80); // mm
    TestPages pages(projects, projects.sizes.longTest);
    ResultPage& first = *pages.window().loaded<ResultPage>().front();
    pages.window().showChild(first);
    pages.measure([&] { emit sheetOf(first).doubleClicked(onShearCurve); });

    const ChildWindow& window = pages.window().activeChild();
    const auto* place = window.findChild<QLineEdit*>("txtX");
    require(place, "the window of the characteristic points");
    const QString before = place->text();
    PictureBox& picture = sheetOf(window);
    const double seconds = pages.measure(
        [&] { QTest::mouseClick(&picture, Qt::LeftButton, {}, picture.toPixels(inWorkWindow).toPoint()); });
    require(place->text() != before && pages.painted(picture), "the crosshair in another place");
    return seconds;
}

} // namespace ostralim::bench
