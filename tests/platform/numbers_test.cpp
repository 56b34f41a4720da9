#include "platform/dates.h"
#include "platform/error.h"
#include "platform/labels.h"
#include "platform/numbers.h"
#include "platform/value.h"
#include "support/printing.h"
#include "support/scoped_locale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ostralim {
namespace {

TEST(Numbers, AreReadByTheLocaleWithoutGroupSeparators) {
    for (auto [text, value] :
         {std::pair{"2,65", 2.65}, {" -,5 ", -0.5}, {"+3", 3}, {"1,5E+03", 1500}, {"7,", 7}})
        EXPECT_EQ(parseNumber(QString(text)), value) << text;
    for (const char* text : {"1.5", "1.000,5", "", "-", "nan", "inf", "1e999", "1 2", "0x10", "+-1", "1,2,3"})
        EXPECT_EQ(parseNumber(QString(text)), std::nullopt) << text;

    const test::ScopedLocale english("en_US");
    EXPECT_EQ(parseNumber(u"1.5"), 1.5);
    EXPECT_EQ(parseNumber(u"1,500"), std::nullopt);
}

TEST(Numbers, TooLargeForADoubleAreToldFromOtherTexts) {
    for (const char* text : {"1e400", " -1,5E+400 ", "1e99999999999"})
        EXPECT_TRUE(isBeyondDouble(QString(text))) << text;
    for (const char* text : {"1e-400", "1e308", "inf", "1.5e400", "1e400x", ""})
        EXPECT_FALSE(isBeyondDouble(QString(text))) << text;
}

TEST(Numbers, AreWrittenByPattern) {
    const struct {
        float value;
        QString pattern, text;
    } cases[] = {
        {2.65f, "", "2,65"},
        {0.06f, "", "0,06"},
        {0, "", "0"},
        {-1200, "", "-1200"},
        {1.0f / 3, "", "0,3333333"},
        {0.00004f, "", "0,00004"},
        {1.5e7f, "", "1,5E+07"},
        {1.25e-9f, "", "1,25E-09"},
        {12.5f, "#0.000", "12,500"},
        {0.3f, "#0.0##", "0,3"},
        {99.96f, "0.0", "100,0"},
        {-0.04f, "0.0", "0,0"},
        {0.06f, "0.0", "0,1"},
        {0.006f, "0.0", "0,0"},
        {2.675f, "0.00", "2,68"},
        {2.5f, "##0", "2"},
        {1.5f, "##0", "2"},
        {0.5f, "0", "0"},
        {0, "#", ""},
        {7, "00", "07"},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(formatNumber(value, pattern), text) << value << ' ' << pattern;
}

TEST(Numbers, OfTheSetUpAreNeverFormattedToZero) {
    for (auto [value, text] :
         {std::pair{0.0004, "0,0004"}, {-0.0005, "-0,0005"}, {0.0126, "0,013"}, {0, "0,000"}})
        EXPECT_EQ(formatSetting(value, u"0.000"), text);
}

TEST(Numbers, NarrowWithHalvesToEvenOrOverflow) {
    for (auto [value, rounded] : {std::pair{1.5, 2}, {2.5, 2}, {-0.5, 0}, {2.51, 3}})
        EXPECT_EQ(toInteger(value), rounded) << value;
    EXPECT_THROW(toShort(32767.5), Error);
    EXPECT_THROW(toInteger(std::nan("")), Error);
    EXPECT_THROW(toSingle(1e39), Error);
}

TEST(Values, BecomeIntegersOnlyWhenTheyAreWhole) {
    const test::ScopedLocale german("de_DE");
    const struct {
        Value value;
        std::optional<int> integer;
    } cases[] = {
        {3.0, 3},
        {std::int64_t{-4}, -4},
        {QString("7"), 7},
        {Value(), 0},
        {true, -1},
        {2.5, {}},
        {2.5f, {}},
        {-0.5, {}},
        {QString("2,5"), {}},
        {QString("abc"), {}},
    };
    for (const auto& [value, integer] : cases) {
        const QString shown = valueAs<QString>(value);
        if (integer) {
            EXPECT_EQ(valueAs<int>(value), *integer) << shown.toStdString();
            EXPECT_EQ(valueAs<std::int16_t>(value), *integer) << shown.toStdString();
            continue;
        }
        for (const auto& convert : {+[](const Value& v) { return valueAs<int>(v); },
                                    +[](const Value& v) { return int(valueAs<std::int16_t>(v)); }}) {
            try {
                convert(value);
                ADD_FAILURE() << shown.toStdString() << " was taken as a whole number";
            } catch (const Error& failure) {
                EXPECT_EQ(failure.number(), ErrorNumber::TypeMismatch) << shown.toStdString();
            }
        }
    }
}

TEST(Dates, ComeDayFirstInEveryLocale) {
    for (auto [locale, shown] : {std::pair{"de_DE", "03.04.29"}, {"en_US", "03/04/29"}}) {
        const test::ScopedLocale scope(locale);
        EXPECT_EQ(formatDate({2029, 4, 3}), shown);
        for (const QDate date : {QDate(2029, 4, 3), QDate(1930, 1, 2), QDate(2031, 12, 1)}) {
            EXPECT_EQ(parseDate(formatDate(date)), date);
            EXPECT_EQ(parseDate(storedDate(date)), date);
        }
    }
    for (const char* text : {"31.02.24", "1.2", "1..2", "1.2.3.4", "heute", "1.2.202"})
        EXPECT_EQ(parseDate(QString(text)), std::nullopt) << text;
    EXPECT_EQ(formatTime(*parseTime(u"9:05")), "09:05:00");
    EXPECT_EQ(parseTime(u"24:00:00"), std::nullopt);
}

TEST(Labels, IgnoreCaseAndSortUmlautsWithTheirLetter) {
    EXPECT_EQ(compareLabels("Ä'1", "ä'1"), 0);
    EXPECT_LT(compareLabels("a1", "Ä1"), 0);
    EXPECT_LT(compareLabels("Ä1", "b"), 0);
}

} // namespace
} // namespace ostralim
