// Every locale ICU ships, and the calendar-keyword locales people choose: for
// dates spread over the locale calendar's whole range, the text the date field
// shows is never empty, its own regular-expression mask (compiled by the mask
// engine the field types through) admits it, and it reads back as the same day.
// The two generated masks of every locale compile, and the short date ICU
// itself writes for a Gregorian locale (native digits, bidi marks, no-break
// spaces, two-digit years) reads back as its day.
#include "fmt_fixture.h"

#include "dates/calendars.h"
#include "dates/datetext.h"
#include "editors/mask/regexpr.h"
#include "platform/clock.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cstring>
#include <memory>
#include <set>

using namespace fmt_test;

namespace {

// Locales whose calendar comes from a keyword rather than the region.
const char* const keywordLocales[] = {
    "ja_JP@calendar=japanese",         "zh_TW@calendar=roc",     "he_IL@calendar=hebrew",
    "th_TH@calendar=buddhist",         "ko_KR@calendar=dangi",   "ar_SA@calendar=islamic-civil",
    "ar_SA@calendar=islamic-umalqura", "fa_IR@calendar=persian", "en_US@calendar=japanese",
};

QStringList everyLocale() {
    QStringList ids;
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i)
        ids << QString::fromLatin1(locales[i].getName());
    for (const char* id : keywordLocales)
        ids << QString::fromLatin1(id);
    return ids;
}

// Whole days spread evenly over the table's range, both ends and the days
// around the table's era starts among them.
std::vector<TDateTime> datesAcross(const TcxCustomCalendarTable& table) {
    std::set<TDateTime> days;
    const double first = std::ceil(table.FirstDate());
    const double last = std::floor(table.LastDate());
    constexpr int steps = 64;
    for (int i = 0; i <= steps; ++i)
        days.insert(std::floor(first + (last - first) * i / steps));
    for (int i = 0; i < table.Eras().Count(); ++i)
        for (double d : {-1.0, 0.0})
            if (const double day = table.Eras()[i].StartDate() + d; day >= first && day <= last)
                days.insert(day);
    // Years before 1000, and the first day of the Reiwa era.
    for (double day :
         {dates::encodeDate(100, 1, 1), dates::encodeDate(8, 4, 15), dates::encodeDate(999, 12, 31),
          dates::encodeDate(2019, 4, 30), dates::encodeDate(2019, 5, 1)})
        if (day >= first && day <= last)
            days.insert(day);
    return {days.begin(), days.end()};
}

// Whether the mask engine, as the field uses it (case ignored), takes every
// character of the text and ends in a final state.
bool admits(TcxRegExpr& mask, const QString& text) {
    mask.Restart();
    for (QChar c : text)
        if (!mask.FeedChar(c))
            return false;
    return mask.IsComplete();
}

class EveryLocale : public FormatTest {
protected:
    void SetUp() override {
        FormatTest::SetUp();
        platform::setClock([] { return platform::LocalDateTime{2008, 3, 12, 10, 0, 0, 0}; });
    }
    void TearDown() override {
        platform::setClock({});
        FormatTest::TearDown();
    }
};

TEST_F(EveryLocale, FieldTextIsAdmittedByItsMaskAndReadsBackAsTheSameDay) {
    QStringList failures;
    int checked = 0;
    for (const QString& id : everyLocale()) {
        platform::setCurrentLocale(platform::LocaleSettings::fromIcu(id));
        const TcxFormatController* controller = GlobalFormatController();

        TcxRegExpr dateMask;
        dateMask.SetCaseInsensitive(true);
        try {
            dateMask.CompilePattern(controller->RegExprDateMask());
            TcxRegExpr dateTimeMask;
            dateTimeMask.CompilePattern(controller->RegExprDateTimeMask());
        } catch (const std::exception& e) {
            failures << id + QStringLiteral(": mask does not compile: ") +
                            QString::fromUtf8(e.what()) + u' ' + controller->RegExprDateMask();
            continue;
        }
        // The field types through the mask only on a Gregorian calendar; other
        // calendars take plain text.
        const bool masked = IsGregorianCalendar() && !controller->DateFormatInfo().isEmpty();
        const auto table = CreateLocaleCalendarTable();
        for (const TDateTime day : datesAcross(*table)) {
            ++checked;
            const QString text = dates::dateFieldText(day);
            QString problem;
            TDateTime back = NullDate;
            if (text.isEmpty())
                problem = QStringLiteral("no text");
            else if (masked && !admits(dateMask, text))
                problem = QStringLiteral("refused by ") + controller->RegExprDateMask();
            else if (!dates::dateFieldCommit(text, back) || back != day)
                problem = QStringLiteral("reads back as %1").arg(back, 0, 'f', 1);
            if (!problem.isEmpty()) {
                failures << QStringLiteral("%1: %2 «%3» %4")
                                .arg(id)
                                .arg(day, 0, 'f', 1)
                                .arg(text, problem);
                break;
            }
        }
    }
    EXPECT_GT(checked, 40000);
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " locales fail:\n"
                                    << failures.join(u'\n').toStdString();
}

bool icuCalendarIsGregorian(const QString& id) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(icu::Locale(id.toUtf8().constData()), status));
    return U_SUCCESS(status) && calendar && std::strcmp(calendar->getType(), "gregorian") == 0;
}

// ICU's own short-date text of a day, in the locale's calendar and digits.
QString icuShortDate(const QString& id, TDateTime day) {
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(
        icu::DateFormat::kShort, icu::Locale(id.toUtf8().constData())));
    format->setTimeZone(*icu::TimeZone::getGMT());
    // Date values count days from 1899-12-30; ICU counts milliseconds from 1970.
    const UDate at = (day - 25569.0 + 0.5) * U_MILLIS_PER_DAY;
    icu::UnicodeString text;
    format->format(at, text);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

TEST_F(EveryLocale, IcusOwnShortDateOfAGregorianLocaleReadsBack) {
    QStringList failures;
    for (const QString& id : everyLocale()) {
        platform::setCurrentLocale(platform::LocaleSettings::fromIcu(id));
        // ICU writes its own calendar; only the Gregorian one is that of the
        // locale's table here (a Persian date is no Gregorian text).
        if (!IsGregorianCalendar() || !icuCalendarIsGregorian(id))
            continue;
        // Inside the two-digit-year window of the fixed today, 12 March 2008.
        for (const TDateTime day : {dates::encodeDate(2008, 3, 15), dates::encodeDate(1999, 12, 31),
                                    dates::encodeDate(2019, 10, 10)}) {
            const QString text = icuShortDate(id, day);
            if (TextToDateSmart(text) != day) {
                failures << QStringLiteral("%1: «%2» reads as %3")
                                .arg(id, text)
                                .arg(TextToDateSmart(text), 0, 'f', 1);
                break;
            }
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " locales fail:\n"
                                    << failures.join(u'\n').toStdString();
}

} // namespace
