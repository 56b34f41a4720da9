#include "grid/electronics_file.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace ostralim {
namespace {

constexpr int closingCharacters = 2;

constexpr Wording noCycleLength{"In der Konfiguration fehlt die Zykluslänge.",
                                "The configuration has no cycle length."};
constexpr Wording noFirstCycle{"In der Konfiguration fehlt die Ermittlung des 1. Meßzyklus.",
                               "The configuration does not say where the first cycle begins."};
constexpr Wording badFirstCycle{"Die Zyklusnummer „%1“ der Konfiguration ist keine ganze Zahl ab 0.",
                                "The configuration's cycle number “%1” is not a whole number from 0."};
constexpr Wording noSeparator{"Das Trennzeichen der Spalten kommt nicht vor.",
                              "The separator of the values does not occur."};
constexpr Wording cutShort{"Nach dem letzten Trennzeichen stehen weniger als zwei Zeichen.",
                           "Fewer than two characters follow the last separator."};
constexpr Wording badControlLine{"Hier muß eine Zahl stehen, nicht „%1“.",
                                 "A number is needed here, not “%1”."};
constexpr Wording badCycleNumber{"Die Zyklusnummer %1 paßt nicht in die Reihenfolge.",
                                 "The cycle number %1 is out of order."};

/// Tabs stay.
QStringView withoutBlanks(QStringView text) {
    while (text.startsWith(' '))
        text = text.sliced(1);
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

std::optional<int> asCycleNumber(std::optional<double> number) {
    const bool whole = number && *number >= 0 && *number < 1e9 && *number == std::trunc(*number);
    return whole ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

/// The lines of a text, which end in CR LF, CR or LF. Blank lines at the end do not count.
class Lines {
public:
    explicit Lines(QStringView text) : text_(text), end_(text.size()) {
        while (end_ > 0 && text[end_ - 1].isSpace())
            --end_;
    }

    std::optional<QStringView> next() {
        if (position_ >= end_)
            return std::nullopt;
        const auto start = text_.begin() + position_;
        const QStringView line(start, std::find_if(start, text_.end(), [](QChar character) {
                                   return character == '\r' || character == '\n';
                               }));
        position_ += line.size();
        position_ += text_.sliced(position_).startsWith(u"\r\n") ? 2 : 1;
        ++number_;
        return line;
    }

    /// Passes over lines, up to and including the first that `matches`.
    void skipThrough(const std::function<bool(QStringView)>& matches) {
        for (auto line = next(); line && !matches(*line);)
            line = next();
    }

    void skip(qint64 count) {
        while (count > 0 && next())
            --count;
    }

    /// Of the line read last, from 1.
    int number() const { return number_; }

private:
    QStringView text_;
    qsizetype end_;
    qsizetype position_ = 0;
    int number_ = 0;
};

class CycleReader {
public:
    CycleReader(QStringView text, const ElectronicsConfiguration& configuration, int limit,
                const DamageQuestion& goOn)
        : lines_(text), settings_(configuration), limit_(limit), goOn_(goOn) {}

    std::vector<Cycle> read() {
        if (settings_.ZL < 1)
            throw ImportFailure{noCycleLength};
        if (settings_.TZS.isEmpty())
            readLinePerValue();
        else if (settings_.TZZ.isEmpty())
            readLinePerCycle();
        else
            readSeparatedCycles();
        return std::move(cycles_);
    }

private:
    void readLinePerCycle() {
        if (const auto first = firstCycle())
            lines_.skip(*first);
        else if (!settings_.KENZ1KZ.isEmpty())
            lines_.skipThrough([&](QStringView line) { return line.contains(settings_.KENZ1KZ); });

        for (auto line = lines_.next(); line && !isFull(); line = lines_.next(), ++number_) {
            if (settings_.ZL > 1 && !line->contains(settings_.TZS))
                throw ImportFailure{noSeparator, {}, lines_.number()};
            cut(*line, Qt::CaseSensitive);
        }
    }

    void readSeparatedCycles() {
        const QStringView line = lines_.next().value_or(QStringView());
        if (!line.contains(settings_.TZZ))
            return;
        for (qsizetype start = startOfFirstCycle(line); !isFull(); ++number_) {
            const qsizetype end = line.indexOf(settings_.TZZ, start + 1);
            if (end < 0)
                return;
            cut(line.sliced(start, end - start), Qt::CaseInsensitive);
            start = end + settings_.TZZ.size();
        }
    }

    qsizetype startOfFirstCycle(QStringView line) {
        if (const auto first = firstCycle()) {
            number_ = *first;
            // For cycle 0 the line is taken to begin with a separator.
            qsizetype start = *first == 0 ? settings_.TZZ.size() : 0;
            for (int skipped = 0; skipped < *first && start < line.size(); ++skipped) {
                const qsizetype separator = line.indexOf(settings_.TZZ, start);
                start = separator < 0 ? line.size() : separator + settings_.TZZ.size();
            }
            return start;
        }
        if (settings_.KENZ1KZ.isEmpty())
            throw ImportFailure{noFirstCycle};
        return line.indexOf(settings_.KENZ1KZ) + settings_.KENZ1KZ.size() + 1;
    }

    /// Takes the values out of one cycle's text. `firstSearch` is how the first separator is matched.
    void cut(QStringView text, Qt::CaseSensitivity firstSearch) {
        const int last = settings_.ZL - 1;
        qsizetype start = last == 0 ? settings_.TZS.size() : 0;
        for (int position = 0; position < last; ++position) {
            const qsizetype end =
                text.indexOf(settings_.TZS, start, position == 0 ? firstSearch : Qt::CaseSensitive);
            if (end < 0) {
                values_.clear();
                return askToGoOn(QString("ZyklusNr. %1 ist beschädigt!").arg(number_));
            }
            place(position, text.sliced(start, end - start));
            start = end + settings_.TZS.size();
        }
        if (text.size() - start < closingCharacters)
            throw ImportFailure{cutShort, {}, lines_.number(), settings_.TZZ.isEmpty() ? -1 : number_};
        place(last, text.sliced(start).chopped(closingCharacters));
        finishCycle();
    }

    void readLinePerValue() {
        const int length = settings_.ZL;
        int position = 0;
        if (const auto first = firstCycle()) {
            lines_.skip(qint64{*first} * length);
            number_ = *first;
        } else if (!settings_.KENZ1KZ.isEmpty()) {
            lines_.skipThrough([&](QStringView line) { return withoutBlanks(line) == settings_.KENZ1KZ; });
            number_ = lines_.number() / length;
            position = lines_.number() % length;
        }

        bool resumed = false;
        for (auto line = lines_.next(); line && !isFull(); line = lines_.next()) {
            if (position == 0 && !isCycleStart(*line)) {
                line = resynchronise();
                resumed = true;
                if (!line)
                    break;
            } else if (position == 1) {
                followNumber(*line, std::exchange(resumed, false));
            }
            place(position, *line);
            if (++position == length) {
                finishCycle();
                position = 0;
                ++number_;
            }
        }
        finishCycle();
    }

    double controlNumber(QStringView line) const {
        const auto number = parseFileNumber(line);
        if (!number)
            throw ImportFailure{badControlLine, withoutBlanks(line).toString(), lines_.number()};
        return *number;
    }

    bool isCycleStart(QStringView line) const { return controlNumber(line) == settings_.ZL - 1; }

    /// Gives up the cycle before, which was read out of step, and finds the next line that starts one.
    std::optional<QStringView> resynchronise() {
        if (cycles_.empty()) {
            askToGoOn("Elektronikvorgaben passen nicht zur Struktur der Elektronikdatei!");
        } else {
            askToGoOn(QString("ZyklusNr. %1 der Elektronikdatei ist beschädigt!").arg(number_ - 1));
            cycles_.pop_back();
        }
        ++number_;
        auto line = lines_.next();
        while (line && !isCycleStart(*line))
            line = lines_.next();
        return line;
    }

    void followNumber(QStringView line, bool gapIsKnown) {
        const auto number = asCycleNumber(controlNumber(line));
        if (!number || *number < number_)
            throw ImportFailure{badCycleNumber, withoutBlanks(line).toString(), lines_.number()};
        if (*number > number_ && !gapIsKnown)
            askToGoOn(QString("Es fehlen ein oder mehrere Zyklen nach ZyklusNr. %1 !").arg(number_ - 1));
        number_ = *number;
    }

    std::optional<int> firstCycle() const {
        const auto number = asCycleNumber(parseFileNumber(settings_.KENZ1NR));
        if (!number && !settings_.KENZ1NR.isEmpty())
            throw ImportFailure{badFirstCycle, settings_.KENZ1NR};
        return number;
    }

    void place(int position, QStringView text) {
        for (std::size_t i = 0; i < settings_.assignments.size(); ++i) {
            if (settings_.assignments[i].POSITION == position) {
                values_.resize(settings_.assignments.size(), {{}, lines_.number()});
                values_[i] = {withoutBlanks(text), lines_.number()};
            }
        }
    }

    /// A cycle of which no value is wanted gives no row.
    void finishCycle() {
        if (!values_.empty() && !isFull())
            cycles_.push_back({number_, std::exchange(values_, {})});
    }

    void askToGoOn(const QString& message) const {
        if (!goOn_(message))
            throw ImportCancelled();
    }

    bool isFull() const { return std::ssize(cycles_) > limit_; }

    Lines lines_;
    const ElectronicsConfiguration& settings_;
    int limit_;
    const DamageQuestion& goOn_;

    std::vector<Cycle> cycles_;
    int number_ = 0;                 ///< Of the cycle being read.
    std::vector<CycleValue> values_; ///< Of that cycle; empty until one is placed.
};

} // namespace

QString ImportFailure::text(Language language) const {
    constexpr int shownCharacters = 40;
    const QString place = cycle >= 0 ? Wording{"ZyklusNr. %1: ", "Cycle %1: "}.in(language).arg(cycle)
                          : line > 0 ? Wording{"Zeile %1: ", "Line %1: "}.in(language).arg(line)
                                     : QString();
    return place + reason.in(language).replace("%1", subject.left(shownCharacters));
}

QStringView fileDecimalSeparator(QStringView text) {
    return text.contains(',') ? u"," : u".";
}

std::optional<double> parseFileNumber(QStringView text) {
    return parseNumber(text, fileDecimalSeparator(text));
}

std::vector<Cycle> readCycles(QStringView text, const ElectronicsConfiguration& configuration, int limit,
                              const DamageQuestion& goOn) {
    return CycleReader(text, configuration, limit, goOn).read();
}

} // namespace ostralim
