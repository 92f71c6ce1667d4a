// Creating tables by identifier and from the locale, and the Gregorian test.
#include "cal_support.h"

#include "dates/calendars.h"
#include "dates/gregoriancalendartable.h"
#include "dates/hebrewcalendartable.h"
#include "dates/hijricalendartable.h"
#include "dates/japanesecalendartable.h"
#include "dates/koreancalendartable.h"
#include "dates/taiwancalendartable.h"
#include "dates/thaicalendartable.h"

#include <typeinfo>

// The fixture adds no members; the tests use caltest::LocaleFixture's setup as is.
class CalendarFactory : public caltest::LocaleFixture {};

// Identifiers 1, 2, 9 and 12 all make the Gregorian table type but keep their own CalendarId.
// Unknown identifiers such as 0, 13 and -4 fall back to the Gregorian table with CalendarId 1.
TEST_F(CalendarFactory, IdentifiersChooseTheTable) {
    struct Case {
        int id;
        const std::type_info& type;
        int calendarId;
        int algorithm;
    } cases[] = {
        {1, typeid(TcxGregorianCalendarTable), 1, 1},
        {2, typeid(TcxGregorianCalendarTable), 2, 1},
        {9, typeid(TcxGregorianCalendarTable), 9, 1},
        {12, typeid(TcxGregorianCalendarTable), 12, 1},
        {3, typeid(TcxJapaneseCalendarTable), 3, 1},
        {4, typeid(TcxTaiwanCalendarTable), 4, 1},
        {5, typeid(TcxKoreanCalendarTable), 5, 1},
        {6, typeid(TcxHijriCalendarTable), 6, 2},
        {7, typeid(TcxThaiCalendarTable), 7, 1},
        {8, typeid(TcxHebrewCalendarTable), 8, 3},
        {0, typeid(TcxGregorianCalendarTable), 1, 1},
        {13, typeid(TcxGregorianCalendarTable), 1, 1},
        {-4, typeid(TcxGregorianCalendarTable), 1, 1},
    };
    for (const Case& c : cases) {
        const auto table = CreateCalendarTable(c.id);
        ASSERT_TRUE(table) << c.id;
        const TcxCustomCalendarTable& made = *table;
        EXPECT_EQ(typeid(made), c.type) << c.id;
        EXPECT_EQ(table->CalendarId(), c.calendarId) << c.id;
        EXPECT_EQ(table->AlgorithmKind(), c.algorithm) << c.id;
        // The Japanese, Taiwan, Korean and Thai tables share algorithm kind 1 with the Gregorian
        // table, yet IsGregorianCalendar counts only the ones without eras.
        EXPECT_EQ(IsGregorianCalendar(table.get()),
                  c.algorithm == 1 && c.id != 3 && c.id != 4 && c.id != 5 && c.id != 7)
            << c.id;
    }
}

TEST_F(CalendarFactory, GregorianSubtypeSetsTheWeekStart) {
    // Each pair is a calendar identifier and its expected default week start: identifiers 9, 11
    // and 12 start on 1, identifier 10 on 6, and 1 and 2 on 0.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 0}, {9, 1}, {10, 6}, {11, 1}, {12, 1}};
    for (const auto& [id, start] : cases)
        EXPECT_EQ(CreateCalendarTable(id)->DefaultWeekStartDay(), start) << id;
    EXPECT_EQ(CreateCalendarTable(8)->DefaultWeekStartDay(), 0);
    EXPECT_EQ(CreateCalendarTable(6)->DefaultWeekStartDay(), 6);
}

TEST_F(CalendarFactory, LocaleTableFollowsTheLocaleOnEveryCall) {
    EXPECT_EQ(CreateLocaleCalendarTable()->CalendarId(), 1);
    // Without an argument, IsGregorianCalendar follows the current locale's calendar type.
    EXPECT_TRUE(IsGregorianCalendar());
    auto locale = englishLocale();
    locale.calendarType = platform::CAL_THAI;
    setLocale(locale);
    EXPECT_EQ(CreateLocaleCalendarTable()->CalendarId(), 7);
    EXPECT_FALSE(IsGregorianCalendar());
    // Calendar type 11 is one of the Gregorian subtypes, so it keeps its identifier and still
    // counts as Gregorian.
    locale.calendarType = 11;
    setLocale(locale);
    EXPECT_EQ(CreateLocaleCalendarTable()->CalendarId(), 11);
    EXPECT_TRUE(IsGregorianCalendar());
}

// The constructor arguments are number, start date, year shift, first era year and last era year,
// and Assign copies all five into b.
TEST(CalendarEras, EraObjectsAssignAllFields) {
    TcxEra a(4, 32515.0, 1988, 1, 8011);
    TcxEra b(0, 0.0, 0, 0, 0);
    b.Assign(a);
    EXPECT_EQ(b.Number(), 4);
    EXPECT_EQ(b.StartDate(), 32515.0);
    EXPECT_EQ(b.YearShift(), 1988);
    EXPECT_EQ(b.FirstEraYear(), 1);
    EXPECT_EQ(b.LastEraYear(), 8011);
}
