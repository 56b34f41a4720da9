#pragma once

#include "evaluation/characteristic_points.h"
#include "pages/single/curve_view.h"
#include "pages/work_window.h"

class QComboBox;
class QLineEdit;
class QTabWidget;

namespace ostralim {

/// The characteristic-point window: shows the curve of picture 11 or 13, smoothed or differentiated,
/// and moves the test's characteristic points along it. They count from the next loading of page 1.
class mdiCHARPKT : public WorkWindow {
public:
    mdiCHARPKT(const Project& project, WindowHost& host, int dataset, int picture);

private:
    void createControls();
    void load() override;
    void cmdUEBERNEHMEN_Click() override;
    void cmdZURUECKSETZEN_Click() override;

    void choosePolygon(int polygon);
    /// After a curve or the list of them could not be read: the empty frame, and no point to take.
    void showNoCurve();
    std::optional<Derivative> typedView(const CurveView& curve) const;
    bool BILD(CurveView curve);      ///< Draws a curve as the two boxes ask. False when it does not.
    void FADENKREUZ(int shownPoint); ///< Puts the crosshair on a point of the view.
    void showChosenPoint();
    void follow(QPointF mouse);
    /// Stores the curve point at the x of the box and marks the box's point.
    void takeOver();
    /// The measured point at the x of the box: the crosshair's, while it stands there, else the first
    /// that reaches it. None when the curve ends before.
    std::optional<int> pointAt(float X) const;
    bool store(const CharacteristicPoint& point);

    QComboBox* const cboPOLYNR_;  ///< The polygon.
    QTabWidget* const SSTab_;     ///< "Ableitung" and "Punkte".
    QLineEdit* const txtABL_;     ///< The order of the derivative.
    QLineEdit* const txtABLN_;    ///< The point distance.
    QComboBox* const cboCHARPKT_; ///< The kind of point.
    QLineEdit* const txtX_;       ///< Where the crosshair is.
    QLineEdit* const txtY_;

    CharacteristicPoints opening_; ///< As the window found them.
    CharacteristicPoints points_;  ///< As they are stored now.
    CurveView view_;               ///< What is drawn.
    std::optional<int> crosshair_; ///< A shown point.
};

} // namespace ostralim
