#include "pages/single/point_window.h"

#include "evaluation/result_tables.h"
#include "platform/numbers.h"
#include "platform/product.h"
#include "platform/value_check.h"
#include "store/data_access.h"
#include "widgets/picture_box.h"
#include "widgets/pointer.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>

namespace ostralim {
namespace {

constexpr WorkWindowStyle windowStyle{.name = "mdiCHARPKT",
                                      .panelTitle = "Kontextmenü ",
                                      .panelPlace = {185, -3},
                                      .gridIntervals = 2,
                                      .numberedIntervals = 10,
                                      .format = "#0.00"};
constexpr auto errorTitle = "Vollbild";
constexpr QColor crosshairColour(0xc0, 0x20, 0x20);

enum Tab { DerivativeTab, PointsTab };

template <class Control>
Control* named(const char* name) {
    auto* control = new Control;
    control->setObjectName(name);
    return control;
}

QString coordinate(float value) {
    return formatNumber(toSingle(roundTo(value, 3)));
}
/// Half the last digit that coordinate() shows.
constexpr float shownRounding = 0.0005f;

} // namespace

mdiCHARPKT::mdiCHARPKT(const Project& project, WindowHost& host, int dataset, int picture)
    : WorkWindow(windowStyle, project, host, dataset, picture), cboPOLYNR_(named<QComboBox>("cboPOLYNR")),
      SSTab_(named<QTabWidget>("SSTab")), txtABL_(named<QLineEdit>("txtABL")),
      txtABLN_(named<QLineEdit>("txtABLN")), cboCHARPKT_(named<QComboBox>("cboCHARPKT")),
      txtX_(named<QLineEdit>("txtX")), txtY_(named<QLineEdit>("txtY")) {
    createControls();
    connect(cboPOLYNR_, &QComboBox::activated, this, [this](int polygon) {
        Guard(this->project.prompts, errorTitle, Guard::VbFehlerNoBlank).step([&] {
            choosePolygon(polygon);
        });
    });
    // Choosing the kind that is chosen already also brings the crosshair back to its stored point.
    for (const auto chosen : {&QComboBox::currentIndexChanged, &QComboBox::activated})
        connect(cboCHARPKT_, chosen, this, &mdiCHARPKT::showChosenPoint);
    connect(picBILD, &PictureBox::dragged, this, &mdiCHARPKT::follow);
    connect(picBILD, &PictureBox::pressed, this, [this](QPointF mouse, Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            follow(mouse);
    });
}

void mdiCHARPKT::createControls() {
    for (QLineEdit* box : {txtABL_, txtABLN_, txtX_, txtY_}) {
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(90);
    }
    txtABL_->setText("0");
    txtABLN_->setText("1");
    for (QLineEdit* box : {txtX_, txtY_}) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setStyleSheet("background: palette(window)");
    }
    cboCHARPKT_->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto* derivative = new QFormLayout(new QWidget);
    derivative->addRow("Ordung Nr. n", txtABL_);
    derivative->addRow("Punktabstand k", txtABLN_);
    auto* point = new QFormLayout(new QGroupBox("Charakteristische Punkte"));
    point->addRow("Punkt:", cboCHARPKT_);
    point->addRow("X", txtX_);
    point->addRow("Y", txtY_);
    auto* pointsTab = new QVBoxLayout(new QWidget);
    pointsTab->addWidget(point->parentWidget());
    SSTab_->addTab(derivative->parentWidget(), "Ableitung");
    SSTab_->addTab(pointsTab->parentWidget(), "Punkte");
    SSTab_->setCurrentIndex(PointsTab);

    auto* polygon = new QFormLayout;
    polygon->addRow("Polygon Nr.", cboPOLYNR_);
    controls->addLayout(polygon);
    controls->addWidget(SSTab_);
}

void mdiCHARPKT::load() {
    Guard guard(project.prompts, errorTitle, Guard::VbFehlerNoBlank);
    guard.step([this] {
        opening_ = readCharacteristicPoints(project, dataset, picture).value_or(CharacteristicPoints());
        points_ = opening_;
        for (const CharacteristicPoint& point : points_)
            cboCHARPKT_->addItem(point.TXT);
    });
    guard.step([this] {
        const auto polygons = measuredCurves(project, dataset).INDEX({{"IDOBJEKT", picture}, "LFDNR"});
        if (!polygons)
            return showNoCurve();
        if (polygons->AN == 0)
            throw Error(ErrorNumber::Index);
        for (int polygon = 0; polygon <= polygons->MAXI; ++polygon)
            cboPOLYNR_->addItem(QString::number(polygon));
        choosePolygon(0);
    });
}

void mdiCHARPKT::showNoCurve() {
    SSTab_->setTabEnabled(PointsTab, false);
    view_ = {};
    crosshair_.reset();
    picBILD->setOverlay({});
    if (const auto page = pageSettings())
        drawFrame({page->XMIN, page->XMAX}, {page->YMIN, page->YMAX});
}

void mdiCHARPKT::choosePolygon(int polygon) {
    const Pointer hourglass;
    CurveView curve;
    const auto keep = [&](Row row) {
        const float x = valueAs<float>(row[0]), y = valueAs<float>(row[1]);
        curve.x.push_back(x);
        curve.y.push_back(y);
    };
    // The curve shown before must not pass for this one: it goes, and no point is taken from it.
    if (!measuredCurves(project, dataset)
             .readRows({"PX", "PY"}, keep, {{"IDOBJEKT", picture}, {"LFDNR", polygon}, "PKTNR"}))
        return showNoCurve();
    SSTab_->setTabEnabled(PointsTab, !curve.x.empty());
    // A crosshair that stands stays where it is, on the point of the new curve that is nearest in x.
    const std::optional<float> standsAt =
        crosshair_ ? std::optional(view_.shown.x[*crosshair_]) : std::nullopt;
    if (!BILD(std::move(curve)))
        return;
    if (standsAt)
        crosshair_ = view_.nearestInX(*standsAt);
    else
        showChosenPoint();
}

/// Nothing, after a box, when the order or the distance is refused.
std::optional<Derivative> mdiCHARPKT::typedView(const CurveView& curve) const {
    const ValueRule count{0, std::numeric_limits<std::int16_t>::max(), ValueRule::WholeNumber};
    for (const QLineEdit* box : {txtABL_, txtABLN_})
        if (!WERTPRUEFUNG(project.prompts, box->text(), count, "Ableitungen"))
            return std::nullopt;
    const auto typed = [](const QLineEdit* box) { return toInteger(parseNumber(box->text()).value_or(0)); };
    return derivedView(project.prompts, curve.x, curve.y, typed(txtABL_), typed(txtABLN_));
}

bool mdiCHARPKT::BILD(CurveView curve) {
    auto shown = curve.x.empty() ? std::nullopt : typedView(curve);
    const auto page = shown ? pageSettings() : std::nullopt;
    if (!page)
        return false;
    curve.shown = std::move(*shown);

    const int order = curve.shown.order;
    const QString exponent = QString("{h,%1}%2").arg(QString::number(order).size()).arg(order);
    const Limits x{page->XMIN, page->XMAX};
    if (!(order == 0 ? drawFrame(x, {page->YMIN, page->YMAX})
                     : drawFrame(x, curve.ownLimits(), "{g,1}D" + exponent + "y/{g,1}Dx" + exponent)))
        return false;
    view_ = std::move(curve);
    draw([this](clsGRAFIK& diagram) { diagram.POLYGON(view_.shown.x, view_.shown.y); });
    return true;
}

void mdiCHARPKT::FADENKREUZ(int shownPoint) {
    crosshair_ = shownPoint;
    const float x = view_.shown.x[shownPoint], y = view_.shown.y[shownPoint];
    txtX_->setText(coordinate(x));
    txtY_->setText(coordinate(y));

    const QRectF box = frame()->box;
    const QPointF centre = frame()->KOORDTRANS(x, y);
    const Pen dotted{.style = LineStyle::Dot, .colour = crosshairColour};
    Drawing crosshair;
    crosshair.line({centre.x(), box.top()}, {centre.x(), box.bottom()}, dotted);
    crosshair.line({box.left(), centre.y()}, {box.right(), centre.y()}, dotted);
    drawCross(crosshair, centre, crosshairColour);
    picBILD->setOverlay(std::move(crosshair));
}

void mdiCHARPKT::showChosenPoint() {
    if (frame() && cboCHARPKT_->currentIndex() >= 0)
        FADENKREUZ(view_.shownPoint(points_[cboCHARPKT_->currentIndex()].IPKT));
}

void mdiCHARPKT::follow(QPointF mouse) {
    if (frame() && crosshair_)
        FADENKREUZ(view_.nearestTo(mouse, *frame()));
}

void mdiCHARPKT::cmdUEBERNEHMEN_Click() {
    const Pointer hourglass;
    if (SSTab_->currentIndex() == DerivativeTab) {
        if (BILD(view_))
            showChosenPoint();
    } else if (frame() && crosshair_) {
        takeOver();
    } else {
        project.prompts.ask({product::shortName, "Fehler in der Koordinateneingabe", Icon::None});
    }
}

void mdiCHARPKT::takeOver() {
    const int kind = cboCHARPKT_->currentIndex();
    const auto X = toSingle(parseNumber(txtX_->text()).value_or(0));
    const auto Y = toSingle(parseNumber(txtY_->text()).value_or(0));
    if (const std::optional<int> measured = pointAt(X);
        measured && !store({points_[kind].TXT, *measured, view_.x[*measured], view_.y[*measured]}))
        return;
    const QPointF mark(X, Y);
    draw([&](clsGRAFIK& diagram) {
        diagram.POLYGON(
            mark, mark,
            {.PSIT = PointChoice::First, .PSTYP = static_cast<PointSymbol>(kind), .FARBEN = true});
    });
}

std::optional<int> mdiCHARPKT::pointAt(float X) const {
    if (coordinate(view_.shown.x[*crosshair_]) == txtX_->text())
        return view_.measuredPoint(*crosshair_);
    // The box was filled on another polygon. It shows x rounded, so that x may lie a little below.
    const auto first = std::ranges::find_if(view_.x, [&](float x) { return x >= X - shownRounding; });
    if (first == view_.x.end())
        return std::nullopt;
    return static_cast<int>(first - view_.x.begin());
}

void mdiCHARPKT::cmdZURUECKSETZEN_Click() {
    const Pointer hourglass;
    txtABL_->setText("0");
    txtABLN_->setText("1");
    if (cboCHARPKT_->currentIndex() >= 0)
        store(opening_[cboCHARPKT_->currentIndex()]);
    if (BILD(view_))
        showChosenPoint();
}

/// As the chosen kind of point.
bool mdiCHARPKT::store(const CharacteristicPoint& point) {
    const int kind = cboCHARPKT_->currentIndex();
    if (!moveCharacteristicPoint(project, dataset, picture, kind, point))
        return false;
    points_[kind] = point;
    return true;
}

} // namespace ostralim
