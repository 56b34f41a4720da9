#include "pages/work_window.h"

#include "platform/guard.h"
#include "widgets/picture_box.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace ostralim {
namespace {

constexpr QSizeF pictureSize(260, 165);
constexpr int tickIntervals = 10;

Axis axisOf(const WorkWindowStyle& style, Limits limits, const QString& caption) {
    return {.ELMIN = {limits.MIN, limits.MAX},
            .ELDIFF = {limits.MAX - limits.MIN},
            .ELIT = {tickIntervals},
            .ELGIT = {style.gridIntervals},
            .ELZL = {style.numberedIntervals},
            .ETEXT = caption,
            .ESKZ = style.format};
}

} // namespace

WorkWindow::WorkWindow(const WorkWindowStyle& style, const Project& project, WindowHost& host, int dataset,
                       int picture)
    : ChildWindow(style.name, host), project(project), dataset(dataset), picture(picture),
      picBILD(new PictureBox(pictureSize)), controls(new QVBoxLayout),
      cmdUEBERNEHMEN(new QPushButton("Übernehmen")), cmdZURUECKSETZEN(new QPushButton("Zurücksetzen")),
      style_(style) {
    picBILD->fill(*this);
    createPanel();

    cmdUEBERNEHMEN->setObjectName("cmdUEBERNEHMEN");
    cmdUEBERNEHMEN->setToolTip("Ableitung: Zeichnung am Bildschirm; "
                               "Punkte und Geraden: Zeichnung am Bildschirm und speichern in Datenbank");
    cmdZURUECKSETZEN->setObjectName("cmdZURUECKSETZEN");
    cmdZURUECKSETZEN->setToolTip("Alle Eingaben über das Kontextmenü werden gelöscht");
    for (const auto& [button, command] : {std::pair{cmdUEBERNEHMEN, &WorkWindow::cmdUEBERNEHMEN_Click},
                                          {cmdZURUECKSETZEN, &WorkWindow::cmdZURUECKSETZEN_Click}})
        connect(button, &QPushButton::clicked, this, [this, title = button->text(), run = command] {
            Guard(this->project.prompts, title, Guard::VbFehler).step([&] { (this->*run)(); });
        });

    for (const Panel panel : {Panel::Print, Panel::ScreenCopy, Panel::WordProcessor})
        host.setPanelVisible(panel, false);
}

void WorkWindow::createPanel() {
    auto* title = new QLabel(QString("<b>%1</b>").arg(style_.panelTitle));
    title->setTextInteractionFlags(Qt::NoTextInteraction);
    title->setCursor(Qt::SizeAllCursor);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdUEBERNEHMEN);
    buttons->addWidget(cmdZURUECKSETZEN);

    auto* panel = new QFrame;
    panel->setObjectName("fraKONTEXT");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    panel->setAttribute(Qt::WA_NoMousePropagation);
    panel->installEventFilter(this);
    auto* column = new QVBoxLayout(panel);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setSpacing(8);
    column->addWidget(title);
    column->addLayout(controls);
    column->addLayout(buttons);
    fraKONTEXT_ = panel;
    picBILD->pin(*panel, {style_.panelPlace, QSizeF()});
}

/// Drags the panel.
bool WorkWindow::eventFilter(QObject*, QEvent* event) {
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    if (!mouse)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        grabbedAt_ = mouse->position();
    } else if (!mouse->buttons()) {
        grabbedAt_.reset();
    } else if (grabbedAt_) {
        const QPointF corner = fraKONTEXT_->pos() + mouse->position() - *grabbedAt_;
        picBILD->pin(*fraKONTEXT_, {picBILD->toMillimetres(corner), QSizeF()});
    }
    return true;
}

std::optional<DiagramSettings> WorkWindow::pageSettings() const {
    return loadDiagramSettings(project, dataset, picture);
}

bool WorkWindow::storeFrame(Limits x, Limits y) const {
    const DiagramSettings settings{
        .RL = 10, .RR = 5, .RO = 8, .RU = 12, .XMIN = x.MIN, .XMAX = x.MAX, .YMIN = y.MIN, .YMAX = y.MAX};
    return storeDiagramSettings(project, dataset, 10 * picture, settings);
}

bool WorkWindow::drawFrame(Limits x, Limits y, const QString& yCaption) {
    const int ownPicture = 10 * picture;
    if (!storeFrame(x, y))
        return false;
    drawing_.clear();
    diagram_.emplace(project, drawing_, pictureSize);
    if (!diagram_->SKALEN({dataset, ownPicture, axisOf(style_, x, "x"), axisOf(style_, y, yCaption)}))
        diagram_.reset();
    picBILD->setDrawing(drawing_);
    return diagram_.has_value();
}

void WorkWindow::draw(const std::function<void(clsGRAFIK&)>& content) {
    if (!diagram_)
        return;
    content(*diagram_);
    picBILD->setDrawing(drawing_);
}

std::optional<DiagramFrame> WorkWindow::frame() const {
    return diagram_ ? diagram_->frame() : std::nullopt;
}

void WorkWindow::drawCross(Drawing& marks, QPointF centre, const QColor& colour) {
    const Pen pen{.width = 0.35, .colour = colour};
    for (const QPointF arm : {QPointF(2, 2), QPointF(2, -2)})
        marks.line(centre - arm, centre + arm, pen);
}

} // namespace ostralim
