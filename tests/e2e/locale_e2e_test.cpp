// Dates typed the way people of three locales write them, through the real
// program: the field takes a four-digit year in the locale's order, shows what
// was typed once the focus has left it (read back by copying it, as a person
// would), and the button sends that day to the server. Years before 1000 keep
// their four digits (15.04.0008).
#include "data/dbsupport.h"
#include "servercalls.h"
#include "x11driver.h"

#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

using namespace e2e;

namespace {

struct LocaleCase {
    const char* lang;      // LANG of the program; LC_ALL and LC_TIME are empty
    const char* typed;     // what the person types into the field
    const char* serverDay; // what o_transfer_talvon receives
    // What the field shows and a copy of its whole text takes, when not what
    // was typed: ar_EG shows the locale's digits, whichever digits were typed
    // (the direction mark before them is not part of the text Home selects).
    const char* shown = nullptr;
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.lang;
}

class LocaleE2E : public ::testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override {
        ASSERT_FALSE(display().isEmpty()) << "TT_E2E_DISPLAY is not set";
        config = qEnvironmentVariable("TT_CONFIG");
        ASSERT_FALSE(config.isEmpty()) << "TT_CONFIG is not set: no test database";
        ASSERT_EQ(server.error(), "");
    }

    int calls() { return server.count(); }
    bool waitForCalls(int n) { return server.waitFor(n); }
    std::string lastStartDate() { return server.lastStartDate(); }

    // Copies the focused field's whole text the way a keyboard user does and
    // waits until the clipboard holds `expected`; answers what it last held.
    static QString copyFieldText(const QString& expected) {
        Xdo::run({"key", "End", "shift+Home", "ctrl+c"});
        QString seen;
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            seen = clipboardText(1000).value_or(QString());
            if (seen == expected)
                break;
            QThread::msleep(50);
        }
        return seen;
    }

    QString config;
    dbtest::Admin admin;
    ServerCalls server{admin};
};

TEST_P(LocaleE2E, TypedFourDigitYearShowsAsTypedAndReachesTheServer) {
    const LocaleCase& t = GetParam();
    // As a person's keyboard for the script would: the native digits have keys.
    ASSERT_TRUE(Xdo::mapCharacters(QString::fromUtf8(t.typed)));
    Program program(
        {"TRANSTALVON_CONFIG=" + config, QStringLiteral("LANG=") + t.lang, "LC_ALL=", "LC_TIME="});
    const QStringList windows = Xdo::waitForWindows(program.pid(), kCaption);
    ASSERT_TRUE(program.waitForFirstPaint()) << "the window is on the screen";
    ASSERT_EQ(windows.size(), 1);
    const QString w = windows.first();
    const int before = calls();

    // The date field has the focus at start-up: select its text from the end
    // back to the start and type over it.
    Xdo::run({"windowfocus", "--sync", w});
    Xdo::run({"key", "End", "shift+Home"});
    Xdo::run({"type", "--delay", "20", QString::fromUtf8(t.typed)});
    Xdo::run({"key", "Tab"}); // the field commits and the button gets the focus

    Xdo::run({"key", "shift+Tab"}); // back into the field to copy what it shows
    const QString shown = QString::fromUtf8(t.shown ? t.shown : t.typed);
    EXPECT_EQ(copyFieldText(shown), shown);
    EXPECT_TRUE(Xdo::run({"search", "--all", "--pid", QString::number(program.pid()),
                          "--onlyvisible", "--name", "^transtalvon$"})
                    .isEmpty())
        << "no error box";

    Xdo::run({"key", "Tab", "space"}); // to the button, and press it
    ASSERT_TRUE(waitForCalls(before + 1));
    EXPECT_EQ(lastStartDate(), t.serverDay);
    // Closing the window is the business of window_e2e_test.cpp; the program
    // ends with the test.
}

INSTANTIATE_TEST_SUITE_P(
    PeopleOfFourLocales, LocaleE2E,
    ::testing::Values(LocaleCase{"en_US.UTF-8", "3/15/2008", "2008-03-15 00:00:00 AD"},
                      LocaleCase{"de_DE.UTF-8", "15.03.2008", "2008-03-15 00:00:00 AD"},
                      LocaleCase{"ro_RO.UTF-8", "15.04.0008", "0008-04-15 00:00:00 AD"},
                      LocaleCase{"ar_EG.UTF-8", "15/3/2008", "2008-03-15 00:00:00 AD", "١٥/٣/٢٠٠٨"},
                      // An Arabic keyboard types Arabic-Indic digits.
                      LocaleCase{"ar_EG.UTF-8", "١٥/٣/٢٠٠٨", "2008-03-15 00:00:00 AD"}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) {
        const bool latinDigits = static_cast<unsigned char>(info.param.typed[0]) < 0x80;
        return std::string(info.param.lang, 5) + (latinDigits ? "" : "_NativeDigits");
    });

} // namespace
