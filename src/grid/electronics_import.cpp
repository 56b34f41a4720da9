#include "grid/electronics_import.h"

#include "platform/code_page.h"
#include "platform/dates.h"
#include "platform/numbers.h"

#include <algorithm>

namespace ostralim {
namespace {

constexpr int scaledDecimals = 3;

constexpr Wording notText{"Die Datei ist keine Textdatei.", "The file is not a text file."};
constexpr Wording noReadings{"Die Datei enthält keine Meßwerte, die zu dieser Konfiguration passen.",
                             "The file holds no readings that fit this configuration."};
constexpr Wording tooMany{"Ein Versuch kann höchstens %1 Messungen enthalten.",
                          "A test can hold at most %1 readings."};
constexpr Wording missingValue{"Der Meßwert %1 fehlt.", "The value %1 is missing."};
constexpr Wording notANumber{"„%1“ ist keine Zahl.", "“%1” is not a number."};
constexpr Wording tooLarge{"Die Zahl %1 ist zu groß.", "The number %1 is too large."};

/// Where the three pairs of digits of a date or a time stand in its text.
using Places = std::array<qsizetype, 3>;

/// Nothing for no pattern, and, after a warning, for one that lacks a part.
std::optional<Places> checked(const QString& pattern, Places places, const char* name, Prompts& prompts) {
    if (std::ranges::min(places) >= 0)
        return places;
    if (!pattern.isEmpty())
        prompts.warn(importTitle, QString("Es wurde für diese Konfiguration ein ungültiges %1 im Menü "
                                          "Elektronikvorgaben eingegeben!")
                                      .arg(name));
    return std::nullopt;
}

std::optional<Places> datePlaces(const QString& pattern, Prompts& prompts) {
    const qsizetype year = pattern.contains("JJJJ") ? pattern.indexOf("JJJJ") + 2 : pattern.indexOf("JJ");
    return checked(pattern, {pattern.indexOf("TT"), pattern.indexOf("MM"), year}, "Datumsformat", prompts);
}

std::optional<Places> timePlaces(const QString& pattern, Prompts& prompts) {
    return checked(pattern, {pattern.indexOf("hh"), pattern.indexOf("mm"), pattern.indexOf("ss")},
                   "Zeitformat", prompts);
}

/// A date or a time. What is none stays a text, for the user to mend.
template <class T>
Value moment(QStringView text, const std::optional<Places>& places, QChar separator,
             std::optional<T> (*parse)(QStringView)) {
    QString ordered;
    if (places) {
        ordered.reserve(9);
        for (const qsizetype place : *places)
            ordered.append(text.mid(place, 2)).append(separator);
        text = QStringView(ordered).chopped(1);
    }
    const std::optional<T> parsed = parse(text);
    return parsed ? Value(*parsed) : Value(text.toString());
}

QStringView withoutAffixes(QStringView text, const ValueAssignment& assignment) {
    if (text.size() > assignment.PRAEFIX.size())
        text = text.sliced(assignment.PRAEFIX.size());
    if (text.size() > assignment.SUFFIX.size())
        text.chop(assignment.SUFFIX.size());
    return text;
}

/// A number of the file, which must fit a float, as every stored reading does. Nothing for no number.
std::optional<double> singleNumber(QStringView text) {
    const auto number = parseFileNumber(text);
    if (number ? !fitsSingle(*number) : isBeyondDouble(text, fileDecimalSeparator(text)))
        throw ImportFailure{tooLarge, text.toString()};
    return number;
}

/// Turns the texts of a file into the values of cells. Its failures do not yet say where.
struct Converter {
    std::optional<Places> date, time;

    Value operator()(QStringView raw, const ValueAssignment& assignment, ColumnKind kind) const {
        const QStringView text = withoutAffixes(raw, assignment);
        if (assignment.FAKTOR != 1)
            return scaled(text, assignment);
        if (text.isEmpty())
            return {};
        if (kind == ColumnKind::Date)
            return moment(text, date, '.', parseDate);
        if (kind == ColumnKind::Time)
            return moment(text, time, ':', parseTime);
        const auto number = singleNumber(text);
        return number ? Value(*number) : Value(text.toString());
    }

    static float scaled(QStringView text, const ValueAssignment& assignment) {
        const auto number = singleNumber(text);
        if (!number)
            throw text.isEmpty() ? ImportFailure{missingValue, assignment.SPALTE}
                                 : ImportFailure{notANumber, text.toString()};
        if (!fitsSingle(toSingle(*number) * assignment.FAKTOR))
            throw ImportFailure{tooLarge, text.toString()};
        return toSingle(roundTo(toSingle(*number) * assignment.FAKTOR, scaledDecimals));
    }
};

/// Keeps the assignments whose key a column has, and answers those columns.
std::vector<int> findTargets(std::vector<ValueAssignment>& assignments, const GridModel& grid) {
    const auto columnOf = [&](const ValueAssignment& assignment) {
        int column = grid.columnCount() - 1;
        while (column >= 0 && grid.columns()[column].ELSELEK != assignment.SPALTE)
            --column;
        return column;
    };
    std::erase_if(assignments, [&](const auto& one) { return columnOf(one) < grid.fixedColumns(); });
    std::vector<int> targets(assignments.size());
    std::ranges::transform(assignments, targets.begin(), columnOf);
    return targets;
}

/// Readings are appended, but a row that is only waiting for one is used first. Files with one value
/// per line take such a row at the end of any grid, the others only when it is the only row.
int startRow(const GridModel& grid, bool linePerValue) {
    const int last = grid.rowCount() - 1;
    bool reusable = linePerValue || last == 0;
    for (int column = 0; column < grid.columnCount(); ++column)
        if (grid.columns()[column].ELSTYP == ColumnKind::Free && !isNull(grid.value(last, column)))
            reusable = false;
    return reusable ? last : last + 1;
}

std::vector<Value> convert(const std::vector<Cycle>& cycles, const ElectronicsConfiguration& configuration,
                           const std::vector<ColumnKind>& kinds, Prompts& prompts) {
    const Converter converter{datePlaces(configuration.DATUM, prompts),
                              timePlaces(configuration.UHRZEIT, prompts)};
    const bool oneLine = !configuration.TZS.isEmpty() && !configuration.TZZ.isEmpty();
    std::vector<Value> values;
    values.reserve(cycles.size() * kinds.size());
    for (const Cycle& cycle : cycles) {
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            try {
                values.push_back(converter(cycle.values[i].text, configuration.assignments[i], kinds[i]));
            } catch (ImportFailure& failure) {
                failure.line = cycle.values[i].line;
                failure.cycle = oneLine ? cycle.number : -1;
                throw;
            }
        }
    }
    return values;
}

bool isUnderstood(const Value& value) {
    return !isNull(value) && !std::holds_alternative<QString>(value);
}

/// The values of at most `room` readings, one reading after the other.
std::vector<Value> stage(const QByteArray& file, const ElectronicsConfiguration& configuration,
                         const std::vector<ColumnKind>& kinds, int room, Prompts& prompts) {
    if (file.contains('\0'))
        throw ImportFailure{notText};
    const QString text = fromWindowsText(file);
    const std::vector<Cycle> cycles = readCycles(text, configuration, room, [&](const QString& message) {
        return prompts.warnAndGoOn(importTitle, message);
    });
    if (std::ssize(cycles) > room)
        throw ImportFailure{tooMany, QString::number(GridModel::maximumRows)};
    std::vector<Value> values = convert(cycles, configuration, kinds, prompts);
    if (std::ranges::none_of(values, isUnderstood))
        throw ImportFailure{noReadings};
    return values;
}

} // namespace

void importReadings(const QByteArray& file, ElectronicsConfiguration configuration, GridModel& grid,
                    Prompts& prompts) {
    const std::vector<int> targets = findTargets(configuration.assignments, grid);
    std::vector<ColumnKind> kinds;
    for (const int column : targets)
        kinds.push_back(grid.columns()[column].ELSTYP);
    const int firstRow = startRow(grid, configuration.TZS.isEmpty());
    std::vector<Value> values = stage(file, configuration, kinds, GridModel::maximumRows - firstRow, prompts);

    for (int column = 0; firstRow < grid.rowCount() && column < grid.columnCount(); ++column)
        grid.setValue(firstRow, column, {});
    grid.setValues(firstRow, targets, std::move(values));
    grid.AKTUALISIEREN();
}

} // namespace ostralim
