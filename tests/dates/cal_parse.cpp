// Day, month and year texts: integers, the locale's month names, the two-digit-year
// window per calendar, Hebrew numerals and the Hijri and Hebrew month names.
#include "cal_support.h"

#include "dates/calendars.h"
#include "dates/converterror.h"
#include "dates/dateparse.h"

namespace {

// The fixture adds no members; tests change the locale through setLocale as needed.
class DateParsing : public caltest::LocaleFixture {};

// Hebrew letters by name, to keep the cases readable.
const QString alef = QString(QChar(0x05D0)), bet = QString(QChar(0x05D1)),
              zayin = QString(QChar(0x05D6)), het = QString(QChar(0x05D7)),
              tet = QString(QChar(0x05D8)), vav = QString(QChar(0x05D5)),
              yod = QString(QChar(0x05D9)), gimel = QString(QChar(0x05D2)),
              samekh = QString(QChar(0x05E1)), shin = QString(QChar(0x05E9)),
              tav = QString(QChar(0x05EA)), gershayim = QString(QChar(0x05F4)),
              geresh = QString(QChar(0x05F3));

} // namespace

// ParseDay accepts an optional sign, surrounding spaces and leading zeros, over the full int
// range. Empty text, inner spaces, trailing letters, a hex prefix, a lone sign and anything above
// 2147483647 throw EConvertError.
TEST_F(DateParsing, DaysAreDecimalIntegers) {
    const auto table = CreateCalendarTable(1);
    const std::pair<const char*, int> good[] = {{"12", 12}, {" 7 ", 7}, {"+3", 3},
                                                {"-2", -2}, {"007", 7}, {"2147483647", 2147483647}};
    for (const auto& [text, value] : good)
        EXPECT_EQ(table->ParseDay(QString::fromLatin1(text)), value) << text;
    for (const char* text : {"", " ", "x", "1x", "1 2", "2147483648", "99999999999", "-", "0x10"})
        EXPECT_THROW(table->ParseDay(QString::fromLatin1(text)), EConvertError) << text;
}

TEST_F(DateParsing, MonthsByLocaleNameOrNumber) {
    const auto table = CreateCalendarTable(1);
    // Locale names match regardless of case, in full or abbreviated form. Numbers are taken
    // without a range check, so "13" gives 13.
    const std::pair<const char*, int> good[] = {{"March", 3}, {"mar", 3}, {"DECEMBER", 12},
                                                {"jan", 1},   {"7", 7},   {"13", 13}};
    for (const auto& [text, value] : good)
        EXPECT_EQ(table->ParseMonth(2008, QString::fromLatin1(text)), value) << text;
    // A name with extra characters is not matched by prefix.
    EXPECT_THROW(table->ParseMonth(2008, QStringLiteral("Marchx")), EConvertError);
    // A locale without names never matches an empty text.
    setLocale(platform::LocaleSettings{});
    // Without the guard, an empty text could match an empty locale name, so it must throw instead.
    EXPECT_THROW(table->ParseMonth(2008, QString()), EConvertError);
}

TEST_F(DateParsing, TwoDigitYearsUseTheCalendarsWindow) {
    const auto gregorian = CreateCalendarTable(1);
    // The default window ends at 2029, so "29" is 2029 and "30" is 1930. Only texts of at most two
    // digits are windowed: "008" stays year 8 and "2008" is taken as is.
    const std::pair<const char*, int> defaultWindow[] = {{"29", 2029}, {"30", 1930}, {"5", 2005},
                                                         {"00", 2000}, {"99", 1999}, {"2008", 2008},
                                                         {"008", 8}};
    for (const auto& [text, value] : defaultWindow)
        EXPECT_EQ(gregorian->ParseYear(QString::fromLatin1(text)), value) << text;
    EXPECT_THROW(gregorian->ParseYear(QStringLiteral("y2k")), EConvertError);

    auto locale = englishLocale();
    // twoDigitYearMax is keyed by calendar type, and each table looks up its own entry.
    locale.twoDigitYearMax = {
        {platform::CAL_GREGORIAN, 2049}, {platform::CAL_THAI, 2572}, {platform::CAL_JAPAN, 99}};
    setLocale(locale);
    EXPECT_EQ(gregorian->ParseYear(QStringLiteral("49")), 2049);
    EXPECT_EQ(gregorian->ParseYear(QStringLiteral("50")), 1950);
    // With the Thai maximum 2572, "72" is 2572 and "73" falls a century back to 2473.
    EXPECT_EQ(CreateCalendarTable(7)->ParseYear(QStringLiteral("72")), 2572);
    EXPECT_EQ(CreateCalendarTable(7)->ParseYear(QStringLiteral("73")), 2473);
    // A Japanese maximum of 99 leaves two-digit years unchanged.
    EXPECT_EQ(CreateCalendarTable(3)->ParseYear(QStringLiteral("20")), 20);
    // A calendar the locale gives no window for keeps 2029.
    EXPECT_EQ(CreateCalendarTable(4)->ParseYear(QStringLiteral("30")), 1930);
}

TEST_F(DateParsing, HebrewNumerals) {
    // Tav 400, shin 300, samekh 60 and het 8 add up to 768; the gershayim mark adds nothing.
    // Fifteen is written tet plus vav, 9 + 6.
    EXPECT_EQ(dates::hebrewNumeralValue(tav + shin + samekh + gershayim + het), 768);
    EXPECT_EQ(dates::hebrewNumeralValue(tet + vav), 15);
    // Final forms count as their letters: final kaf, mem, nun, pe, tsadi.
    EXPECT_EQ(dates::hebrewNumeralValue(QString(QChar(0x05DA))), 20);
    EXPECT_EQ(dates::hebrewNumeralValue(QString(QChar(0x05DD))), 40);
    EXPECT_EQ(dates::hebrewNumeralValue(QString(QChar(0x05DF))), 50);
    EXPECT_EQ(dates::hebrewNumeralValue(QString(QChar(0x05E3))), 80);
    EXPECT_EQ(dates::hebrewNumeralValue(QString(QChar(0x05E5))), 90);
    // Text with characters outside the Hebrew numerals gives 0 rather than throwing.
    EXPECT_EQ(dates::hebrewNumeralValue(QStringLiteral("12 ab")), 0);
    // A single letter takes a trailing geresh, and longer numerals put gershayim before the last
    // letter.
    EXPECT_EQ(dates::hebrewNumeralText(1), alef + geresh);
    EXPECT_EQ(dates::hebrewNumeralText(13), yod + gershayim + gimel);
    EXPECT_EQ(dates::hebrewNumeralText(15), tet + gershayim + vav);
    EXPECT_EQ(dates::hebrewNumeralText(768), tav + shin + samekh + gershayim + het);
    // Every value from 1 to 999 must survive text and back unchanged.
    for (int n = 1; n <= 999; ++n)
        ASSERT_EQ(dates::hebrewNumeralValue(dates::hebrewNumeralText(n)), n) << n;
}

// The Hebrew table tries Hebrew numerals before decimal digits, and the numeral year 768 comes
// back as 5768.
TEST_F(DateParsing, HebrewTableReadsNumeralsFirst) {
    const auto table = CreateCalendarTable(8);
    EXPECT_EQ(table->ParseDay(tet + gershayim + vav), 15);
    EXPECT_EQ(table->ParseDay(QStringLiteral("15")), 15);
    EXPECT_EQ(table->ParseYear(tav + shin + samekh + gershayim + het), 5768);
    EXPECT_EQ(table->ParseMonth(5768, zayin), 7);
    // Yod plus gimel is 13, a month only in leap year 5768.
    EXPECT_EQ(table->ParseMonth(5768, yod + gimel), 13);
    // Month 13 of an ordinary year is no month; the text is no number either.
    EXPECT_THROW(table->ParseMonth(5769, yod + gimel), EConvertError);
    EXPECT_EQ(table->ParseMonth(5769, QStringLiteral("4")), 4);
    auto locale = englishLocale();
    // With the Hebrew window ending at 5799, "68" becomes 5768.
    locale.twoDigitYearMax = {{platform::CAL_HEBREW, 5799}};
    setLocale(locale);
    EXPECT_EQ(table->ParseYear(QStringLiteral("68")), 5768);
}

TEST_F(DateParsing, LunarTablesMatchTheirOwnMonthNames) {
    const char* ordinary[12] = {"Tishri", "Heshvan", "Kislev", "Tevet", "Shevat", "Adar",
                                "Nisan",  "Iyar",    "Sivan",  "Tamuz", "Av",     "Elul"};
    const char* leap[13] = {"Tishri", "Heshvan", "Kislev", "Tevet", "Shevat", "Adar I", "Adar II",
                            "Nisan",  "Iyar",    "Sivan",  "Tamuz", "Av",     "Elul"};
    // Leap years are matched against longMonthNamesLeap and ordinary years against longMonthNames.
    // That is why Nisan is month 8 in 5768 and month 7 in 5769.
    auto locale = englishLocale();
    locale.calendarType = platform::CAL_HEBREW;
    for (int i = 0; i < 12; ++i)
        locale.longMonthNames[i] = QString::fromLatin1(ordinary[i]);
    for (int i = 0; i < 13; ++i)
        locale.longMonthNamesLeap[i] = QString::fromLatin1(leap[i]);
    setLocale(locale);
    const auto hebrew = CreateCalendarTable(8);
    EXPECT_EQ(hebrew->ParseMonth(5768, QStringLiteral("nisan")), 8);
    EXPECT_EQ(hebrew->ParseMonth(5769, QStringLiteral("Nisan")), 7);
    EXPECT_EQ(hebrew->ParseMonth(5768, QStringLiteral("Adar II")), 7);
    EXPECT_EQ(hebrew->ParseMonth(5768, QStringLiteral("Elul")), 13);
    EXPECT_EQ(hebrew->ParseMonth(5769, QStringLiteral("Elul")), 12);

    const char* hijri[12] = {"Muharram", "Safar",     "Rabi I",     "Rabi II",
                             "Jumada I", "Jumada II", "Rajab",      "Shaaban",
                             "Ramadan",  "Shawwal",   "Dhul-Qidah", "Dhul-Hijjah"};
    locale = englishLocale();
    locale.calendarType = platform::CAL_HIJRI;
    for (int i = 0; i < 12; ++i)
        locale.longMonthNames[i] = QString::fromLatin1(hijri[i]);
    setLocale(locale);
    const auto table = CreateCalendarTable(6);
    EXPECT_EQ(table->ParseMonth(1429, QStringLiteral("ramadan")), 9);
    EXPECT_EQ(table->ParseMonth(1429, QStringLiteral("Dhul-Hijjah")), 12);
    EXPECT_EQ(table->ParseMonth(1429, QStringLiteral("3")), 3);
    // Names are matched whole, so a different spelling throws.
    EXPECT_THROW(table->ParseMonth(1429, QStringLiteral("Ramadhan")), EConvertError);
    // Names of another calendar are not this table's names.
    EXPECT_EQ(dates::calendarMonthName(*hebrew, 5768, 1), QString());
    EXPECT_EQ(dates::calendarMonthName(*table, 1429, 9), QStringLiteral("Ramadan"));
    // Month 13 has no Hijri name, so the result is empty.
    EXPECT_EQ(dates::calendarMonthName(*table, 1429, 13), QString());
}
