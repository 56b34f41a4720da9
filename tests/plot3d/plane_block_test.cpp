#include "platform/error.h"
#include "plot3d/plane_block.h"
#include "support/printing.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace ostralim {
namespace {

constexpr SpacePoint origin{-1, -1, 10};

/// "x y z, x y z", to two decimals.
QString describe(const SpaceLine& line) {
    QStringList points;
    for (const SpacePoint& point : line) {
        QStringList coordinates;
        for (float coordinate : point)
            coordinates << QString::number(std::round(coordinate * 100.0) / 100 + 0.0);
        points << coordinates.join(' ');
    }
    return points.join(", ");
}

QString describe(const std::vector<SpaceLine>& lines) {
    QStringList texts;
    for (const SpaceLine& line : lines)
        texts << describe(line);
    return texts.join(" | ");
}

/// Over 1 to 10 in x and y, which is the unit square.
PlaneBlock levelPlaneAnd(const Plane& second) {
    return {.first = {.A = 30}, .second = second, .XMINB = 1, .XMAXB = 10, .YMINB = 1, .YMAXB = 10};
}

TEST(PlaneBlock, StandsOnTheFloorWithItsTopInThePlane) {
    PlaneBlock block{.first = {30, -5, -2}, .second = {}, .XMINB = 1, .XMAXB = 100, .YMINB = 1, .YMAXB = 10};
    const BlockLines lines = blockOfOnePlane(block, origin);
    EXPECT_EQ(describe(lines.floor), "0 0 10, 0 1 10, 2 1 10, 2 0 10, 0 0 10");
    EXPECT_EQ(describe(lines.firstTop), "0 0 30, 0 1 25, 2 1 21, 2 0 26, 0 0 30");
    EXPECT_EQ(describe(lines.posts), "0 0 10, 0 0 30 | 0 1 10, 0 1 25 | 2 1 10, 2 1 21 | 2 0 10, 2 0 26");
    EXPECT_EQ(describe(lines.guides),
              "-1 0 10, 0 0 10 | -1 1 10, 0 1 10 | 0 -1 10, 0 0 10 | 2 -1 10, 2 0 10");

    block.YMINB = 0;
    EXPECT_THROW(blockOfOnePlane(block, origin), Error);
}

TEST(PlaneBlock, OutlinesTheFirstPlaneUpToWhereTheSecondCrossesIt) {
    const char* whole = "0 0 30, 0 1 30, 1 1 30, 1 0 30, 0 0 30";
    const struct {
        const char* what;
        Plane second;
        const char* outline;
    } cases[] = {
        {"at lg x = 0.5", {25, 0, 10}, "0 0 30, 0 1 30, 0.5 1 30, 0.5 0 30, 0 0 30"},
        {"the first being the lower", {35, 0, -10}, "0 0 30, 0 1 30, 0.5 1 30, 0.5 0 30, 0 0 30"},
        {"one corner left", {25, 10, 20}, "0 0 30, 0 0.5 30, 0.25 0 30, 0 0 30"},
        {"one corner cut off", {25, 10, -10}, "0 0 30, 0 0.5 30, 0.5 1 30, 1 1 30, 1 0 30, 0 0 30"},
        {"through the first corner", {30, 10, -20}, "0 0 30, 0.5 1 30, 1 1 30, 1 0 30, 0 0 30"},
        {"through the far corner", {20, -10, 20}, "0 0 30, 0 1 30, 1 1 30, 0.5 0 30, 0 0 30"},
        {"through two corners", {20, 10, 10}, "0 0 30, 0 1 30, 1 0 30, 0 0 30"},
        {"touching a corner", {10, 10, 10}, whole},
        {"outside", {5, 0, 10}, whole},
        {"parallel", {25, 0, 0}, whole},
    };
    for (const auto& [what, second, outline] : cases)
        EXPECT_EQ(describe(blockOfTwoPlanes(levelPlaneAnd(second), origin).firstTop), outline) << what;
}

TEST(PlaneBlock, RaisesThePostsBeyondTheCrossingToTheSecondPlane) {
    const BlockLines lines = blockOfTwoPlanes(levelPlaneAnd({25, 0, 10}), origin);
    EXPECT_EQ(describe(lines.secondTop), "0 0 25, 0 1 25, 1 1 35, 1 0 35, 0 0 25");
    EXPECT_EQ(describe(lines.posts),
              "0 0 10, 0 0 30 | 0 1 10, 0 1 30 | 1 1 10, 1 1 30 | 1 1 10, 1 1 35 | 1 0 10, 1 0 35");
}

} // namespace
} // namespace ostralim
