#include "pages/result_page.h"

#include "platform/guard.h"
#include "platform/product.h"
#include "plot/page_frame.h"
#include "widgets/long_work.h"
#include "widgets/picture_box.h"

#include <QScrollBar>

#include <algorithm>

namespace ostralim {
namespace {

/// The screen does without the wide margins of the paper, so that the pictures get larger.
constexpr QSizeF screenSheet(270, 178);
constexpr double screenMargin = 7.5;

/// Every combination of Shift, Ctrl and Alt.
std::vector<Qt::KeyboardModifiers> allModifiers() {
    std::vector<Qt::KeyboardModifiers> combinations{Qt::NoModifier};
    for (const auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
        for (const auto others : std::vector(combinations))
            combinations.push_back(others | modifier);
    return combinations;
}

} // namespace

ResultPage::ResultPage(const QString& name, PageNumber number, const Project& project, WindowHost& host)
    : ChildWindow(name, host), project_(project), number_(number), sheet_(new PictureBox(screenSheet)) {
    sheet_->fill(*this);
    bindKeys();
    connectMouse();
}

// Drawing.

void ResultPage::drawPage(int dataset, bool BONEU, std::vector<Picture> pictures) {
    dataset_ = dataset;
    slots_.clear();
    for (Picture& picture : pictures)
        slots_.push_back({std::move(picture)});

    Transaction settings(project_.cnnX);
    drawAll(BONEU, [&](const Picture& drawn) {
        project_.cnnX.requireTransactionAlive(); // Or every further picture would report the full disk.
        project_.progress.setValue(drawn.progress);
    });
    settings.commit();
}

void ResultPage::KONTEXT(const PageLook& look) {
    const LongWork work;
    look_ = look;
    drawAll(false, [this](const Picture&) { project_.progress.keepAlive(); });
}

void ResultPage::BILD(const std::vector<int>& numbers) {
    const LongWork work;
    for (const int number : numbers)
        for (Slot& slot : slots_)
            if (slot.picture.number == number)
                drawOnScreen(slot);
    showSheet();
}

std::optional<Drawing> ResultPage::DRUCKEN() {
    const LongWork work;
    Drawing sheet;
    Guard guard(project_.prompts, QString("Drucken von Seite %1").arg(number_.number), Guard::VbFehler);
    // Cancel at the box of the header or of a picture leaves only that one unfinished; the rest is printed.
    SEITENKOPFFUSS(sheet, true);
    for (Slot& slot : slots_) {
        if (slot.picture.hidden)
            continue;
        Drawing picture;
        record(slot, picture, false, true);
        guard.step([&] { sheet.place(picture, slot.picture.place.topLeft() + slot.picture.printShift); });
        if (guard.cancelled())
            return std::nullopt;
        project_.progress.keepAlive();
    }
    return sheet;
}

void ResultPage::SEITENKOPFFUSS(Drawing& sheet, bool onPaper) const {
    Guard(project_.prompts, "Kopffusszeile", Guard::VbFehler).step([&] {
        const auto subject = heading();
        if (!subject)
            return;
        const QDateTime now = QDateTime::currentDateTime();
        clsKOPFFUSS frame{.UEBERSCHRIFT = product::name,
                          .KENNZEICHNUNG = subject->labels,
                          .KOMMENTAR = subject->comment,
                          .PROJEKT = project_.PROJEKT,
                          .SEITE = number_.number,
                          .SEITENANZAHL = number_.count,
                          .EBOKFS = look_.HBOKFS,
                          .BEARBEITER = project_.BEARBEITER,
                          .DATUM = now.date(),
                          .UHRZEIT = now.time(),
                          .PROGRAMMIERER = product::developers,
                          .COPYRIGHT = product::copyright};
        if (!onPaper) {
            frame.RANDABSTAND.setTop(screenMargin);
            frame.RANDABSTAND.setBottom(screenMargin);
        }
        frame.KOPFFUSSZEILE(sheet, onPaper ? sheetSize : screenSheet);
    });
}

/// Runs a picture's routine.
void ResultPage::record(Slot& slot, Drawing& drawing, bool BONEU, bool onPaper) const {
    const Picture& picture = slot.picture;
    Guard guard(project_.prompts, QString("Bild %1").arg(picture.number), Guard::VbFehler);
    // The settings that it writes reach the file in one go, also when it fails half way.
    guard.step([&] {
        Transaction settings(project_.cnnX);
        guard.step([&] {
            picture.draw(
                {project_, dataset_, BONEU, onPaper, drawing, picture.place.size(), slot.scrollState});
        });
        settings.commit();
    });
}

void ResultPage::drawOnScreen(Slot& slot, bool BONEU) {
    slot.drawing.clear();
    record(slot, slot.drawing, BONEU, false);
    updateScrollBar(slot);
}

void ResultPage::drawAll(bool BONEU, const std::function<void(const Picture&)>& afterEach) {
    frame_.clear();
    if (look_.HBOKF)
        SEITENKOPFFUSS(frame_, false);
    for (Slot& slot : slots_) {
        if (!slot.picture.hidden)
            drawOnScreen(slot, BONEU);
        afterEach(slot.picture);
    }
    showSheet();
}

void ResultPage::updateScrollBar(Slot& slot) {
    const ScrollBarState& state = slot.scrollState;
    if (!slot.scrollBar && state.visible) {
        slot.scrollBar = new QScrollBar(Qt::Vertical);
        slot.scrollBar->setObjectName(QString("vscBILD%1").arg(slot.picture.number));
        slot.scrollBar->setRange(0, ScrollBarState::maximum);
        connect(slot.scrollBar, &QScrollBar::valueChanged, this, [this, &slot](int value) {
            slot.scrollState.value = value;
            drawOnScreen(slot);
            showScrollingPictures();
        });
    }
    if (!slot.scrollBar)
        return;
    slot.scrollBar->setPageStep(state.largeChange);
    slot.scrollBar->setSingleStep(state.smallChange);
    sheet_->pin(*slot.scrollBar, state.place.translated(slot.picture.place.topLeft()));
    slot.scrollBar->setVisible(state.visible);
}

void ResultPage::showSheet() {
    Drawing sheet;
    // All backgrounds come first, since a number may reach a little beyond its picture.
    for (const Slot& slot : slots_)
        if (!slot.picture.hidden)
            sheet.rectangle(slot.picture.place, {.colour = look_.FARBEPIC}, Drawing::Filled);
    sheet.place(frame_, {});
    for (const Slot& slot : slots_)
        if (!slot.picture.hidden && !slot.scrollBar)
            sheet.place(slot.drawing, slot.picture.place.topLeft());
    sheet_->setDrawing(std::move(sheet), look_.FARBEMDI);
    showScrollingPictures();
}

/// They lie above the sheet, so that scrolling does not have to render the curves again.
void ResultPage::showScrollingPictures() {
    Drawing overlay;
    for (const Slot& slot : slots_)
        if (slot.scrollBar)
            overlay.place(slot.drawing, slot.picture.place.topLeft());
    sheet_->setOverlay(std::move(overlay));
}

std::vector<ExportedPicture> ResultPage::visiblePictures() const {
    std::vector<ExportedPicture> pictures;
    for (const Slot& slot : slots_)
        if (!slot.picture.hidden)
            pictures.push_back({QString("picBILD%1").arg(slot.picture.number), slot.drawing,
                                slot.picture.place.size(), look_.FARBEPIC});
    std::ranges::sort(pictures, std::less<QString>(), &ExportedPicture::name);
    return pictures;
}

// Keys and mouse.

void ResultPage::activated() {
    host().setPanelVisible(Panel::Cad, false);
}

void ResultPage::bindKeys() {
    constexpr std::pair<Qt::Key, Panel> commands[]{{Qt::Key_S, Panel::ShowPage},
                                                   {Qt::Key_P, Panel::Print},
                                                   {Qt::Key_C, Panel::ScreenCopy},
                                                   {Qt::Key_W, Panel::WordProcessor},
                                                   {Qt::Key_A, Panel::Cad}};
    // A further modifier does not get in the way.
    for (const Qt::KeyboardModifiers held : allModifiers()) {
        bindKey(held | Qt::Key_PageUp, [this] { turnPage(+1); });
        bindKey(held | Qt::Key_PageDown, [this] { turnPage(-1); });
        bindKey(held | Qt::Key_Escape, Panel::ClosePages);
        if (held.testFlag(Qt::AltModifier) && held != Qt::AltModifier)
            bindKey(held | Qt::Key_Q, [this] { host().mnuBEENDEN_Click(); });
        if (held.testFlag(Qt::ControlModifier))
            for (const auto& [key, panel] : commands)
                bindKey(held | key, panel);
    }
}

void ResultPage::connectMouse() {
    connect(sheet_, &PictureBox::pressed, this, [this](QPointF position, Qt::MouseButton button) {
        const Picture* picture = pictureAt(position);
        if (button == Qt::RightButton && picture && picture->dialog)
            openDiagramDialog(picture->dialog());
    });
    connect(sheet_, &PictureBox::doubleClicked, this, [this](QPointF position) {
        if (const Picture* picture = pictureAt(position); picture && picture->doubleClicked)
            picture->doubleClicked();
    });
    connect(sheet_, &PictureBox::clicked, this, [this](QPointF position) {
        if (!pictureAt(position))
            openPageDialog();
    });
}

const Picture* ResultPage::pictureAt(QPointF position) const {
    for (const Slot& slot : slots_)
        if (!slot.picture.hidden && slot.picture.place.contains(position))
            return &slot.picture;
    return nullptr;
}

void ResultPage::turnPage(int step) {
    const auto pages = host().loaded<ResultPage>();
    const auto wanted = std::ranges::find(pages, this) - pages.begin() + step;
    if (wanted >= 0 && wanted < std::ssize(pages))
        host().showChild(*pages[wanted]);
}

/// One dialog serves all pages, and acts on the one in front.
void ResultPage::openPageDialog() {
    frmKONTEXT* dialog = nullptr;
    for (const ResultPage* page : host().loaded<ResultPage>())
        if (auto* open = dynamic_cast<frmKONTEXT*>(page->findChild<QDialog*>("frmKONTEXT")))
            dialog = open;
    if (!dialog) {
        dialog = new frmKONTEXT(project_.SPRACHE, this);
        connect(dialog, &QDialog::accepted, this, [this, dialog] {
            for (ResultPage* page : host().loaded<ResultPage>())
                if (!page->isHidden())
                    page->KONTEXT(dialog->look());
        });
    }
    dialog->preset(look_);
    dialog->show();
    dialog->activateWindow();
}

void ResultPage::openDiagramDialog(const DiagramDialogStyle& style) {
    // The dialog reports nothing of its own; a setting that it cannot show ends the right click here.
    Guard(project_.prompts, DiagramDialog::title, Guard::VbFehler).step([&] {
        if (DiagramDialog(project_, dataset_, style, this).ask())
            BILD(style.redrawn);
    });
}

} // namespace ostralim
