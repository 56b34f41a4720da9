#include "pages/multi/line_window.h"

#include "platform/numbers.h"
#include "plot/geometry.h"
#include "plot/stored_objects.h"
#include "store/datasets.h"
#include "widgets/field_checks.h"
#include "widgets/picture_box.h"
#include "widgets/pointer.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace ostralim {
namespace {

constexpr auto title = "Ausgleichsgeraden";
const WorkWindowStyle windowStyle{.name = "mdiAUSGG",
                                  .panelTitle = "Kontextmenü Ausgleichsgeraden",
                                  .panelPlace = {12.5, 10},
                                  .gridIntervals = 5,
                                  .numberedIntervals = 5,
                                  .format = ""};

constexpr std::array markColours{Qt::red, Qt::blue};
constexpr int boxWidth = 80;

QLabel* caption(const QString& symbol, const QColor& colour = Qt::black) {
    return new QLabel(QString("<font color='%1'>%2 =</font>").arg(colour.name(), symbol));
}

QPointF centreOf(QPointF mark, const DiagramFrame& frame) {
    return frame.KOORDTRANS(mark.x(), mark.y());
}

} // namespace

mdiAUSGG::mdiAUSGG(const Project& project, WindowHost& host)
    : WorkWindow(windowStyle, project, host, seriesId, coulombPicture), cboGTYP_(new QComboBox) {
    cboGTYP_->setObjectName("cboGTYP");
    auto* choice = new QHBoxLayout;
    choice->addWidget(new QLabel("Geradentyp"));
    choice->addWidget(cboGTYP_, 1);
    controls->addLayout(choice);
    controls->addWidget(createMarkBoxes());
    controls->addWidget(createCoefficientBoxes());

    connect(cboGTYP_, &QComboBox::currentIndexChanged, this, &mdiAUSGG::selectLine);
    connect(picBILD, &PictureBox::pressed, this, &mdiAUSGG::grabMark);
    connect(picBILD, &PictureBox::dragged, this, &mdiAUSGG::dragMark);
    localiseDecimalKey(*this);
    bindEnter([this] { (cmdZURUECKSETZEN->hasFocus() ? cmdZURUECKSETZEN : cmdUEBERNEHMEN)->click(); });
}

QWidget* mdiAUSGG::createMarkBoxes() {
    auto* group = new QGroupBox("Punktmarken");
    auto* grid = new QGridLayout(group);
    for (int i = 0; i < std::ssize(line_.marks); ++i) {
        QPointF& mark = line_.marks[i];
        for (int row = 0; const auto& [axis, value] : {std::pair{"X", &mark.rx()}, {"Y", &mark.ry()}}) {
            const QString name = QString("txt%1%2").arg(axis).arg(i + 1);
            grid->addWidget(caption(QString("%1<sub>%2</sub>").arg(axis).arg(i + 1), markColours[i]), row,
                            2 * i, Qt::AlignRight);
            grid->addWidget(createBox(name, *value, &EditedLine::GERADENKOEFFIZIENTEN), row++, 2 * i + 1);
        }
    }
    return group;
}

QWidget* mdiAUSGG::createCoefficientBoxes() {
    auto* group = new QGroupBox("Koeffizienten");
    auto* row = new QHBoxLayout(group);
    row->addWidget(caption("a"), 1, Qt::AlignRight);
    row->addWidget(createBox("txtA", line_.a, &EditedLine::GERADENPUNKTE));
    row->addWidget(caption("b"), 1, Qt::AlignRight);
    row->addWidget(createBox("txtB", line_.b, &EditedLine::GERADENPUNKTE));
    return group;
}

QLineEdit* mdiAUSGG::createBox(const QString& name, double& value, void (EditedLine::*follow)()) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(boxWidth);
    box->setStyleSheet("QLineEdit:focus { background: rgb(255, 224, 192) }");
    connect(box, &QLineEdit::textEdited, this, [this, box, &value, follow](const QString& text) {
        const auto typed = parseNumber(text);
        const bool usable = typed && std::abs(*typed) <= std::numeric_limits<float>::max();
        value = usable ? *typed : 0;
        (line_.*follow)();
        showLine(usable ? box : nullptr);
    });
    boxes_.push_back({box, &value});
    return box;
}

void mdiAUSGG::load() {
    Guard(project.prompts, title, Guard::VbFehlerNoBlank).step([this] {
        const auto limits = pageSettings();
        if (!limits)
            return;
        limits_ = *limits;
        // The window's own settings are stored even when there turns out to be no line to edit.
        if (!storeFrame({limits_.XMIN, limits_.XMAX}, {limits_.YMIN, limits_.YMAX}))
            return;
        line_.marks = {QPointF(limits_.XMIN, limits_.YMIN), QPointF(limits_.XMAX, limits_.YMAX)};
        stored_ = readStoredLines(project);
    });
    for (const StoredLine& line : stored_)
        cboGTYP_->addItem(line.TXT); // The first one gets selected.

    for (const NumberBox& number : boxes_)
        number.box->setEnabled(!stored_.empty());
    for (QWidget* control : std::initializer_list<QWidget*>{cboGTYP_, cmdUEBERNEHMEN, cmdZURUECKSETZEN})
        control->setEnabled(!stored_.empty());
}

// Editing.

void mdiAUSGG::selectLine(int number) {
    line_.take(stored_.at(number).XP, stored_.at(number).YP);
    asSelected_ = line_;
    BILD();
}

void mdiAUSGG::grabMark(QPointF position) {
    picBILD->setFocus(); // No box leads, and none is highlighted.
    if (const auto scales = frame()) {
        const auto distance = [&](QPointF mark) {
            return QLineF(position, centreOf(mark, *scales)).length();
        };
        grabbedMark_ = distance(line_.marks[1]) > distance(line_.marks[0]) ? 0 : 1;
    }
}

void mdiAUSGG::dragMark(QPointF position) {
    if (const auto scales = frame()) {
        const QPointF point = scales->KOORDTRANSINV(position);
        line_.marks[grabbedMark_] = {roundTo(point.x(), 3), roundTo(point.y(), 3)};
        line_.GERADENKOEFFIZIENTEN();
        showLine();
    }
}

void mdiAUSGG::cmdUEBERNEHMEN_Click() {
    if (!line_.isShearLine()) {
        project.prompts.warn(title, "Diese Gerade kann nicht übernommen werden.\n"
                                    "Der Winkel b muss zwischen -90° und 90° liegen, und die Punktmarken "
                                    "dürfen nicht übereinander stehen.");
        return;
    }
    const int number = cboGTYP_->currentIndex();
    const float cohesion = toSingle(line_.a), angle = toSingle(line_.b);
    adjustStoredLine(project, number, cohesion, angle);
    stored_.at(number).XP = cohesion;
    stored_.at(number).YP = angle;
    line_.GERADENPUNKTE();
    BILD();
}

void mdiAUSGG::cmdZURUECKSETZEN_Click() {
    line_ = asSelected_;
    BILD();
}

// Showing.

void mdiAUSGG::BILD() {
    const Pointer hourglass;
    Guard(project.prompts, "Ausgleichsgerade - Bild", Guard::VbFehler).step([this] {
        const int number = cboGTYP_->currentIndex();
        const StoredLine& points = stored_.at(number);
        const PolylineStyle style =
            readPolylineStyle(clsDATEN(project, "G2_1", seriesId).DT(lineKeys(number)));
        if (!drawFrame({limits_.XMIN, limits_.XMAX}, {limits_.YMIN, limits_.YMAX}))
            return;
        draw([&](clsGRAFIK& diagram) {
            diagram.LINIENEINSTELLUNGEN(style.pen);
            for (std::size_t i = 0; i < points.PX.size(); ++i) {
                const QPointF point(points.PX[i], points.PY[i]);
                diagram.POLYGON(point, point, style.marks);
            }
            diagram.LINIENEINSTELLUNGEN({.width = 0.3});
            diagram.POLYGON(line_.marks[0], line_.marks[1]);
        });
    });
    showLine();
}

void mdiAUSGG::FADENKREUZ() {
    Drawing marks;
    if (const auto scales = frame()) {
        const QPolygonF centres{centreOf(line_.marks[0], *scales), centreOf(line_.marks[1], *scales)};
        drawClipped(marks, centres, scales->area, {.style = LineStyle::DashDotDot});
        for (int i = 0; i < centres.size(); ++i)
            if (scales->area.contains(centres[i]))
                drawCross(marks, centres[i], markColours[i]);
    }
    picBILD->setOverlay(std::move(marks));
}

void mdiAUSGG::showLine(const QLineEdit* typedInto) {
    for (const auto& [box, value] : boxes_)
        if (box != typedInto)
            box->setText(formatNumber(*value));
    FADENKREUZ();
}

} // namespace ostralim
