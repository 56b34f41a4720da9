#include "shell/page_commands.h"

#include "platform/files.h"
#include "platform/product.h"
#include "shell/page_navigator.h"
#include "shell/page_output.h"
#include "widgets/long_work.h"

#include <QClipboard>
#include <QPrinter>
#include <QTemporaryDir>

namespace ostralim {
namespace {

/// A label as part of a file name. Labels may hold anything, file names may not.
QString asFileName(QString label) {
    return label.replace('/', '_').replace('\\', '_');
}

} // namespace

PageCommands::PageCommands(frmMAIN& window, Desktop& desktop) : window_(window), desktop_(desktop) {
    window.bind(Panel::ShowPage, [this](Guard&) { openNavigator(); });
    window.bind(Panel::Print, [this](Guard&) { print(); });
    window.bind(Panel::ScreenCopy, [this](Guard&) { saveScreenCopy(); });
    window.bind(Panel::WordProcessor, [this](Guard&) { sendToWordProcessor(); });
    window.bind(Panel::Cad, [](Guard&) {});
    window.bind(Panel::ClosePages, [this](Guard&) { closePages(); });
}

void PageCommands::setPanelsVisible(bool visible) {
    for (const Panel panel : {Panel::ShowPage, Panel::Print, Panel::ScreenCopy, Panel::WordProcessor,
                              Panel::Cad, Panel::ClosePages})
        window_.setPanelVisible(panel, visible);
}

void PageCommands::showPages(PageChain chain) {
    const std::vector<ResultPage*> pages = window_.loaded<ResultPage>();
    if (pages.empty())
        return;
    const bool panelsAfterPage = chain == PageChain::SingleTest;
    if (!panelsAfterPage)
        setPanelsVisible(true);
    window_.showChild(*pages.front());
    if (panelsAfterPage)
        setPanelsVisible(true);
    window_.menus.mnuDATEI->setEnabled(false);
}

void PageCommands::closePages() {
    if (navigator_)
        navigator_->close();
    navigator_.clear();
    window_.unloadChildren();
    setPanelsVisible(false);
    window_.menus.mnuDATEI->setEnabled(true);
    window_.menus.mnuEXTRAS->setEnabled(true);
}

void PageCommands::openNavigator() {
    if (!navigator_ || navigator_->isHidden())
        navigator_ = new frmANZEIGEN(window_.project().SPRACHE, window_, &window_);
    navigator_->show();
    navigator_->activateWindow();
}

/// A test's label, or the first and the last of a series.
QString PageCommands::documentName() const {
    const std::vector<Dataset> active = activeDatasets(window_.project().cnnX);
    return asFileName(active.at(0).KEN + (active.size() > 1 ? " - " + active.back().KEN : ""));
}

void PageCommands::print() {
    const std::vector<ResultPage*> pages = window_.loaded<ResultPage>();
    const int inFront = numberOfPageInFront(window_);
    QPrinter printer(QPrinter::HighResolution);
    chooseSheet(printer);
    printer.setDocName(documentName());
    printer.setCollateCopies(true);
    if (inFront > 0)
        printer.setFromTo(inFront, inFront);
    if (!desktop_.choosePrinter(printer, static_cast<int>(pages.size()), &window_))
        return;

    const LongWork work;
    std::vector<Drawing> sheets;
    for (int number = 1; number <= std::ssize(pages); ++number)
        if (printer.printRange() != QPrinter::PageRange || printer.pageRanges().contains(number))
            if (std::optional<Drawing> sheet = pages[number - 1]->DRUCKEN())
                sheets.push_back(std::move(*sheet));
    printSheets(printer, sheets);
}

void PageCommands::saveScreenCopy() {
    const Project& project = window_.project();
    const QString folder = project.folder() + "/JPG/";
    const QString proposal = asFileName(window_.stbMAIN.datasetText()) + "-1";
    makeFolder(folder);
    const QString prompt =
        "Bitte bestätigen oder ändern Sie den Dateinamen. Vorgabe: " + folder + proposal + ".bmp";
    const QString name = project.prompts.input("KOPIE", prompt, proposal).value_or("");
    if (name.isEmpty())
        return;
    if (!isPlainFileName(name + ".bmp"))
        throw Error(ErrorNumber::InvalidArgument, project.text("Ein Dateiname darf keinen Pfad enthalten: ",
                                                               "A file name must not contain a path: ") +
                                                      name);

    const LongWork work;
    const QImage image = window_.grab().toImage();
    QGuiApplication::clipboard()->setImage(image);
    replaceFile(folder + name + ".bmp", bitmapOf(image));
}

void PageCommands::sendToWordProcessor() {
    const auto* page = dynamic_cast<const ResultPage*>(&window_.activeChild());
    if (!page)
        return;
    const LongWork work;
    // A folder of its own that stays: the word processor goes on using the file.
    QTemporaryDir folder(QDir::temp().filePath(product::shortName));
    if (!folder.isValid())
        throw Error::about(ErrorNumber::AccessDenied, QDir::tempPath());
    const QString path = folder.filePath(documentName() + ".odt");
    replaceFile(path, documentOf(page->visiblePictures()));
    folder.setAutoRemove(false);
    desktop_.openDocument(path);
}

} // namespace ostralim
