#include "shell/evaluation_commands.h"

#include "evaluation/calculation.h"
#include "evaluation/shear_lines.h"
#include "input/series_presets_dialog.h"
#include "pages/result_page.h"
#include "shell/selection_dialog.h"
#include "widgets/long_work.h"

namespace ostralim {
namespace {

/// The progress bar of an evaluation, shown for as long as it lives.
class EvaluationProgress {
public:
    explicit EvaluationProgress(frmMAIN& window)
        : progress_(window.project().progress), shown_(progress_), wait_(window.waits.fullProgressBar) {}

    /// Lets the bar stand full for a moment.
    void finish() {
        progress_.setValue(100);
        pause(wait_);
    }

private:
    Progress& progress_;
    ShownProgress shown_;
    std::chrono::milliseconds wait_;
};

} // namespace

EvaluationCommands::EvaluationCommands(frmMAIN& window, PageCommands& pages)
    : window_(window), project_(window.project()), pages_(pages) {
    window.bind(window.menus.mnuAUSWERTEN, [this](Guard&) { updateMenu(); });
    window.bind(window.menus.mnuNEUBERECHNEN, [this](Guard& guard) { recalculate(guard); });
    window.bind(window.menus.mnuBERECHNEN, [this](Guard& guard) { showResults(guard); });
    window.bind(window.menus.mnuMBERECHNEN, [this](Guard& guard) { evaluateSeries(guard); });
}

void EvaluationCommands::updateMenu() {
    const std::vector<Dataset> active = activeDatasets(project_.cnnX);
    const bool single = active.size() == 1, series = active.size() > 1;
    window_.menus.mnuBERECHNEN->setEnabled(single && isEvaluated(project_.cnnX, active.front().ID));
    window_.menus.mnuNEUBERECHNEN->setEnabled(single);
    window_.menus.mnuMBERECHNEN->setEnabled(series);
    if (single)
        provideResultRow(project_.cnnX, active.front().ID);
    if (series && seriesIdIsFree(project_.cnnX)) // Otherwise the command says why it does not start.
        provideSeries(project_.cnnX);
}

int EvaluationCommands::activeId() const {
    return activeDatasets(project_.cnnX).at(0).ID;
}

void EvaluationCommands::recalculate(Guard& guard) {
    pages_.closePages();
    EvaluationProgress progress(window_);
    {
        const LongWork work;
        const int id = activeId();
        resetResults(project_.cnnX, id);
        if (!clsBERECHNEN(project_, id).BERECHNUNG())
            return;
        if (provide(PageChain::SingleTest, guard))
            guard.step([&] { markEvaluated(project_.cnnX, id); });
        present(PageChain::SingleTest);
    }
    progress.finish();
}

void EvaluationCommands::showResults(Guard& guard) {
    EvaluationProgress progress(window_);
    {
        const LongWork work;
        provide(PageChain::SingleTest, guard);
        present(PageChain::SingleTest);
    }
    progress.finish();
}

void EvaluationCommands::evaluateSeries(Guard& guard) {
    if (!checkMembers() || !askForSeriesPresets())
        return;

    EvaluationProgress progress(window_);
    const LongWork work;
    if (provide(PageChain::Series, guard)) {
        guard.step([&] { markEvaluated(project_.cnnX, seriesId); });
    } else if (window_.loaded<ResultPage>().size() == 1) {
        pages_.closePages(); // It is the first page that failed, so there is nothing to show.
        return;
    }
    progress.finish();
    present(PageChain::Series);
    window_.menus.mnuEXTRAS->setEnabled(false);
}

/// A test without results would enter the fit as the point (0, 0).
bool EvaluationCommands::checkMembers() {
    return std::ranges::all_of(activeDatasets(project_.cnnX), [&](const Dataset& member) {
        return checkEvaluated(project_, member, window_.menus.mnuMBERECHNEN->text());
    });
}

bool EvaluationCommands::askForSeriesPresets() {
    Database& database = project_.cnnX;
    provideSeries(database);
    if (isNull(database.scalar("SELECT IDM FROM M1 WHERE IDM = 1"))) {
        const std::optional<QString> comment =
            project_.prompts.input(project_.text("Mehrfachauswertung", "Mulitple Calculation"),
                                   project_.text("Kommentar: ", "Comment: "), {});
        database.execute("INSERT INTO M1 (IDM, KOM) VALUES (1, ?)", {comment.value_or("")});
    }
    const std::optional<Series> series = readSeries(project_);
    if (!series)
        return false;
    if (awaitsFit(project_, *series))
        frmMVORGABEN(project_, &window_).ask();
    return true;
}

bool EvaluationCommands::provide(PageChain chain, Guard& guard) {
    if (!window_.loaded<ResultPage>().empty() && loadedAt_ == changeCount())
        return true;
    pages_.closePages();
    whole_ = false;
    guard.step([&] { whole_ = loadPages(chain, project_, window_); });
    return whole_;
}

void EvaluationCommands::present(PageChain chain) {
    window_.workspace().markChanged();
    pages_.showPages(chain);
    loadedAt_ = whole_ ? changeCount() : Value();
}

Value EvaluationCommands::changeCount() const {
    return project_.cnnX.scalar("SELECT total_changes()");
}

} // namespace ostralim
