#include "pages/single/test_pages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace ostralim::test {
namespace {

class PointWindow : public TestPages {
protected:
    void open(int number) {
        ASSERT_TRUE(calculate());
        doubleClick({50, number == 11 ? 60.0 : 120.0});
        ASSERT_EQ(host.front->objectName(), "mdiCHARPKT");
        show(*host.front);
    }

    /// To a place in the diagram box, given as shares of its width and height.
    void dragTo(double x, double y) {
        drag(sheet(), sheet().toPixels({20, 150}), sheet().toPixels({10 + 245 * x, 153 - 145 * y}));
    }

    void derive(const char* order, const char* distance) {
        control<QTabWidget>().setCurrentIndex(0);
        control<QLineEdit>("txtABL").setText(order);
        control<QLineEdit>("txtABLN").setText(distance);
        press("cmdUEBERNEHMEN");
        control<QTabWidget>().setCurrentIndex(1);
    }

    QString crosshair() {
        return control<QLineEdit>("txtX").text() + ' ' + control<QLineEdit>("txtY").text();
    }
    QString storedPoint(int kind) {
        return rows(QString("SELECT IPKT, XP, YP FROM G1 WHERE IDOBJEKT = 11 AND LFDNR = %1").arg(kind));
    }
};

TEST_F(PointWindow, AMovedPeakCountsFromTheNextLoading) {
    open(11);
    EXPECT_EQ(crosshair(), "2,5 110");
    EXPECT_EQ(rows("SELECT RL, RR, RO, RU, XMAX, YMAX FROM G0 WHERE IDOBJEKT = 110"), "10,5,8,12,12,150");
    EXPECT_FALSE(host.visible.at(Panel::Print));

    sql("ALTER TABLE G1 RENAME TO away1; ALTER TABLE G2_2 RENAME TO away2; ALTER TABLE G0 RENAME TO away3");
    dragTo(3.6 / 12, 118.0 / 150);
    EXPECT_EQ(crosshair(), "3,5 115");
    sql("ALTER TABLE away1 RENAME TO G1; ALTER TABLE away2 RENAME TO G2_2; ALTER TABLE away3 RENAME TO G0");

    emit control<QComboBox>("cboCHARPKT").activated(0);
    EXPECT_EQ(crosshair(), "2,5 110");
    dragTo(3.6 / 12, 118.0 / 150);

    press("cmdUEBERNEHMEN");
    EXPECT_EQ(storedPoint(0), "4,4,110");
    EXPECT_EQ(rows("SELECT TAF, BONEU FROM A1"), "120,0");
    ASSERT_TRUE(calculate());
    EXPECT_EQ(rows("SELECT TAF, SIF FROM A1"), "110,185");
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(PointWindow, AnotherPolygonIsDrawnUnderTheCrosshairAsItStood) {
    sql("INSERT INTO G2_2 (ID, IDOBJEKT, LFDNR, PKTNR, PX, PY, KEN)"
        "  VALUES (7, 11, 1, 0, 0, 0, 'V'), (7, 11, 1, 1, 1, 20, 'V'), (7, 11, 1, 2, 2, 40, 'V'),"
        "    (7, 11, 1, 3, 6, 60, 'V'), (7, 11, 2, 0, 0, 0, 'V'), (7, 11, 2, 1, 0.9, 38, 'V'),"
        "    (7, 11, 3, 0, 0, 0, 'V'), (7, 11, 3, 1, 7.0008, 230, 'V'),"
        "    (7, 11, 4, 0, 0, 0, 'V'), (7, 11, 4, 1, 3.4996, 50, 'V'), (7, 11, 4, 2, 3.5016, 70, 'V'),"
        "    (7, 11, 5, 0, 0, 0, 'V'), (7, 11, 5, 1, 9e999, 50, 'V')");
    open(11);
    dragTo(3.6 / 12, 118.0 / 150);
    const QString curve = paths(sheet().drawing()), crosshairDrawn = paths(sheet().overlay());
    emit control<QComboBox>("cboPOLYNR").activated(1);
    EXPECT_NE(paths(sheet().drawing()), curve);
    EXPECT_EQ(crosshair(), "3,5 115");
    EXPECT_EQ(paths(sheet().overlay()), crosshairDrawn);

    // The first point of the new curve that reaches the crosshair's x.
    press("cmdUEBERNEHMEN");
    EXPECT_EQ(storedPoint(0), "3,6,60");

    // A curve that ends before it takes nothing, and the mark stands where the boxes say.
    emit control<QComboBox>("cboPOLYNR").activated(2);
    const QString withoutMark = paths(sheet().drawing());
    press("cmdUEBERNEHMEN");
    EXPECT_EQ(storedPoint(0), "3,6,60");
    EXPECT_EQ(crosshair(), "3,5 115");
    EXPECT_NE(paths(sheet().drawing()), withoutMark);

    // The box shows the mean x rounded: 3,5 for 3.5004, which the measured x = 3.4996 reaches. The mean
    // nearest to it, 3.5006, is shown as 3,501.
    emit control<QComboBox>("cboPOLYNR").activated(3);
    dragTo(3.6 / 12, 118.0 / 150);
    EXPECT_EQ(crosshair(), "3,5 115");
    emit control<QComboBox>("cboPOLYNR").activated(4);
    press("cmdUEBERNEHMEN");
    EXPECT_EQ(storedPoint(0), "1,3.4996,50");
    EXPECT_EQ(prompts.take(), "");

    // A curve that cannot be read leaves nothing to take, least of all a point of the curve before,
    // which goes: the frame stays, empty.
    const QString before = paths(sheet().drawing());
    emit control<QComboBox>("cboPOLYNR").activated(5);
    EXPECT_TRUE(prompts.take().startsWith("Datenfehler: "));
    EXPECT_FALSE(control<QTabWidget>().isTabEnabled(1));
    const QString unread = paths(sheet().drawing());
    EXPECT_TRUE(before.startsWith(unread) && unread.size() < before.size());
    EXPECT_EQ(paths(sheet().overlay()), "");
    press("cmdUEBERNEHMEN");
    EXPECT_EQ(storedPoint(0), "1,3.4996,50");
    EXPECT_EQ(paths(sheet().drawing()), unread);
    EXPECT_EQ(prompts.take(), "");

    // No crosshair stands: a readable polygon chosen again shows the chosen point, the peak at reading 1,
    // in the mean of readings 0 and 1. The mouse moves it to the mean of readings 2 and 3.
    emit control<QComboBox>("cboPOLYNR").activated(1);
    EXPECT_TRUE(control<QTabWidget>().isTabEnabled(1));
    EXPECT_EQ(crosshair(), "0,5 10");
    dragTo(4.0 / 12, 50.0 / 150);
    EXPECT_EQ(crosshair(), "4 50");
    EXPECT_EQ(prompts.take(), "");
}

TEST_F(PointWindow, ResettingRestoresOnlyTheChosenPoint) {
    open(11);
    for (const int kind : {1, 0}) {
        control<QComboBox>("cboCHARPKT").setCurrentIndex(kind);
        dragTo(5.5 / 12, 97.0 / 150);
        press("cmdUEBERNEHMEN");
    }
    derive("1", "2");
    press("cmdZURUECKSETZEN");
    EXPECT_EQ(storedPoint(0) + "; " + storedPoint(1), "3,3,120; 6,6,95");
    EXPECT_EQ(crosshair(), "2,5 110");
}

TEST_F(PointWindow, OnAHysteresisThePointUnderTheCrosshairIsStored) {
    makeItRepeated();
    open(11);
    control<QComboBox>("cboCHARPKT").setCurrentIndex(3);
    EXPECT_EQ(crosshair(), "2,5 -30");
    press("cmdUEBERNEHMEN");
    EXPECT_EQ(storedPoint(3), "14,2,-35");

    dragTo(1.5 / 4, (120 - 66.0) / 240);
    press("cmdUEBERNEHMEN");
    EXPECT_EQ(storedPoint(3), "7,1,-60");

    derive("0", "0");
    dragTo(3.0 / 4, (120 + 43.0) / 240);
    press("cmdUEBERNEHMEN");
    EXPECT_EQ(storedPoint(3), "11,3,42");
}

TEST_F(PointWindow, ADerivativeHasItsOwnRangeAndStoresAMeasuredPoint) {
    open(11);
    derive("1", "2");
    EXPECT_EQ(limits(110), "0,12,-10,50");
    EXPECT_TRUE(texts(sheet().drawing()).contains("Δ|1|y/|Δ|x|1")) << texts(sheet().drawing());
    EXPECT_EQ(crosshair(), "3 5");
    dragTo(4.0 / 12, 0);
    press("cmdUEBERNEHMEN");
    EXPECT_EQ(storedPoint(0), "4,4,110");

    for (const auto& [order, distance] :
         {std::pair{"x", "1"}, {"1", "0"}, {"0", "-1"}, {"-1", "1"}, {"1,5", "1"}, {"1", "99999"}}) {
        derive(order, distance);
        dragTo(4.0 / 12, 0);
        EXPECT_EQ(prompts.shown.size(), 1) << order << distance;
        prompts.take();
        EXPECT_EQ(crosshair() + ' ' + limits(110), "4 -10 0,12,-10,50");
    }
}

TEST_F(PointWindow, DeclinesWithoutPointsAndWidensAFlatDerivative) {
    makeItRepeated();
    open(13);
    dragTo(0.5, 0.5);
    press("cmdZURUECKSETZEN");
    press("cmdUEBERNEHMEN");
    derive("1", "1");
    EXPECT_EQ(prompts.take(), "TQB: Fehler in der Koordinateneingabe");
    EXPECT_EQ(limits(130), "0,4,-0.1,0.1");
    EXPECT_EQ(rows("SELECT * FROM G1 WHERE IDOBJEKT = 13"), "");
}

TEST_F(PointWindow, ACurveThatIsNotStoredGivesOneBox) {
    ASSERT_TRUE(calculate());
    sql("DELETE FROM G2_2 WHERE IDOBJEKT = 13");
    doubleClick({50, 120});
    EXPECT_EQ(host.front->objectName(), "mdiCHARPKT");
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.take().startsWith("Vollbild: VB-Fehler:9\n"));
}

// Rounded, 2.5 would have listed the polygons up to 2 as if it were one of them, and drawn polygon 0.
// As after a polygon that cannot be read, the frame stays empty, and no point can be taken.
TEST_F(PointWindow, APolygonNumberThatIsNotWholeCostsTheListAsATextDoes) {
    open(11);
    const QString curve = paths(sheet().drawing());
    sql("INSERT INTO G2_2 (ID, IDOBJEKT, LFDNR, PKTNR, PX, PY, KEN)"
        "  VALUES (7, 11, 2, 0, 0, 0, 'V'), (7, 11, 2, 1, 2, 40, 'V'), (7, 11, 3, 0, 0, 0, 'V')");
    for (const char* number : {"2.5", "'x'"}) {
        sql(QString("UPDATE G2_2 SET LFDNR = %1 WHERE LFDNR = 3 OR typeof(LFDNR) <> 'integer'").arg(number));
        ASSERT_TRUE(calculate());
        doubleClick({50, 60});
        EXPECT_EQ(host.front->objectName(), "mdiCHARPKT");
        ASSERT_EQ(prompts.shown.size(), 1) << number;
        EXPECT_TRUE(prompts.take().startsWith("Index: VB-Error: 13\n")) << number;
        EXPECT_EQ(control<QComboBox>("cboPOLYNR").count(), 0) << number;
        const QString frame = paths(sheet().drawing());
        EXPECT_TRUE(curve.startsWith(frame) && !frame.isEmpty() && frame.size() < curve.size()) << number;
        EXPECT_FALSE(control<QTabWidget>().isTabEnabled(1)) << number;
        EXPECT_EQ(crosshair(), " ") << number;
    }
}

// Rounded, the peak would have stood at reading 2, and a move would have been stored over 2.5.
TEST_F(PointWindow, APointWhoseReadingNumberIsNotWholeStandsAtNoReading) {
    ASSERT_TRUE(calculate());
    sql("UPDATE G1 SET IPKT = 2.5 WHERE IDOBJEKT = 11 AND LFDNR = 0");
    doubleClick({50, 60});
    EXPECT_EQ(host.front->objectName(), "mdiCHARPKT");
    EXPECT_EQ(prompts.take(), "Datenfehler: Werte der Spalte IPKT der Tabelle G1 können nicht aus der "
                              "Spalte IPKT eingelesen werden!\nVB-Error: 13\nTypen unverträglich: 2,5");
    EXPECT_EQ(control<QComboBox>("cboCHARPKT").count(), 0);
    EXPECT_EQ(crosshair(), " ");
    dragTo(2.0 / 12, 100.0 / 150);
    press("cmdUEBERNEHMEN");
    EXPECT_EQ(storedPoint(0), "2.5,3,120");
    EXPECT_EQ(crosshair(), " ");
    EXPECT_EQ(prompts.take(), "TQB: Fehler in der Koordinateneingabe");
}

TEST_F(PointWindow, ThereIsOnlyOneAndItsPanelCanBeDragged) {
    open(11);
    ChildWindow* window = host.front;
    auto& panel = control<QWidget>("fraKONTEXT");
    const QPoint before = panel.pos();
    drag(panel, {5, 5}, {-295, 105});
    EXPECT_EQ(panel.pos(), before + QPoint(-300, 100));
    EXPECT_EQ(crosshair(), "2,5 110");

    show(*first);
    doubleClick({130, 60});
    EXPECT_EQ(host.front, first);
    doubleClick({50, 120});
    EXPECT_EQ(host.front, window);
}

} // namespace
} // namespace ostralim::test
