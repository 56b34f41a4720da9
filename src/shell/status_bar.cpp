#include "shell/status_bar.h"

#include "platform/product.h"
#include "widgets/plain_text.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace ostralim {
namespace {

struct PanelTexts {
    Panel panel;
    Wording caption, tip;
};

constexpr PanelTexts commandPanels[]{
    {Panel::SaveInput, {"OK"}, {"Eingabedaten speichern", "Save input-data"}},
    {Panel::DiscardInput, {"Abbrechen", "Cancel"}, {"Eingabedaten verwerfen", "Discard input-data"}},
    {Panel::ShowPage, {"Anzeigen", "Show"}, {"Ausgabeseite anzeigen", "Show another page"}},
    {Panel::Print, {"Drucken", "Print"}, {"Ausgabeseite drucken", "Print loaded pages"}},
    {Panel::ScreenCopy, {"Kopie", "Copy"}, {"Bildschirmkopie speichern", "Save Screenshot"}},
    {Panel::WordProcessor,
     {"Word"},
     {"Ausgabeseite in ein Word-Dokument übertragen", "Send current page to word"}},
    {Panel::Cad,
     {"AutoCAD"},
     {"Ausgabeseite in eine AutoCAD-Zeichnung übertragen", "Send current page to AutoCAD"}},
    {Panel::ClosePages, {"Schließen", "Close"}, {"Zurück zum Startbildschirm", "Back to the front window"}},
};

/// A text from outside the program that gives up its end to an ellipsis when the bar is too narrow
/// for all of it, so that a long one cannot widen the main window. It keeps the first characters that
/// a dataset label may have.
class ShorteningLabel : public QLabel {
public:
    explicit ShorteningLabel(const QString& text) : QLabel(text) { setTextFormat(Qt::PlainText); }

    QSize minimumSizeHint() const override {
        constexpr int kept = 12;
        const QSize whole = QLabel::minimumSizeHint();
        if (text().size() <= kept)
            return whole;
        const int cut = fontMetrics().horizontalAdvance(text()) -
                        fontMetrics().horizontalAdvance(text().left(kept) + QChar(0x2026));
        return {whole.width() - std::max(cut, 0), whole.height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect room = contentsRect();
        style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(),
                              fontMetrics().elidedText(text(), Qt::ElideRight, room.width()),
                              foregroundRole());
    }
};

} // namespace

QString shortenedPath(QString path) {
    constexpr int longest = 20;
    if (path.size() <= longest)
        return path;
    for (qsizetype cut = 1; path.size() > longest; cut = path.indexOf('/', 2))
        path = cut < 0 ? path.right(longest) : path.sliced(cut);
    return " ... " + path;
}

StatusBar::StatusBar(const Project& project) {
    setSizeGripEnabled(false);
    setContentsMargins(6, 2, 6, 2);
    setStyleSheet("QStatusBar { border-top: 1px solid #d3d8dd } QStatusBar::item { border: none }");

    addText(shortenedPath(project.PROJEKTSPFAD) + '/', project.PROJEKTSPFAD);
    addText(project.PROJEKT, project.BEARBEITER, Shortening::Allowed);
    addText("/");
    addText(product::shortName, product::name);
    addText("/");
    datasets_ = addText("-", {}, Shortening::Allowed);
    QFont bold = font();
    bold.setBold(true);
    datasets_->setFont(bold);
    addPermanentWidget(new QWidget, 1);

    for (const auto& [panel, caption, tip] : commandPanels) {
        auto* button = new QPushButton(project.text(caption));
        button->setToolTip(project.text(tip));
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumWidth(87);
        addPermanentWidget(button);
        button->hide();
        panels_[panel] = button;
    }
    // As high as with buttons, so that the windows above keep their size.
    datasets_->setMinimumHeight(panel(Panel::SaveInput).sizeHint().height());
}

QLabel* StatusBar::addText(const QString& text, const QString& tip, Shortening shortening) {
    QLabel* label = shortening == Shortening::Allowed ? new ShorteningLabel(text) : newPlainLabel(text);
    label->setToolTip(plainToolTip(tip));
    addPermanentWidget(label); // Other widgets vanish behind the empty status tips of the menus.
    return label;
}

void StatusBar::showDatasets(const std::vector<Dataset>& active) {
    QStringList labels;
    for (const Dataset& dataset : active)
        labels << dataset.KEN;
    datasets_->setText(labels.value(0, "-") + (active.size() > 1 ? ",..." : ""));
    datasets_->setToolTip(plainToolTip(active.size() == 1 ? active.front().KOM : labels.join(", ")));
}

QString StatusBar::datasetText() const {
    return datasets_->text();
}

} // namespace ostralim
