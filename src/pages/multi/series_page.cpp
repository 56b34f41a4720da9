#include "pages/multi/series_page.h"

#include "store/datasets.h"

namespace ostralim {
namespace {

constexpr int pageCount = 4;

} // namespace

SeriesPage::SeriesPage(const QString& name, int number, const Project& project, WindowHost& host)
    : ResultPage(name, {number, std::max(number, pageCount)}, project, host) {}

bool SeriesPage::load() {
    auto series = readSeries(project());
    if (!series)
        return false;
    series_ = std::move(*series);
    if (!prepare())
        return false;
    drawPage(seriesId, !isEvaluated(project().cnnX, seriesId), pictures());
    return true;
}

std::optional<PageHeading> SeriesPage::heading() const {
    return PageHeading{series_.labels(), series_.presets.KOM};
}

} // namespace ostralim
