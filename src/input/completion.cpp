#include "input/completion.h"

#include "grid/cell.h"

#include <cmath>

namespace ostralim {
namespace {

constexpr double secondsPerMinute = 60;

bool isDateOrTime(const Value& value) {
    return asDate(value) || asTime(value);
}

/// Follows the force to tell whether the box moves, and how fast.
class ShearBox {
public:
    explicit ShearBox(const Drive& drive) : drive_(drive) {}

    void follow(double forceBefore, double force) {
        const bool wasLoaded = std::abs(forceBefore) >= drive_.FST;
        const bool isLoaded = std::abs(force) >= drive_.FST;
        if (isLoaded && !wasLoaded)
            moving_ = true;
        if (wasLoaded && !isLoaded)
            moving_ = firstShearing_ = false;
    }

    bool moving() const { return moving_; }

    /// In mm/min.
    std::optional<double> speed(double force) const {
        if (firstShearing_)
            return drive_.V1;
        const int direction = (force > 0) - (force < 0);
        return drive_.V2 ? std::optional(*drive_.V2 * direction) : std::nullopt;
    }

private:
    Drive drive_;
    bool moving_ = false;
    bool firstShearing_ = true;
};

} // namespace

bool isEmptyCell(const Value& value) {
    const auto* text = std::get_if<QString>(&value);
    return isNull(value) || (text && text->trimmed().isEmpty());
}

void completeLastMoment(std::span<TypedReading> readings, const QDateTime& now) {
    if (readings.empty())
        return;
    const QTime wholeSeconds = now.time().addMSecs(-now.time().msec());
    const TypedReading model =
        readings.size() > 1 ? readings[readings.size() - 2] : TypedReading{now.date(), wholeSeconds};
    TypedReading& last = readings.back();
    // What is not a date or a time above would only be refused again below.
    if (isEmptyCell(last.date) && isDateOrTime(model.date))
        last.date = model.date;
    if (isEmptyCell(last.time) && isDateOrTime(model.time))
        last.time = model.time;
}

void completeDisplacements(std::span<TypedReading> readings, const Drive& drive) {
    ShearBox box(drive);
    for (std::size_t i = 0; i < readings.size(); ++i) {
        TypedReading& reading = readings[i];
        const std::optional<double> force = asNumber(reading.force);
        if (!force || !isEmptyCell(reading.displacement))
            continue;
        if (i == 0) {
            reading.displacement = 0.0;
            continue;
        }
        const TypedReading& above = readings[i - 1];
        const std::optional<double> forceBefore = asNumber(above.force);
        if (!forceBefore)
            continue;

        box.follow(*forceBefore, *force);
        const std::optional<double> speed = box.speed(*force), start = asNumber(above.displacement);
        // A displacement above that is no number gives none: it would stand here unasked after it is mended.
        if (!start)
            continue;
        if (!box.moving()) {
            reading.displacement = above.displacement;
        } else if (speed) {
            const float seconds = ZEITDIFFERENZ(above.date, above.time, reading.date, reading.time);
            if (const double reached = *speed * seconds / secondsPerMinute + *start; std::isfinite(reached))
                reading.displacement = reached;
        }
    }
}

} // namespace ostralim
