#include "grid_fixture.h"

#include <QFile>

#include <limits>
#include <random>

namespace ostralim {
namespace {

using test::shown;

/// Each layout's settings, as SQL, and a file with the same two readings.
const struct {
    const char* settings;
    int firstPosition;
    QByteArray file;
} layouts[] = {
    {"ZL = 4, TZS = '<TAB>', KENZ1NR = '1'", 0,
     "Kopf\r\n02/01/2003\t09-05-00\t\xb5"
     "1.5kN\t1234\t*\n02/13/2003\t23-59-59\t \xb5-,25kN \t-.6 *\r\n\r\n \r\n"},
    {"ZL = 4, TZS = ';', TZZ = '#', KENZ1KZ = 'GO'", 0,
     "x#GO:02/01/2003;09-05-00;T1.5kN;1234;*#02/13/2003;23-59-59;T-,25kN;-.6;*#rest\r\nnever;read#"},
    {"ZL = 6", 2, "5\r0\r02/01/2003\r09-05-00\rT1.5kN\r1234\r 5 \r1\r02/13/2003\r23-59-59\rT-,25kN\r-.6"},
};

class Import : public test::GridFixture {
protected:
    /// `assignments` are rows of SPALTE, POSITION, PRAEFIX, SUFFIX and FAKTOR.
    void configure(const QString& settings, const QString& assignments) {
        presets.executeScript("DELETE FROM TQB_VE1; DELETE FROM TQB_VE2;"
                              "INSERT INTO TQB_VE1 (IDK, AKVK) VALUES (3, 'K'); UPDATE TQB_VE1 SET " +
                              settings +
                              "; INSERT INTO TQB_VE2 (SPALTE, POSITION, PRAEFIX, SUFFIX, FAKTOR) VALUES " +
                              assignments + "; UPDATE TQB_VE2 SET IDK = 3, MNR = rowid - 1");
        cells.removeRowsIf([](int) { return true; });
        cells.setInUse(true);
    }

    void configureForce(const QString& settings, int position, double factor = 1) {
        configure(settings, QString("('TU', %1, '', '', %2)").arg(position).arg(factor));
    }

    void configureAll(const QString& settings, int first) {
        configure(settings + ", DATUM = 'MM/TT/JJJJ', UHRZEIT = 'hh-mm-ss'",
                  QString("('Datum', %1, '', '', 1), ('Uhrzeit', %1 + 1, '', '', 1), ('XX', %1, '', '', 1),"
                          "('TU', %1 + 2, 'a', 'bc', NULL), ('UU', %1 + 3, '', '', 0.001)")
                      .arg(first));
    }

    bool import(const QByteArray& file) {
        const QString path = project.electronicsFolder() + "/a.dat";
        QFile written(path);
        EXPECT_TRUE(written.open(QFile::WriteOnly) && written.write(file) == file.size() && written.flush());
        return grid.IMPORTIEREN("K", path);
    }

    QString forces() const { return column(3).remove(",0"); }
    QString messages() { return prompts.take().remove("MSFlexGrid / Importieren: "); }
};

TEST_F(Import, GivesTheSameValuesInEveryLayoutAndLocale) {
    const std::vector<Value> expected{0.0, QDate(2003, 2, 1),  QTime(9, 5),       1.5,   1.234,
                                      1.0, QDate(2003, 2, 13), QTime(23, 59, 59), -0.25, -0.001};
    for (const char* locale : {"de_DE", "en_US"}) {
        const test::ScopedLocale scope(locale);
        for (const auto& [settings, firstPosition, file] : layouts) {
            configureAll(settings, firstPosition);
            EXPECT_TRUE(import(file));
            std::vector<Value> values;
            for (int i = 0; i < cells.rowCount() * 5; ++i)
                values.push_back(cells.value(i / 5, i % 5));
            EXPECT_TRUE(values == expected) << settings << ": " << shown(cells).toStdString();
        }
    }
    EXPECT_EQ(messages(), "");
}

TEST_F(Import, BeginsAndCutsWhereTheConfigurationSays) {
    const struct {
        const char* settings;
        int position;
        QByteArray file;
        QString forces;
    } cases[] = {
        {"ZL = 2, TZS = '<BLANK>'", 1, "a 1234\nb 5678", "12 56"},
        {"ZL = 2, TZS = ';', KENZ1KZ = 'GO'", 0, "go;;;\nxGOx\n1;..\n2;..", "1 2"},
        {"ZL = 1, TZS = '::'", 0, "..7..", "7"},
        {"ZL = 2, TZS = ';', TZZ = '##', KENZ1NR = '0'", 0, "##1;..##2;..##", "1 2"},
        {"ZL = 2, TZS = ';', TZZ = '##', KENZ1NR = '1'", 0, "##1;..##2;..##", "1 2"},
        {"ZL = 2, TZS = 'x', TZZ = '##', KENZ1NR = '2'", 0, "##1x..##2X..##3x..", "2"},
        {"ZL = 3, KENZ1NR = '1'", 2, "a\nb\nc\n2\n1\n7\n2\n2", "7"},
        {"ZL = 4, KENZ1KZ = 'GO'", 3, "a\nb\nc\nd\ne\nf\n GO\n7\n3\n2\nx\n8", "7 8"},
        {"ZL = 2, TZS = ';'", 0, "1;..\n\x80;..", "1 €"},
    };
    for (const auto& [settings, position, file, expected] : cases) {
        configureForce(settings, position);
        import(file);
        EXPECT_EQ(forces() + messages(), expected) << settings;
    }
}

TEST_F(Import, SkipsDamagedCyclesAfterOkAndChangesNothingAfterCancel) {
    const struct {
        const char* settings;
        QByteArray file;
        QString forces, message;
    } cases[] = {
        {"ZL = 4, TZS = ';'", ";;1;..\n;;9\n;;2;..", "1 2", "ZyklusNr. 1 ist beschädigt!"},
        {"ZL = 5, TZS = ';'", ";;1;;..\n;;9;", "1", "ZyklusNr. 1 ist beschädigt!"},
        {"ZL = 3, TZS = ';', TZZ = '#', KENZ1NR = '1'", "#;;1..#9#;;2..#", "1 2",
         "ZyklusNr. 2 ist beschädigt!"},
        {"ZL = 3", "2\n0\n10\n2\n4\n14\n2\n5\n15", "10 14 15",
         "Es fehlen ein oder mehrere Zyklen nach ZyklusNr. 0 !"},
        {"ZL = 4", "3\n0\n10\n0\n3\n1\n11\n3\n2\n12\n0\n3\n3\n13\n0", "10 13",
         "ZyklusNr. 1 der Elektronikdatei ist beschädigt!"},
        {"ZL = 3", "9\n9\n2\n1\n11", "11",
         "Elektronikvorgaben passen nicht zur Struktur der Elektronikdatei!"},
    };
    for (const auto& [settings, file, expected, message] : cases) {
        configureForce(settings, 2);
        prompts.answers = {Answer::Cancel};
        EXPECT_FALSE(import(file));
        EXPECT_EQ(forces() + messages(), message);
        EXPECT_TRUE(import(file));
        EXPECT_EQ(messages(), message);
        EXPECT_EQ(forces(), expected);
    }
}

TEST_F(Import, SaysWhatIsWrongAndWhereAndLeavesTheGrid) {
    const struct {
        const char* settings;
        QByteArray file;
        QString message;
    } cases[] = {
        {"ZL = 3, TZS = ';'", ";;1..\n\n;;2..", "Zeile 2: Das Trennzeichen"},
        {"ZL = 3, TZS = ';'", ";;1..\n;;2", "Zeile 2: Nach dem letzten Trennzeichen"},
        {"ZL = 3, TZS = ';'", ";;1..\n;;OVL..", "Zeile 2: „OVL“ ist keine Zahl."},
        {"ZL = 3, TZS = ';'", ";;3e38..", "Zeile 1: Die Zahl 3e38 ist zu groß."},
        {"ZL = 3, TZS = ';', TZZ = '#', KENZ1NR = '1'", "#;;1..#;;..#", "ZyklusNr. 2: Der Meßwert TU fehlt."},
        {"ZL = 3, TZS = ';', TZZ = '#'", "#;;1..#", "In der Konfiguration fehlt die Ermittlung"},
        {"ZL = 3", "2\n0\n1\nx", "Zeile 4: Hier muß eine Zahl stehen, nicht „x“."},
        {"ZL = 3", "2\n0\n1\n2\n0\n1", "Zeile 5: Die Zyklusnummer 0 paßt nicht"},
        {"ZL = 3, KENZ1NR = 'eins'", "2", "Die Zyklusnummer „eins“"},
        {"ZL = NULL", "2", "In der Konfiguration fehlt die Zykluslänge."},
        {"AKVK = 'L'", "2", "Es gibt keine Konfiguration „K“."},
        {"ZL = 3, IDK = 3.5", "2\n0\n1", "Tabelle TQB_VE1, Spalte IDK: keine ganze Zahl"},
        {"ZL = 3; INSERT INTO TQB_VE1 (IDK, AKVK) VALUES (3, 'L')", "2\n0\n1",
         "Tabelle TQB_VE1, Spalte IDK: die Nummer 3 kommt mehrfach vor"},
        {"ZL = 3", "", "Die Datei enthält keine Meßwerte"},
        {"ZL = 3",
         QByteArray("\x7f"
                    "ELF\0\1",
                    6),
         "Die Datei ist keine Textdatei."},
    };
    for (const auto& [settings, file, message] : cases) {
        configureForce(settings, 2, 10);
        fill(1);
        EXPECT_FALSE(import(file));
        EXPECT_EQ(messages().left(message.size()), message);
        EXPECT_EQ(shown(cells), "0|||1|");
    }
    EXPECT_FALSE(grid.IMPORTIEREN("K", folder.filePath("missing.dat")));
    EXPECT_TRUE(messages().contains("missing.dat"));

    grid.ZEILEENTFERNEN();
    EXPECT_FALSE(import("2\n0\n1"));
    EXPECT_TRUE(messages().startsWith("Die Tabelle hat keine Zeile."));
}

TEST_F(Import, ReadsNoColumnOfTheFileByALengthOrPositionThatIsNotWhole) {
    const struct {
        const char* settings;
        const char* assignment;
        const char* refusal;
    } cases[] = {
        {"ZL = 2.5", "('TU', 1, '', '', 1)", "Tabelle TQB_VE1, Spalte ZL: keine ganze Zahl"},
        {"ZL = 'zwei'", "('TU', 1, '', '', 1)", "Tabelle TQB_VE1, Spalte ZL: keine Zahl"},
        {"ZL = 2", "('TU', 1.5, '', '', 1)", "Tabelle TQB_VE2, Spalte POSITION: keine ganze Zahl"},
    };
    for (const auto& [settings, assignment, refusal] : cases) {
        configure(settings, assignment);
        fill(1);
        EXPECT_FALSE(import("0\n7\n1\n8"));
        EXPECT_EQ(messages(), refusal + QString("\nEs wurde nichts übernommen.")) << settings;
        EXPECT_EQ(shown(cells), "0|||1|");
    }
}

TEST_F(Import, RefusesNumbersBeyondSinglePrecisionWhateverTheFactor) {
    for (const double factor : {1.0, 0.001}) {
        for (const QString number : {"1e39", "-1e39", "3.5e38", "1e308", "1e400", "-1,5E+400"}) {
            configureForce("ZL = 3, TZS = ';'", 2, factor);
            fill(1);
            EXPECT_FALSE(import(";;1..\n;;" + number.toLatin1() + ".."));
            EXPECT_EQ(messages(),
                      "Zeile 2: Die Zahl " + number + " ist zu groß.\nEs wurde nichts übernommen.")
                << factor;
            EXPECT_EQ(shown(cells), "0|||1|");
        }
    }
}

TEST_F(Import, KeepsTheLargestFloatsStorable) {
    configureForce("ZL = 3, TZS = ';'", 2);
    EXPECT_TRUE(
        import(";;340282346638528859811704183484516925440..\n;;-340282346638528859811704183484516925440.."));
    EXPECT_EQ(valueAs<float>(cells.value(0, 3)), std::numeric_limits<float>::max());
    EXPECT_EQ(valueAs<float>(cells.value(1, 3)), -std::numeric_limits<float>::max());
}

TEST_F(Import, NeverOverwritesAReading) {
    configureForce("ZL = 3", 2);
    cells.setValue(0, 1, QDate(2020, 1, 1));
    import("2\n0\n7");
    import("2\n0\n8");
    cells.setRowCount(3);
    import("2\n0\n9");
    EXPECT_EQ(shown(cells), "0|||7,0|; 1|||8,0|; 2|||9,0|");
}

TEST_F(Import, GivesOneValueToEveryColumnThatTakesItsPosition) {
    configure("ZL = 3, TZS = ';'", "('TU', 1, 'a', 'N', 1), ('UU', 1, 'a1', 'N', 0.001)");
    EXPECT_TRUE(import("x;a1500N;..\ny;a-12,0N;.."));
    EXPECT_EQ(shown(cells), "0|||1500,0|0,500; 1|||-12,0|0,012");
}

TEST_F(Import, LeavesDatesAsReadWhenThePatternLacksAPart) {
    configure("ZL = 3, TZS = ';', DATUM = 'TT.MM', UHRZEIT = 'hh:mm:ss'",
              "('Datum', 0, '', '', 1), ('TU', 1, '', '', 1)");
    EXPECT_TRUE(import("13.12;1;..\n14.12.03;2;.."));
    EXPECT_EQ(shown(cells), "0|13.12||1,0|; 1|14.12.03||2,0|");
    EXPECT_EQ(messages(), "Es wurde für diese Konfiguration ein ungültiges Datumsformat im Menü "
                          "Elektronikvorgaben eingegeben!");
}

TEST_F(Import, NamesTheLimitOfReadings) {
    configureForce("ZL = 2, TZS = ';', TZZ = '#', KENZ1NR = '0'", 0);
    EXPECT_TRUE(import('#' + QByteArray("1;..#").repeated(32766)));
    EXPECT_FALSE(import("#1;..#"));
    EXPECT_TRUE(messages().contains("höchstens 32766"));
    EXPECT_EQ(cells.rowCount(), 32766);
}

TEST_F(Import, EitherSucceedsOrChangesNothingWhenAFileIsMutated) {
    const QByteArray alphabet("\r\n\t ;#:,.-e0159\xff");
    std::mt19937 random(1);
    for (auto [settings, firstPosition, whole] : layouts) {
        configureAll(settings, firstPosition);
        for (int round = 0; round < 500; ++round) {
            QByteArray file = whole;
            for (int change = 0; change <= round % 4; ++change)
                file.replace(random() % file.size(), random() % 4,
                             alphabet.mid(random() % alphabet.size(), random() % 3));
            fill(1);
            if (!import(file)) {
                ASSERT_EQ(shown(cells), "0|||1|") << file.toStdString();
                ASSERT_NE(messages(), "");
            }
            ASSERT_EQ(cells.number(0, 3), 1);
            prompts.take();
        }
    }
}

} // namespace
} // namespace ostralim
