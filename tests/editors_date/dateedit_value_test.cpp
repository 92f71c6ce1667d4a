// The date field's value interface: EditValue, Date, the null date and
// committing typed text.
#include "dates/converterror.h"
#include "dates/formatcontroller.h"
#include "dates/formatsettings.h"
#include "editors/core/editerror.h"
#include "editors/date/dateedit.h"
#include "platform/clock.h"
#include "platform/locale.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Copies the current locale and sets only its short date pattern and separator, so "dd.MM.yyyy"
// texts parse whatever the machine's locale is; TearDown restores the copy.
class DateFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = platform::currentLocale();
        platform::LocaleSettings ro = saved;
        ro.shortDatePattern = "dd.MM.yyyy";
        ro.dateSeparator = ".";
        platform::setCurrentLocale(ro);
    }
    void TearDown() override { platform::setCurrentLocale(saved); }
    platform::LocaleSettings saved;
};
} // namespace

// Date reads a date value, a double (keeping the fraction 39500.25), an integer, or a text parsed
// with the dd.MM.yyyy pattern ("15.03.2008" gives 39522).
TEST_F(DateFieldTest, DateReadsEveryKindOfEditValue) {
    TcxDateEdit e;
    EXPECT_EQ(e.Date(), NullDate);
    EXPECT_TRUE(isNullEditValue(e.EditValue()));
    e.setEditValue(TcxDateValue{39448.0});
    EXPECT_EQ(e.Date(), 39448.0);
    EXPECT_EQ(e.text(), "01.01.2008");
    e.setEditValue(39500.25);
    EXPECT_EQ(e.Date(), 39500.25);
    e.setEditValue(std::int64_t{39501});
    EXPECT_EQ(e.Date(), 39501.0);
    e.setEditValue(QStringLiteral("15.03.2008"));
    EXPECT_EQ(e.Date(), 39522.0);
    // Values the display step cannot show are stored, refused for display
    // with "Could not convert to date", and read as the null date.
    for (const TcxEditValue& odd :
         {TcxEditValue(QStringLiteral("not a date")), TcxEditValue(true)}) {
        // A value that is no date is still stored as EditValue, but showing it throws
        // EConvertError, and Date then reads NullDate.
        try {
            e.setEditValue(odd);
            ADD_FAILURE() << "the display step showed a value that is no date";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "Could not convert to date");
        }
        EXPECT_EQ(e.EditValue(), odd);
        EXPECT_EQ(e.Date(), NullDate);
    }
}

TEST_F(DateFieldTest, WritingDateStoresADateOrNull) {
    TcxDateEdit e;
    e.setDate(39500.0);
    EXPECT_EQ(e.Date(), 39500.0);
    // setDate stores its number wrapped as a TcxDateValue.
    EXPECT_EQ(e.EditValue(), TcxEditValue(TcxDateValue{39500.0}));
    e.setDate(NullDate);
    EXPECT_EQ(e.Date(), NullDate);
    // Writing NullDate stores a null edit value and empties the shown text.
    EXPECT_TRUE(isNullEditValue(e.EditValue()));
    EXPECT_EQ(e.text(), "");
}

TEST_F(DateFieldTest, TypedTextCountsOnlyOnceCommitted) {
    TcxDateEdit e;
    e.setDate(39448.0);
    e.show();
    e.innerEdit()->setFocus();
    e.innerEdit()->selectAll();
    QTest::keyClicks(e.innerEdit(), "15.03.2008");
    // Text typed into the inner edit leaves Date alone until Return or validateEdit commits it.
    EXPECT_EQ(e.Date(), 39448.0) << "still typing: the committed value stands";
    QTest::keyClick(e.innerEdit(), Qt::Key_Return);
    EXPECT_EQ(e.Date(), 39522.0);

    e.innerEdit()->selectAll();
    QTest::keyClick(e.innerEdit(), Qt::Key_Delete);
    // An emptied field commits as NullDate rather than being refused.
    e.validateEdit();
    EXPECT_EQ(e.Date(), NullDate);
}

TEST_F(DateFieldTest, TextThatIsNotADateIsRefused) {
    TcxDateEdit e;
    e.setDate(39448.0);
    e.innerEdit()->selectAll();
    // "31.02.2008" fits the dd.MM.yyyy shape but is no real date, so committing it throws "Invalid
    // Date" and Date keeps 39448.
    QTest::keyClicks(e.innerEdit(), "31.02.2008");
    try {
        e.validateEdit();
        FAIL() << "31 February was accepted";
    } catch (const EcxEditValidationError& error) {
        EXPECT_EQ(error.message(), "Invalid Date");
    }
    EXPECT_EQ(e.Date(), 39448.0);
}

TEST_F(DateFieldTest, SmartWordsCommitRelativeToToday) {
    platform::setClock([] { return platform::LocalDateTime{2008, 3, 12, 9, 30, 0, 0}; });
    TcxDateEdit e;
    e.setDate(39448.0);
    const std::pair<const char*, double> cases[] = {
        {"today", 39519.0}, {"tomorrow+3", 39523.0}, {"yesterday", 39518.0}};
    for (auto [word, expected] : cases) {
        e.innerEdit()->selectAll();
        QTest::keyClicks(e.innerEdit(), word);
        QTest::keyClick(e.innerEdit(), Qt::Key_Return);
        EXPECT_EQ(e.Date(), expected) << word;
    }
    // The fixture's TearDown does not reset the clock, so it is cleared here; failed EXPECTs do
    // not return early, so this line still runs.
    platform::setClock({});
}
