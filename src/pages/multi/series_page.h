#pragma once

#include "evaluation/series.h"
#include "pages/result_page.h"

namespace ostralim {

/// A result page of the test series: it reads the series, names it in its header, and draws the
/// pictures that the page describes with the settings of the series' own dataset.
class SeriesPage : public ResultPage {
public:
    bool load() final;

protected:
    /// `number` is the page's place among the pages of a series, from 1.
    SeriesPage(const QString& name, int number, const Project& project, WindowHost& host);

    /// Reads and computes what the pictures need beyond the series. False, after a box, ends the loading.
    virtual bool prepare() { return true; }
    /// In the order of drawing.
    virtual std::vector<Picture> pictures() = 0;

    /// As it was when the page was loaded.
    const Series& series() const { return series_; }

private:
    std::optional<PageHeading> heading() const final;

    Series series_;
};

} // namespace ostralim
