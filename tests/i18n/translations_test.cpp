// The controls' fixed texts follow the user's language: Romanian and German are
// built in, anything else keeps English.
#include "editors/date/calendarstrings.h"
#include "editors/mask/regexprstrings.h"
#include "platform/translations.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScopedPointer>

#include <gtest/gtest.h>

namespace {

class Translations : public ::testing::Test {
protected:
    void TearDown() override { platform::installTranslations(QLocale(QStringLiteral("en_US"))); }
};

struct Captions {
    const char* locale;
    const char* language; // loaded catalogue, empty for none
    const char* today;
    const char* clear;
    const char* invalidDate;
    const char* undo;
};

TEST_F(Translations, FollowTheLanguage) {
    const Captions cases[] = {
        {"ro_RO", "ro_RO", "Azi", "Șterge", "Dată nevalidă", "&Anulează"},
        {"de_DE", "de_DE", "Heute", "Löschen", "Ungültiges Datum", "&Rückgängig"},
        {"de_AT", "de_DE", "Heute", "Löschen", "Ungültiges Datum", "&Rückgängig"},
        {"en_US", "", "Today", "Clear", "Invalid Date", "&Undo"},
        {"fr_FR", "", "Today", "Clear", "Invalid Date", "&Undo"},
    };
    for (const Captions& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(platform::installTranslations(QLocale(QString::fromLatin1(c.locale))),
                  QString::fromLatin1(c.language));
        EXPECT_EQ(cxGetCalendarString(cxSDatePopupToday), QString::fromUtf8(c.today));
        EXPECT_EQ(cxGetCalendarString(cxSDatePopupClear), QString::fromUtf8(c.clear));
        EXPECT_EQ(QCoreApplication::translate("TcxEdit", "Invalid Date"),
                  QString::fromUtf8(c.invalidDate));
        // The line edit's own context menu takes its texts from the same catalogue.
        QLineEdit edit;
        QScopedPointer<QMenu> menu(edit.createStandardContextMenu());
        ASSERT_FALSE(menu->actions().isEmpty());
        EXPECT_TRUE(menu->actions().first()->text().startsWith(QString::fromUtf8(c.undo)))
            << menu->actions().first()->text().toStdString();
    }
}

TEST_F(Translations, EveryEngineMessageIsTranslated) {
    // A source text that drifted from the catalogue would fall back to English
    // silently; every message must come out translated in both languages.
    const int last = int(TcxRegExprText::scxRegExprTooDeep);
    for (const char* locale : {"ro_RO", "de_DE"}) {
        SCOPED_TRACE(locale);
        platform::installTranslations(QLocale(QStringLiteral("en_US")));
        QStringList english;
        for (int id = 0; id <= last; ++id)
            english << regExprText(TcxRegExprText(id));
        ASSERT_FALSE(platform::installTranslations(QLocale(QString::fromLatin1(locale))).isEmpty());
        for (int id = 0; id <= last; ++id) {
            const QString text = regExprText(TcxRegExprText(id));
            EXPECT_NE(text, english[id]) << english[id].toStdString();
            // The argument marker survives translation where the English text has one.
            EXPECT_EQ(text.contains(QLatin1String("%s")), english[id].contains(QLatin1String("%s")))
                << text.toStdString();
        }
    }
}

} // namespace
