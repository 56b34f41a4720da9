#pragma once

#include "evaluation/result_tables.h"
#include "pages/single/first_page.h"
#include "pages/single/second_page.h"
#include "plot/drawn.h"
#include "support/fake_host.h"
#include "widgets/picture_box.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace ostralim::test {

/// The active test 7, freshly calculated: a sand with its peak of 120 kN/m² at 3 mm.
class TestPages : public ProjectFixture {
protected:
    TestPages() {
        sql("INSERT INTO E1 VALUES (7, 'S1', 'dicht', 1);"
            "INSERT INTO E2 (ID, VART, GER, DP, RHD, RHS, WG, V1, V2)"
            "  VALUES (7, 0, 'RS 3', 60, 1.6, 2.65, 0.2, 0.5, 1);"
            "INSERT INTO E4 (ID, BVERF, N) VALUES (7, 0, 1);"
            "INSERT INTO A1 (ID, BONEU, E1, EP1, SI1) VALUES (7, 1, 0.625, 0.011, 180)");
        store({3, 9, 0}, {0, 2, 4});
    }

    /// Stores the curve, with characteristic points at these of its points.
    void store(const std::vector<int>& strength, const std::vector<int>& dilatancy) {
        const auto pointsAt = [&](const std::vector<int>& numbers, const std::vector<float>& y) {
            CharacteristicPoints points;
            for (const int i : numbers)
                points.push_back({QString("Punkt %1").arg(points.size()), i, curve.displacement[i], y[i]});
            return points;
        };
        writeShearCurve(project, 7, curve);
        writeCharacteristicPoints(project, 7, 11, pointsAt(strength, curve.shearStress));
        writeCharacteristicPoints(project, 7, 13, pointsAt(dilatancy, curve.heave));
    }

    /// Four strokes to and fro, with maxima at the points 2, 6, 10 and 14.
    void makeItRepeated() {
        curve = {{0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 3, 2, 1, 0},
                 {0, 50, 95, 70, 60, -40, -75, -60, -50, 30, 45, 42, 40, -25, -35, -32, -30},
                 std::vector<float>(17, 110),
                 std::vector<float>(17, -0.1f)};
        sql("UPDATE E2 SET VART = 1");
        store({2, 6, 10, 14, 0}, {});
    }

    /// Loads both pages as the commands do, in place of the windows that are loaded.
    bool calculate() {
        for (ChildWindow* window : host.childWindows())
            host.unloadChild(*window);
        host.loadChild(first = new mdiSEITE1(project, host));
        if (!first->load())
            return false;
        host.loadChild(second = new mdiSEITE2(project, host));
        if (!second->load())
            return false;
        sql("UPDATE A1 SET BONEU = 0");
        show(*first);
        return true;
    }

    void show(ChildWindow& window) {
        window.resize(1400, 900);
        host.showChild(window);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    Drawing picture(int number) const {
        for (const ExportedPicture& shown : (number < 20 ? first : second)->visiblePictures())
            if (shown.name == QString("picBILD%1").arg(number))
                return shown.drawing;
        ADD_FAILURE() << "No picture " << number;
        return {};
    }

    QString limits(int number) {
        return rows(QString("SELECT XMIN, XMAX, YMIN, YMAX FROM G0 WHERE IDOBJEKT = %1").arg(number));
    }

    // The window in front, with positions in mm on its sheet.

    template <class Control>
    Control& control(const QString& name = {}) const {
        auto* found = host.front->findChild<Control*>(name);
        if (!found)
            throw std::logic_error("No control " + name.toStdString());
        return *found;
    }
    PictureBox& sheet() const { return control<PictureBox>(); }
    void click(QPointF position, Qt::MouseButton button = Qt::LeftButton) const {
        QTest::mouseClick(&sheet(), button, {}, sheet().toPixels(position).toPoint());
    }
    void doubleClick(QPointF position) const {
        QTest::mouseDClick(&sheet(), Qt::LeftButton, {}, sheet().toPixels(position).toPoint());
    }

    /// Right-clicks and lets `use` work in the dialog; false when none opens.
    bool rightClick(QPointF position, const std::function<void(Dialog&)>& use) const {
        bool opened = false;
        const QObject whileWaiting;
        QTimer::singleShot(0, &whileWaiting, [&] {
            if (auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget())) {
                opened = true;
                use(*dialog);
                if (dialog->isVisible())
                    dialog->reject();
            }
        });
        click(position, Qt::RightButton);
        return opened;
    }

    ShearCurve curve{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                     {0, 60, 100, 120, 110, 100, 95, 92, 91, 90, 90},
                     {180, 180, 180, 180, 185, 185, 185, 185, 185, 185, 185},
                     {0, -0.05, -0.08, -0.04, 0.05, 0.15, 0.22, 0.26, 0.28, 0.29, 0.29}};
    FakeHost host;
    ResultPage* first = nullptr;
    ResultPage* second = nullptr;
};

} // namespace ostralim::test
