#include "plot/painter.h"
#include "plot/text.h"
#include "support/printing.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace ostralim {
namespace {

/// The rectangle around all that is not white.
QRect inked(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

/// A row of pixels: "#" black, "." white, "?" blurred.
QString pixelRow(const QImage& image, int y) {
    QString row;
    for (int x = 0; x < image.width(); ++x)
        row += qGray(image.pixel(x, y)) < 8 ? '#' : qGray(image.pixel(x, y)) > 247 ? '.' : '?';
    return row;
}

TEST(Painter, KeepsDoubleRulesSharpAndApartWhereverTheyFall) {
    for (double x = 1; x < 1.3; x += 0.01) {
        Drawing drawing;
        drawing.line({x, 0}, {x, 3});
        drawing.line({x + 0.5, 0}, {x + 0.5, 3});
        const QString row = pixelRow(toImage(drawing, {3, 3}), 5);
        EXPECT_TRUE(row.contains(QRegularExpression(R"(^\.+#\.#\.+$)"))) << x << ": " << row;
    }
}

TEST(Painter, FollowsTheOriginAndThePixelRatioOfItsDevice) {
    Drawing picture, sheet;
    picture.rectangle({0, 0, 4, 2}, {}, Drawing::Filled);
    sheet.place(picture, {2, 3});

    QImage image(100, 100, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(10, 0);
    paint(painter, sheet, 5);

    EXPECT_EQ(inked(image), QRect(40, 30, 41, 21));
    EXPECT_EQ(painter.worldTransform(), QTransform::fromTranslate(10, 0));
}

TEST(Painter, SetsATextWhereItWasMeasuredAtAnyResolution) {
    const QString text = "HHHHHHHHHH";
    Drawing drawing;
    drawMarkup(drawing, {5, 25}, text, {.AL = 90});
    for (const double resolution : {pixelsPerMillimetre, 24.0}) {
        const QRect ink = inked(toImage(drawing, {12, 30}, resolution));
        EXPECT_NEAR(ink.top() / resolution, 25 - textWidth(text, {}), 0.5);
        EXPECT_NEAR((ink.bottom() + 1) / resolution, 25, 0.5);
        EXPECT_NEAR((ink.right() + 1) / resolution, 5 + textAscent({}), 0.3);
    }
}

TEST(Painter, LosesNoPeakOfADenseCurve) {
    QPolygonF curve;
    for (int i = 0; i < 32000; ++i)
        curve << QPointF(2 + i / 1000.0, 10 + std::sin(i));
    curve[12345].setY(2);
    curve[23456].setY(18);
    for (const double width : {0.0, 0.3}) {
        Drawing drawing;
        drawing.polyline(curve, {.width = width});
        const QRect ink = inked(toImage(drawing, {40, 20}, 10));
        EXPECT_NEAR(ink.top(), 20, 2);
        EXPECT_NEAR(ink.bottom(), 180, 2);
    }
}

TEST(Painter, GivesAPdfFontsAndNoImages) {
    Drawing drawing;
    drawing.circle({20, 20}, 5);
    drawMarkup(drawing, {20, 20}, "{g,1}t{t,1}f", {.AL = 90});
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&file);
        QPainter painter(&writer);
        paint(painter, drawing, writer.resolution() / 25.4);
    }
    EXPECT_TRUE(file.data().contains("LiberationSans"));
    EXPECT_FALSE(file.data().contains("/Subtype /Image"));
}

TEST(Drawing, RecordsNothingWithoutAFinitePosition) {
    Drawing drawing;
    drawing.line({0, 0}, {NAN, 1});
    drawing.circle({0, 0}, INFINITY);
    drawMarkup(drawing, {0, NAN}, "a");
    EXPECT_TRUE(drawing.isEmpty());
}

} // namespace
} // namespace ostralim
