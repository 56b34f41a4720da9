#include "shell/main_window.h"

#include "platform/product.h"
#include "shell/illustration.h"
#include "widgets/long_work.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QStackedWidget>

namespace ostralim {

frmMAIN::frmMAIN(Workspace& workspace, const Waits& waits)
    : menus(*menuBar(), workspace.project().SPRACHE), stbMAIN(*new StatusBar(workspace.project())),
      waits(waits), workspace_(workspace), children_(new QStackedWidget),
      startScreen_(new mdiAUTOSTART(project().SPRACHE, *this)) {
    setWindowIcon(Illustration("logo").icon());
    setStatusBar(&stbMAIN);
    setCentralWidget(children_);
    resize(1280, 800);
    frmMAIN::loadChild(startScreen_);
    frmMAIN::showChild(*startScreen_);
}

frmMAIN::~frmMAIN() {
    delete children_; // While this is still their host.
}

void frmMAIN::bind(QAction* entry, Command command) {
    menuCommands_[entry] = std::move(command);
    connect(entry, &QAction::triggered, this, [this, entry] { run(entry->text(), menuCommands_.at(entry)); });
}

void frmMAIN::bind(QMenu* menu, Command command) {
    connect(menu, &QMenu::aboutToShow, this,
            [this, menu, command = std::move(command)] { run(menu->title(), command); });
}

void frmMAIN::bind(Panel panel, Command command) {
    panelCommands_[panel] = std::move(command);
    QPushButton* button = &stbMAIN.panel(panel);
    connect(button, &QPushButton::pressed, this, [this] { pause(waits.pressedPanel); });
    connect(button, &QPushButton::clicked, this, [this, panel] { stbMAIN_PanelClick(panel); });
}

void frmMAIN::run(const QString& caption, const Command& command) {
    Guard guard(project().prompts, caption, Guard::VbError);
    guard.step([&] { command(guard); });
}

void frmMAIN::DATENSATZANZEIGEN() {
    stbMAIN.showDatasets(activeDatasets(project().cnnX));
}

void frmMAIN::stbMAIN_PanelClick(Panel panel) {
    if (const auto found = panelCommands_.find(panel); found != panelCommands_.end())
        run(stbMAIN.panel(panel).text(), found->second);
}

void frmMAIN::mnuBEENDEN_Click() {
    // Not by triggering the entry: that does nothing while the File menu is disabled.
    run(menus.mnuBEENDEN->text(), menuCommands_.at(menus.mnuBEENDEN));
}

void frmMAIN::setPanelVisible(Panel panel, bool visible) {
    stbMAIN.panel(panel).setVisible(visible);
}

void frmMAIN::loadChild(ChildWindow* window) {
    children_->addWidget(window);
}

void frmMAIN::showChild(ChildWindow& window) {
    std::erase(history_, &window);
    history_.push_back(&window);
    children_->setCurrentWidget(&window);
    (window.focusWidget() ? window.focusWidget() : &window)->setFocus();

    const QString title = window.windowTitle();
    setWindowTitle(title.isEmpty() ? product::family : QString("%1 - [%2]").arg(product::family, title));
    window.activated();
}

void frmMAIN::unloadChild(ChildWindow& window) {
    const bool inFront = &activeChild() == &window;
    std::erase(history_, &window);
    if (inFront)
        showChild(activeChild());
    children_->removeWidget(&window);
    window.deleteLater();
}

void frmMAIN::unloadChildren() {
    showChild(*startScreen_);
    for (ChildWindow* window : childWindows())
        if (window != startScreen_)
            unloadChild(*window);
}

std::vector<ChildWindow*> frmMAIN::childWindows() const {
    std::vector<ChildWindow*> windows;
    for (int i = 0; i < children_->count(); ++i)
        windows.push_back(static_cast<ChildWindow*>(children_->widget(i)));
    return windows;
}

void frmMAIN::closeEvent(QCloseEvent* event) {
    event->setAccepted(!mayClose_ || mayClose_(event->spontaneous()));
}

} // namespace ostralim
