// The controls' fixed texts follow the user's language: Romanian and German
// catalogues are built in, Qt's own catalogue and CLDR's words serve the other
// languages. The real date field shows its refusal and its calendar's buttons in
// that language.
#include "dates/formatcontroller.h"
#include "dates/formatsettings.h"
#include "editors/date/calendarpopup.h"
#include "editors/date/calendarstrings.h"
#include "editors/date/dateedit.h"
#include "editors/date/timeedit.h"
#include "editors/mask/regexprstrings.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "platform/locale.h"
#include "platform/translations.h"
#include "platform/workarea.h"

#include "support/onexit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedPointer>
#include <QTest>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Each test installs catalogues for other locales; TearDown puts the en_US set back so a later
// test does not start in whatever language the last case left behind.
class Translations : public ::testing::Test {
protected:
    void TearDown() override { platform::installTranslations(QLocale(QStringLiteral("en_US"))); }
};

// One locale's expected results: the catalogues that should load and the texts the calendar, the
// edit error and the line edit's menu should then show.
struct Captions {
    const char* locale;
    // Compared with the return of installTranslations; de_AT expects de_DE, so a regional locale
    // falls back to the catalogue of its language.
    const char* language;   // our catalogue loaded, empty for none
    // Compared only with the part of qtTranslationLanguage before the first underscore, so "de"
    // matches whether Qt reports "de" or "de_DE".
    const char* qtLanguage; // language of Qt's catalogue loaded, empty for none
    const char* today;
    const char* now;
    const char* clear;
    const char* ok;
    const char* invalidDate;
    // Only a prefix of the first context menu action's text; the ampersand marks the mnemonic
    // letter.
    const char* undo;
};

// Ours where we have a catalogue (ro, de); elsewhere CLDR's words for "today"
// and "now" and Qt's own texts, while our error messages stay English.
const Captions kCaptions[] = {
    {"ro_RO", "ro_RO", "", "Azi", "Acum", "Șterge", "OK", "Dată nevalidă", "&Anulează"},
    {"de_DE", "de_DE", "de", "Heute", "Jetzt", "Löschen", "OK", "Ungültiges Datum", "&Rückgängig"},
    {"de_AT", "de_DE", "de", "Heute", "Jetzt", "Löschen", "OK", "Ungültiges Datum", "&Rückgängig"},
    {"en_US", "", "", "Today", "Now", "Clear", "OK", "Invalid Date", "&Undo"},
    {"fr_FR", "", "fr", "Aujourd’hui", "Maintenant", "Effacer", "OK", "Invalid Date", "&Annuler"},
    {"ar_EG", "", "ar", "اليوم", "الآن", "مسح", "حسنًا", "Invalid Date", "&تراجع"},
    {"he_IL", "", "he", "היום", "עכשיו", "נקה", "אישור", "Invalid Date", "&בטל"},
    {"ja_JP", "", "ja", "今日", "今", "クリア", "OK", "Invalid Date", "元に戻す(&U)"},
};

TEST_F(Translations, FollowTheLanguage) {
    for (const Captions& c : kCaptions) {
        SCOPED_TRACE(c.locale);
        // For en_US, fr_FR, ar_EG, he_IL and ja_JP none of our catalogues loads and the returned
        // name is empty.
        EXPECT_EQ(platform::installTranslations(QLocale(QString::fromLatin1(c.locale))),
                  QString::fromLatin1(c.language));
        // section keeps the language part, and an empty name stays empty, which is what ro_RO and
        // en_US expect.
        EXPECT_EQ(platform::qtTranslationLanguage().section(u'_', 0, 0),
                  QString::fromLatin1(c.qtLanguage));
        // The captions are read after each install, so every one must already reflect the
        // catalogue just loaded, not the previous locale's.
        EXPECT_EQ(cxGetCalendarString(cxSDatePopupToday), QString::fromUtf8(c.today));
        EXPECT_EQ(cxGetCalendarString(cxSDatePopupNow), QString::fromUtf8(c.now));
        EXPECT_EQ(cxGetCalendarString(cxSDatePopupClear), QString::fromUtf8(c.clear));
        EXPECT_EQ(cxGetCalendarString(cxSDatePopupOK), QString::fromUtf8(c.ok));
        // The "TcxEdit" context is ours only, so every locale without our catalogue gets the
        // English source text back.
        EXPECT_EQ(QCoreApplication::translate("TcxEdit", "Invalid Date"),
                  QString::fromUtf8(c.invalidDate));
        // The line edit's own context menu: ours for ro, Qt's for the others.
        QLineEdit edit;
        // createStandardContextMenu hands the menu to the caller; the scoped pointer deletes it at
        // the end of each pass.
        QScopedPointer<QMenu> menu(edit.createStandardContextMenu());
        // Stops the test before first() could be called on an empty action list.
        ASSERT_FALSE(menu->actions().isEmpty());
        // startsWith leaves room for text after the caption, such as a shortcut, which differs
        // between platforms.
        EXPECT_TRUE(menu->actions().first()->text().startsWith(QString::fromUtf8(c.undo)))
            << menu->actions().first()->text().toStdString();
    }
}

TEST_F(Translations, TheCalendarsButtonsSpeakTheUsersLanguage) {
    // A fixed 1280 by 1024 work area keeps the popup's placement independent of the real screen.
    platform::setWorkAreaProvider([](const QPoint&) { return QRect(0, 0, 1280, 1024); });
    for (const Captions& c : kCaptions) {
        SCOPED_TRACE(c.locale);
        platform::installTranslations(QLocale(QString::fromLatin1(c.locale)));
        // The date-and-time calendar shows all four buttons.
        TcxPopupCalendar calendar;
        calendar.setKind(ckDateTime);
        calendar.setDateButtons({btnToday, btnNow, btnClear, btnOk});
        calendar.show();
        const QString expected[] = {QString::fromUtf8(c.today), QString::fromUtf8(c.now),
                                    QString::fromUtf8(c.clear), QString::fromUtf8(c.ok)};
        const QAbstractButton* buttons[] = {calendar.todayButton(), calendar.nowButton(),
                                            calendar.clearButton(), calendar.okButton()};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(buttons[i]->text(), expected[i]);
            // A hidden button would pass the text check; visibility proves all four of the kind's
            // buttons are shown.
            EXPECT_TRUE(buttons[i]->isVisible()) << i;
            // Wide enough for the word in the calendar's font.
            EXPECT_GE(buttons[i]->width(), buttons[i]->fontMetrics().horizontalAdvance(expected[i]))
                << i;
        }
    }
    // Reached even when expectations fail, since only EXPECT checks run in the loop.
    platform::setWorkAreaProvider({});
}

TEST_F(Translations, EveryEngineMessageIsTranslated) {
    // A source text that drifted from the catalogue would fall back to English
    // silently; every message must come out translated in both languages.
    const int last = int(TcxRegExprText::scxRegExprTooDeep);
    // The English texts are collected again in each pass because the previous pass left ro_RO
    // installed.
    for (const char* locale : {"ro_RO", "de_DE"}) {
        SCOPED_TRACE(locale);
        platform::installTranslations(QLocale(QStringLiteral("en_US")));
        QStringList english;
        // Ids run from 0 to scxRegExprTooDeep, so that enumerator is taken as the last message.
        for (int id = 0; id <= last; ++id)
            english << regExprText(TcxRegExprText(id));
        // An empty name means no catalogue loaded, and every comparison below would then fail for
        // that reason alone.
        ASSERT_FALSE(platform::installTranslations(QLocale(QString::fromLatin1(locale))).isEmpty());
        for (int id = 0; id <= last; ++id) {
            const QString text = regExprText(TcxRegExprText(id));
            // A message without a catalogue entry comes back equal to its English form.
            EXPECT_NE(text, english[id]) << english[id].toStdString();
            // The argument marker survives translation where the English text has one.
            EXPECT_EQ(text.contains(QLatin1String("%s")), english[id].contains(QLatin1String("%s")))
                << text.toStdString();
        }
    }
}

struct FieldCase {
    const char* locale;
    // Digits that the locale's short date form cannot turn into a valid date.
    const char* typed; // not a date in the locale's short form
    const char* error;
    const char* today;
    const char* clear;
};

TEST_F(Translations, ConversionErrorsOfTheTimeEditorInTheUsersLanguage) {
    const struct {
        const char* locale;
        const char* time;
    } cases[] = {
        {"ro_RO", "Nu se poate converti în oră"},
        {"de_DE", "Umwandlung in eine Uhrzeit nicht möglich"},
        {"en_US", "Could not convert to time"},
    };
    // One properties object serves all locales, so its error text must follow the language at the
    // time of the throw.
    TcxTimeEditProperties properties;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        platform::installTranslations(QLocale(QString::fromLatin1(c.locale)));
        try {
            // A Boolean value must make secondsOf throw EcxEditError; if it returns, ADD_FAILURE
            // records that and the loop goes on.
            properties.secondsOf(TcxEditValue{true});
            ADD_FAILURE() << "a Boolean was taken as a time";
        } catch (const EcxEditError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.time));
        }
    }
}

TEST_F(Translations, TheDateFieldRefusesAndCaptionsItsCalendarInTheUsersLanguage) {
    const FieldCase cases[] = {
        {"ro_RO", "31022008", "Dată nevalidă", "Azi", "Șterge"},
        {"de_DE", "31022008", "Ungültiges Datum", "Heute", "Löschen"},
        {"en_US", "2302008", "Invalid Date", "Today", "Clear"},
    };
    // The current locale settings are saved to be restored by the OnExit below.
    const platform::LocaleSettings saved = platform::currentLocale();
    platform::setWorkAreaProvider([](const QPoint&) { return QRect(0, 0, 1280, 1024); });
    // A fixed clock keeps the editor's notion of today the same on every run.
    platform::setClock([] { return platform::LocalDateTime{2008, 3, 12, 9, 30, 0, 0}; });
    QStringList errors;
    // Errors raised inside the editor arrive here instead of being reported elsewhere; rethrowing
    // recovers the message from what().
    platform::setExceptionHandler([&errors](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            errors << QString::fromUtf8(x.what());
        }
    });
    // OnExit restores the hooks and locale on every way out of the test, including an ASSERT
    // failing mid-loop.
    const testsupport::OnExit restore([saved] {
        platform::setExceptionHandler({});
        platform::setClock({});
        platform::setWorkAreaProvider({});
        platform::setCurrentLocale(saved);
    });
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.locale);
        const QString locale = QString::fromLatin1(c.locale);
        platform::installTranslations(QLocale(locale));
        // The short date form comes from this locale, so the typed digits are parsed the way the
        // locale reads them.
        platform::setCurrentLocale(platform::LocaleSettings::fromIcu(locale));
        errors.clear();

        QWidget host;
        host.setGeometry(100, 100, 400, 300);
        auto* button = new QPushButton(QStringLiteral("Transfera"), &host);
        button->setGeometry(10, 100, 80, 25);
        auto* edit = new TcxDateEdit(&host);
        edit->setGeometry(255, 32, 121, 21);
        // The starting value, checked again after the refused entry.
        edit->setDate(39448.0);
        button->setFocus();
        host.show();
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
        // Tab from the button brings focus in by keyboard, as a user would.
        QTest::keyClick(button, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), edit->innerEdit());
        QTest::keyClicks(edit->innerEdit(), QString::fromLatin1(c.typed));
        QTest::keyClick(edit->innerEdit(), Qt::Key_Return);
        // Lets queued work finish so the handler has seen the error before it is checked.
        QApplication::processEvents();
        // Exactly one message: the refusal, in the locale's language.
        EXPECT_EQ(errors, QStringList{QString::fromUtf8(c.error)})
            << "typed " << edit->innerEdit()->text().toStdString();
        EXPECT_EQ(edit->Date(), 39448.0);

        // Escape drops the refused text before the popup is opened.
        QTest::keyClick(edit->innerEdit(), Qt::Key_Escape);
        QTest::keyClick(edit->innerEdit(), Qt::Key_Down, Qt::AltModifier);
        QApplication::processEvents();
        ASSERT_TRUE(edit->DroppedDown());
        // qobject_cast yields null if the popup is not a calendar, and the ASSERT then ends the
        // test.
        auto* calendar = qobject_cast<TcxPopupCalendar*>(edit->PopupControl());
        ASSERT_NE(calendar, nullptr);
        EXPECT_EQ(calendar->todayButton()->text(), QString::fromUtf8(c.today));
        EXPECT_EQ(calendar->clearButton()->text(), QString::fromUtf8(c.clear));
        // Closes the popup through whatever holds focus before the host is destroyed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QApplication::processEvents();
    }
}

} // namespace
