#include "shell/help_window.h"

#include "platform/files.h"

#include <QListWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>

namespace ostralim {
namespace {

constexpr auto windowName = "cdlHILFE";

/// Qt sets Markdown tightly; this gives headings, examples and tables room.
void typeset(QTextDocument& document, const QPalette& palette) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() > 0) {
            format.setTopMargin(18);
            format.setBottomMargin(8);
        } else if (format.hasProperty(QTextFormat::BlockCodeLanguage)) {
            format.setBackground(palette.window());
        } else {
            format.setLineHeight(112, QTextBlockFormat::ProportionalHeight);
        }
        QTextCursor(block).setBlockFormat(format);
    }
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setBorderCollapse(true);
            format.setBorderBrush(palette.mid());
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setTopMargin(8);
            format.setCellPadding(5);
            table->setFormat(format);
        }
}

} // namespace

void HelpWindow::open(const QString& helpFile, HelpTopic topic, Language language, QWidget& owner) {
    auto* window =
        static_cast<HelpWindow*>(owner.findChild<QDialog*>(windowName, Qt::FindDirectChildrenOnly));
    if (!window)
        window =
            new HelpWindow(manualTopics(QString::fromUtf8(readFile(helpFile)), language), language, owner);
    window->turnTo(topic);
    window->show();
    window->raise();
    window->activateWindow();
}

HelpWindow::HelpWindow(std::vector<Topic> topics, Language language, QWidget& owner)
    : Dialog("?/Hilfe", language, &owner), topics_(std::move(topics)), contents_(new QListWidget),
      text_(new QTextBrowser) {
    setObjectName(windowName);
    for (const Topic& topic : topics_)
        contents_->addItem(topic.title);
    contents_->setSpacing(3);
    contents_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->document()->setDocumentMargin(16);
    connect(contents_, &QListWidget::currentRowChanged, this, [this](int row) {
        text_->setMarkdown(row < 0 ? QString() : topics_[row].markdown);
        typeset(*text_->document(), palette());
    });

    auto* columns = new QHBoxLayout;
    columns->addWidget(contents_);
    columns->addWidget(text_, 1);
    body->addLayout(columns);
    // Only now has the list the font in which its titles are measured.
    contents_->setFixedWidth(contents_->sizeHintForColumn(0) + 30);
    offerOnlyClose(Wording{"Schließen", "Close"}.in(language));
    allowResizing();
    resize(900, 640);
}

void HelpWindow::turnTo(HelpTopic topic) {
    const auto found = std::ranges::find(topics_, topic, &Topic::number);
    contents_->setCurrentRow(found == topics_.end() ? 0 : static_cast<int>(found - topics_.begin()));
}

} // namespace ostralim
