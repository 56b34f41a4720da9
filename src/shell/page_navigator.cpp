#include "shell/page_navigator.h"

#include "pages/result_page.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace ostralim {

int numberOfPageInFront(const WindowHost& host) {
    const std::vector<ResultPage*> pages = host.loaded<ResultPage>();
    const auto shown = std::ranges::find_if(pages, [](const ResultPage* page) { return !page->isHidden(); });
    return shown == pages.end() ? 0 : static_cast<int>(shown - pages.begin()) + 1;
}

frmANZEIGEN::frmANZEIGEN(Language language, WindowHost& host, QWidget* parent)
    : Dialog(Wording{"Anzeigen", "Show"}.in(language), language, parent), txtSEITE(new QLineEdit),
      host_(host), pageCount_(static_cast<int>(host.loaded<ResultPage>().size())) {
    setAttribute(Qt::WA_DeleteOnClose);
    txtSEITE->setMaxLength(1);
    txtSEITE->setAlignment(Qt::AlignRight);
    txtSEITE->setFixedWidth(3 * fontMetrics().horizontalAdvance('M'));
    if (const int inFront = numberOfPageInFront(host))
        txtSEITE->setText(QString::number(inFront));
    connect(txtSEITE, &QLineEdit::editingFinished, this, &frmANZEIGEN::settleNumber);

    auto* count = new QLabel(QString("<b>%1</b>").arg(pageCount_));
    count->setContentsMargins(0, 0, 4, 0);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(Wording{"Vorhandene Seiten:", "Available Pages:"}.in(language)), 0, 0);
    grid->addWidget(count, 0, 1, Qt::AlignRight);
    grid->addWidget(new QLabel(Wording{"Anzeigen: ", "Show Page Nr.: "}.in(language)), 1, 0);
    grid->addWidget(txtSEITE, 1, 1, Qt::AlignRight);
    body->addLayout(grid);

    adjustSize();
    placeInCorner();
}

void frmANZEIGEN::placeInCorner() {
    move(screen()->geometry().bottomRight() - QPoint(width() * 3 / 2, height() * 2));
}

bool frmANZEIGEN::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        placeInCorner(); // Wherever it was moved to, it comes back.
        txtSEITE->setFocus();
        txtSEITE->selectAll();
    }
    return Dialog::event(event);
}

int frmANZEIGEN::settleNumber() {
    const int number = std::max(1, std::min(txtSEITE->text().toInt(), pageCount_));
    txtSEITE->setText(QString::number(number));
    return number;
}

void frmANZEIGEN::accept() {
    const std::vector<ResultPage*> pages = host_.loaded<ResultPage>();
    if (const int number = settleNumber(); number <= std::ssize(pages))
        host_.showChild(*pages[number - 1]);
    Dialog::accept();
}

} // namespace ostralim
