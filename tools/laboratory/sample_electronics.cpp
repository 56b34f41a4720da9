#include "laboratory/sample_electronics.h"

#include "store/data_access.h"

namespace ostralim {
namespace {

constexpr auto lineEnd = "\r\n";
constexpr auto endOfHeading = "[MESSWERTE]";

/// The columns of the readings, and the values of a cycle in their order.
const QStringList allColumns{"Datum", "Uhrzeit", "NU", "TU", "WU1", "WU2", "WU3", "WU4", "UU"};
const QStringList loggedColumns{"Datum", "Uhrzeit", "NU", "TU", "WU1", "WU2", "UU"};

/// Where each value has a line, a cycle begins with two more: the count of those that follow, and its number.
int controlLines(const SampleElectronics& electronics) {
    return electronics.TZS.isEmpty() ? 2 : 0;
}

QStringList valuesOf(const LoggedCycle& cycle, QString datePattern) {
    QStringList values{cycle.time.toString(datePattern.replace('T', 'd').replace('J', 'y')),
                       cycle.time.toString("HH:mm:ss")};
    for (const int reading : {cycle.NU, cycle.TU, cycle.WU1, cycle.WU2, cycle.UU})
        values << QString::number(reading);
    return values;
}

} // namespace

const SampleElectronics linePerCycle{.AKVK = "Beispiel CSV",
                                     .KOM = "Ein Meßzyklus je Zeile",
                                     .fileEnding = ".CSV",
                                     .TZS = ";",
                                     .KENZ1KZ = endOfHeading,
                                     .DATUM = "JJJJ-MM-TT"};
const SampleElectronics linePerValue{.AKVK = "Beispiel TXT",
                                     .KOM = "Ein Meßwert je Zeile",
                                     .fileEnding = ".TXT",
                                     .KENZ1NR = "0",
                                     .DATUM = "TT/MM/JJJJ"};
const SampleElectronics singleLine{.AKVK = "Beispiel DAT",
                                   .KOM = "Alle Meßzyklen in einer Zeile",
                                   .fileEnding = ".DAT",
                                   .TZS = ";",
                                   .TZZ = "/",
                                   .KENZ1NR = "1",
                                   .DATUM = "TT-MM-JJJJ"};

QByteArray SampleElectronics::file(const std::vector<LoggedCycle>& cycles) const {
    const QString heading = "Erfundene Messwerte, Kraefte in N, Wege in 0.001 mm";
    QString text;
    if (!TZZ.isEmpty())
        text = heading + TZZ;
    else if (!KENZ1KZ.isEmpty())
        text = QStringList{heading, loggedColumns.join(TZS), KENZ1KZ}.join(lineEnd) + lineEnd;

    for (int number = 0; number < std::ssize(cycles); ++number) {
        const QStringList values = valuesOf(cycles[number], DATUM);
        if (TZS.isEmpty()) {
            const QStringList control{QString::number(values.size() + 1), QString::number(number)};
            text += (control + values).join(lineEnd) + lineEnd;
        } else {
            // The import drops the last two characters of a cycle.
            text += values.join(TZS) + TZS + '*' + (TZZ.isEmpty() ? lineEnd : TZZ);
        }
    }
    return text.toLatin1();
}

void SampleElectronics::offer(const Project& project) const {
    Database& presets = project.cnnX_V;
    if (!isNull(presets.scalar("SELECT 1 FROM TQB_VE1 WHERE AKVK = ? COLLATE LABEL", {AKVK})))
        return;
    const int IDK = valueAs<int>(presets.scalar("SELECT max(IDK) FROM TQB_VE1")) + 1;
    const int first = controlLines(*this);

    // A configuration that was deleted may have left rows under this number.
    const auto rowsIn = [&](const char* table) {
        return Selection{presets, project.progress, table, {{"IDK", IDK}}};
    };
    rowsIn("TQB_VE3").remove();
    rowsIn("TQB_VE2").remove();

    rowsIn("TQB_VE1").write({{"AKVK", AKVK},
                             {"KOM", KOM},
                             {"ZL", first + static_cast<int>(loggedColumns.size())},
                             {"TZS", TZS},
                             {"TZZ", TZZ},
                             {"KENZ1NR", KENZ1NR},
                             {"KENZ1KZ", KENZ1KZ},
                             {"DATUM", DATUM},
                             {"UHRZEIT", QString("hh:mm:ss")}});
    for (int MNR = 0; MNR < allColumns.size(); ++MNR) {
        const auto place = static_cast<int>(loggedColumns.indexOf(allColumns[MNR]));
        presets.execute("INSERT INTO TQB_VE2 (IDK, MNR, SPALTE, POSITION, FAKTOR) VALUES (?, ?, ?, ?, 1)",
                        {IDK, MNR, allColumns[MNR], place < 0 ? Value() : Value(first + place)});
    }
}

} // namespace ostralim
