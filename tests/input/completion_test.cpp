#include "input/completion.h"
#include "support/printing.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace ostralim {
namespace {

/// Readings a minute apart, across midnight. "5=2" is the force 5 with a typed displacement of 2.
std::vector<TypedReading> typed(const QString& forces) {
    std::vector<TypedReading> readings;
    QDateTime moment({2026, 2, 28}, {23, 58}, Qt::UTC);
    for (const QString& cell : forces.split(' ')) {
        readings.push_back({moment.date(), moment.time(), cell.section('=', 0, 0), cell.section('=', 1)});
        moment = moment.addSecs(60);
    }
    return readings;
}

TEST(Completion, DrivesTheBoxWhileTheForceIsAboveItsBound) {
    const Drive drive{.FST = 1, .V1 = 0.5, .V2 = 0.2};
    const struct {
        QString forces;
        Drive drive;
        QString displacements;
    } cases[] = {
        {"0 5 6 0,5 -5 -6", drive, "0|0,5|1|1|0,8|0,6"},
        {"0 0 1 6 0 3", drive, "0|0|0,5|1|1|1,2"},
        {"0 5 6", {.FST = 0, .V1 = 0.5}, "0|0|0"},
        {"0 5 6=2 7", drive, "0|0,5|2|2,5"},
        {"0 5=2 6", drive, "0|2|2"}, // The rise falls on a typed reading and is not seen.
        {"0 5 0 5 6", {.FST = 1, .V1 = 0.5}, "0|0,5|0,5||"},
        {"0 5 x 6 7", drive, "0|0,5|||"},
        // A typed text is no displacement to fill, nor one to go on from, nor a rise.
        {"0 5=abc 6", drive, "0|abc|"},
        {"0=xyz 0 0", drive, "xyz||"},
    };
    for (const auto& [forces, rule, displacements] : cases) {
        std::vector<TypedReading> readings = typed(forces);
        completeDisplacements(readings, rule);
        QStringList texts;
        for (const TypedReading& reading : readings)
            texts << valueAs<QString>(reading.displacement);
        EXPECT_EQ(texts.join('|'), displacements) << forces;
    }
}

TEST(Completion, DatesOnlyTheLastReading) {
    const QDateTime now({2026, 12, 24}, {9, 5, 7, 500});
    std::vector<TypedReading> readings(1);
    completeLastMoment(readings, now);
    EXPECT_EQ(readings[0].date, Value(now.date()));
    EXPECT_EQ(readings[0].time, Value(QTime(9, 5, 7)));

    readings = {{}, {QString("1.2.26"), QString("8:00")}, {{}, QString("8:30")}};
    completeLastMoment(readings, now);
    EXPECT_TRUE(isNull(readings[0].date));
    EXPECT_EQ(readings[2].date, readings[1].date);
    EXPECT_EQ(readings[2].time, Value(QString("8:30")));

    // Only an empty cell is filled, and only from a date or a time.
    const QString typed = "?";
    const struct {
        TypedReading above, last, completed;
    } cases[] = {
        {{QString("1.2.26"), QString("8:00")}, {typed, {}}, {typed, QString("8:00")}},
        {{QString("1.2.26"), typed}, {{}, QString(" ")}, {QString("1.2.26"), QString(" ")}},
        {{typed, QTime(8, 0)}, {}, {{}, QTime(8, 0)}},
    };
    for (const auto& [above, last, completed] : cases) {
        readings = {above, last};
        completeLastMoment(readings, now);
        EXPECT_EQ(readings[1].date, completed.date) << valueAs<QString>(last.date).toStdString();
        EXPECT_EQ(readings[1].time, completed.time) << valueAs<QString>(last.time).toStdString();
    }
}

} // namespace
} // namespace ostralim
