#include "pages/multi/angle_diagrams.h"
#include "pages/multi/angle_pages.h"
#include "plot/drawn.h"
#include "support/fake_host.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace ostralim {
namespace {

using test::texts;

/// A new series of five sands. Its fits are from numpy's least squares.
class AnglePages : public test::ProjectFixture {
protected:
    AnglePages() {
        sql("INSERT INTO A1 (ID, SIF, E1, PHF, SIR, PHR, SIPSMAX, PSMAX) VALUES"
            "  (1, 50, 0.55, 41.5, 100, 32, 50, 9), (2, 100, 0.70, 34.2, 100, 32, 100, 0),"
            "  (3, 200, 0.58, 37.9, 1000, 30, 200, 6), (4, 400, 0.66, 33.0, 1000, 30, 400, 3),"
            "  (5, 150, 0.62, 36.1, 0, 0, 150, 6);"
            "INSERT INTO E1 (ID, KEN, AKT) SELECT ID, 'S' || ID, 1 FROM A1;"
            "INSERT INTO A1 (ID, BONEU) VALUES (0, 1);"
            "INSERT INTO M1 (IDM, BOBER, EB, SIB, AL) VALUES (1, 0, 0.5, 100, 0.95)");
    }

    /// Loads the three pages as the command would, which must show no box.
    void calculate() {
        pages = {new mdiMSEITE3(project, host), new mdiMSEITE4(project, host), new mdiMSEITE5(project, host)};
        for (ResultPage* page : pages) {
            host.loadChild(page);
            EXPECT_TRUE(page->load());
        }
        sql("UPDATE A1 SET BONEU = 0");
        EXPECT_EQ(prompts.take(), "");
    }

    ResultPage& pageOf(int number) const { return *pages.at(number / 10 - 3); }

    Drawing picture(int number) const {
        for (const ExportedPicture& shown : pageOf(number).visiblePictures())
            if (shown.name == QString("picBILD%1").arg(number))
                return shown.drawing;
        return {};
    }

    testing::AssertionResult says(int number, const QString& text) const {
        if (const QString all = texts(picture(number)); !all.contains(text))
            return testing::AssertionFailure() << all;
        return testing::AssertionSuccess();
    }

    /// The test numbers that a diagram shows in a colour, sorted.
    QString numbersIn(int number, const QColor& colour) const {
        QString numbers;
        for (const auto& text : picture(number).all<Drawing::Text>())
            if (text.colour == colour && text.characters.front().isDigit())
                numbers += text.characters;
        std::ranges::sort(numbers);
        return numbers;
    }

    QString planes(int number) {
        return rows("SELECT round(A1, 2), round(B1, 2), round(C1, 2), round(A2, 2), B2, round(C2, 2), XMINB,"
                    " XMAXB, round(YMINB, 2), round(YMAXB, 2) FROM G4 WHERE ID = 0 AND IDOBJEKT = " +
                    QString::number(number));
    }

    test::FakeHost host;
    std::vector<ResultPage*> pages;
};

TEST_F(AnglePages, PageThreeShowsBothLinesWithTheirResiduals) {
    calculate();
    EXPECT_EQ(pageOf(32).visiblePictures().size(), 2);
    EXPECT_EQ(numbersIn(32, Qt::red), "01234");
    EXPECT_EQ(numbersIn(32, Qt::blue), "0123") << "the last test has no residual strength";
    EXPECT_TRUE(says(34, "0|0,50|41,50|39,85|+1,65|1,00|32,00|32,00|0,00|1|1,00|34,20|37,67|-3,47"));
    EXPECT_TRUE(says(34, "Schergerade|37,67 ± 6,48|-7,26 ± 9,56|Restschergerade|32,00 ± 0,00|-2,00 ± 0,00"));
    EXPECT_TRUE(says(34, "nicht angewendet"));
    EXPECT_TRUE(texts(pageOf(32).DRUCKEN().value()).contains("Seite 3/4"));
}

TEST_F(AnglePages, PageFourStoresAndShowsThePlanesThatThePresetsAskFor) {
    calculate();
    EXPECT_EQ(planes(41), "42.72,-59.28,-4.19,32,0,-2,0.5,10,1.1,1.4");
    EXPECT_TRUE(says(42, "Scherebene|42,72 ± 0,88|-59,28 ± 23,51|-4,19 ± 2,93|Restscherebene|32,00"));
    EXPECT_EQ(rows("SELECT ZMIN, ZMAX FROM G0 WHERE IDOBJEKT = 41"), "25,45") << "a corner is at 29.9";

    sql("UPDATE M1 SET BOBER = 1");
    calculate();
    EXPECT_EQ(planes(41), "42.72,-59.28,-4.19,0,0,0,0.5,4,1.1,1.4");
    EXPECT_EQ(numbersIn(41, Qt::red), "01234");
    EXPECT_FALSE(says(41, "Rest") || says(42, "Rest"));
}

TEST_F(AnglePages, PageFiveStandsThePlaneOfTheDilatingTestsOnTheFloor) {
    calculate();
    EXPECT_EQ(rows("SELECT A2 = ZMIN, B2, C2, round(YMAXB, 2) FROM G4 JOIN G0 USING (ID, IDOBJEKT)"
                   " WHERE IDOBJEKT = 51"),
              "1,0,0,1.32");
    EXPECT_TRUE(says(53, "Mittelwert = 6,00°"));
    EXPECT_TRUE(says(53, ") = 2,45°"));
    EXPECT_TRUE(says(53, ") = 0,408"));
    EXPECT_TRUE(texts(pageOf(51).DRUCKEN().value()).contains("Streuungsmaße"));
}

TEST_F(AnglePages, WithoutAFitThePictureSaysWhyAndDrawsWhatItCan) {
    const struct {
        const char* change;
        const char* notice;
        const char* points;
    } cases[] = {
        {"UPDATE A1 SET E1 = 0.6", "Alle Versuche haben dieselbe Porenzahl", "01234"},
        {"UPDATE A1 SET SIF = 100, SIR = 100", "Alle Versuche haben dieselbe Normalspannung", "01234"},
        {"UPDATE E1 SET AKT = ID < 3", "Weniger als drei Versuche", "01"},
    };
    calculate();
    for (const auto& [change, notice, points] : cases) {
        SCOPED_TRACE(change);
        sql(QString(change) + "; UPDATE A1 SET BONEU = 1 WHERE ID = 0");
        calculate();
        EXPECT_TRUE(says(41, QString("Keine Scherebene: ") + notice));
        EXPECT_EQ(numbersIn(41, Qt::red), points);
        EXPECT_EQ(planes(41), "") << "no earlier plane is left";
        EXPECT_TRUE(says(42, "41,50") && says(42, "Scherebene|–|–|–"));
    }
    EXPECT_TRUE(says(32, "Keine Schergerade: Alle Versuche haben dieselbe Normalspannung"));
}

TEST_F(AnglePages, WithoutAReferenceValueOnlyTheCoefficientsAreMissing) {
    sql("UPDATE M1 SET EB = NULL");
    calculate();
    EXPECT_FALSE(says(32, "Keine"));
    EXPECT_TRUE(says(41, "fehlt die Bezugsporenzahl"));
    EXPECT_TRUE(says(42, "Scherebene|–|–|–|Restscherebene|32,00"));

    sql("UPDATE M1 SET SIB = NULL; UPDATE A1 SET BONEU = 1 WHERE ID = 0");
    calculate();
    EXPECT_TRUE(says(32, "fehlt die Bezugsspannung") && says(32, "σ| [kN/m²]"));
    EXPECT_TRUE(says(34, "Schergerade|–|–|Restschergerade|–|–"));
    EXPECT_TRUE(says(41, "fehlen die Bezugswerte"));
    EXPECT_TRUE(says(42, "4|0,620|150|36,10|36,44|-0,34"));
    EXPECT_EQ(numbersIn(41, Qt::red), "01234");
}

TEST_F(AnglePages, WhatTheDialogsSetSurvivesTheNextLoading) {
    calculate();
    const AngleDiagram style{41, {{"BO1", ""}, {"BO2", ""}}, {"BO3", ""}, {"BO4", ""}};
    DiagramDialog planeDialog(project, 0, anglePlanesDialog("", style), nullptr);
    planeDialog.show();
    const QWidget* scales = planeDialog.findChild<QLineEdit*>("txtZMAX")->parentWidget();
    for (const QLineEdit* box : scales->findChildren<QLineEdit*>())
        for (const QLabel* label : scales->findChildren<QLabel*>())
            EXPECT_FALSE(label->geometry().intersects(box->geometry())) << label->text().toStdString();
    planeDialog.findChild<QLineEdit*>("txtOY")->setText("40");
    planeDialog.findChild<QLineEdit*>("txtZMAX")->setText("55");
    planeDialog.findChild<QCheckBox*>("chkBO2")->setChecked(false);
    planeDialog.accept();
    DiagramDialog lineDialog(project, 0, angleLinesDialog("", {32, {}, {"BO3", ""}, {"BO4", ""}}), nullptr);
    lineDialog.findChild<QLineEdit*>("txtXMAX")->setText("3");
    lineDialog.accept();

    calculate();
    EXPECT_EQ(test::textOf(picture(41), "0,5").angle, 40);
    EXPECT_TRUE(says(41, "|25|55|"));
    EXPECT_EQ(numbersIn(41, Qt::blue), "");
    EXPECT_EQ(numbersIn(32, Qt::red), "0124") << "the fourth test lies beyond the axis";
}

} // namespace
} // namespace ostralim
