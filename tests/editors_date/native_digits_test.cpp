// The date field in a locale that writes its own digits (ar_EG Arabic-Indic,
// fa_IR extended Arabic-Indic): typed digits of either form show in the
// locale's digits and commit the same date, the text keeps the locale's
// direction whatever is typed (a date-and-time text does not turn round when
// its AM/PM marker arrives), positions and selections speak of the editor's
// text, and a locale change shows the text in the new locale's form.
#include "dates/formatsettings.h"
#include "dates/smartwords.h"
#include "editors/date/dateedit.h"
#include "field_support.h"
#include "platform/clock.h"
#include "platform/locale.h"
#include "platform/localenotifier.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr double kNativeDay = 39522.0;
const QChar kRlm(char16_t(0x200F));

using field_test::useLocale;

class NativeDigitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = platform::currentLocale();
        cxResetResourceStrings();
        platform::setClock([] { return platform::LocalDateTime{2008, 3, 12, 9, 30, 0, 0}; });
    }
    void TearDown() override {
        m_host.reset();
        platform::setClock({});
        platform::setCurrentLocale(m_saved);
    }
    // A field in a window; Tab from a button enters it with its text selected.
    TcxDateEdit& field(TcxCalendarKind kind, TcxInputKind input, double value) {
        m_host = std::make_unique<QWidget>();
        m_host->setGeometry(100, 100, 400, 100);
        auto* button = new QPushButton(QStringLiteral("other"), m_host.get());
        button->setGeometry(10, 10, 80, 25);
        auto* e = new TcxDateEdit(m_host.get());
        e->setGeometry(100, 10, 260, 21);
        e->Properties().setKind(kind);
        e->Properties().setInputKind(input);
        e->setDate(value);
        button->setFocus();
        m_host->show();
        m_host->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_host.get()));
        m_button = button;
        return *e;
    }
    void enter(TcxDateEdit& e) {
        QTest::keyClick(m_button, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_TRUE(e.Focused());
    }
    static void type(TcxDateEdit& e, const QString& text) {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, e.innerEdit(), Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
    }
    // Where the line edit draws the caret before the editor's character p.
    static int xOf(TcxDateEdit& e, int p) {
        QLineEdit* inner = e.innerEdit();
        const int saved = inner->cursorPosition();
        inner->setCursorPosition(p + (inner->text().startsWith(kRlm) ? 1 : 0));
        const int x = inner->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        inner->setCursorPosition(saved);
        return x;
    }

private:
    platform::LocaleSettings m_saved;
    std::unique_ptr<QWidget> m_host;
    QPushButton* m_button = nullptr;
};

struct NativeTypedCase {
    const char* locale;
    TcxInputKind input;
    const char* typed; // UTF-8
    const char* text;  // the editor's text after typing
    const char* shown; // what the line edit shows, after its leading mark
};

void PrintTo(const NativeTypedCase& c, std::ostream* os) {
    *os << c.locale << (c.input == ikMask ? " mask " : " regexpr ") << c.typed;
}

class TypedNativeDigits : public NativeDigitsTest,
                          public ::testing::WithParamInterface<NativeTypedCase> {};

TEST_P(TypedNativeDigits, ShowInTheLocalesDigitsAndCommitTheSameDay) {
    const NativeTypedCase& c = GetParam();
    useLocale(QString::fromUtf8(c.locale));
    TcxDateEdit& e = field(ckDate, c.input, 39448.0);
    enter(e);
    type(e, QString::fromUtf8(c.typed));
    EXPECT_EQ(e.text(), QString::fromUtf8(c.text));
    EXPECT_EQ(e.innerEdit()->text(), kRlm + QString::fromUtf8(c.shown));
    QTest::keyClick(e.innerEdit(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(e.Date(), kNativeDay);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedNativeDigits,
    ::testing::Values(NativeTypedCase{"ar_EG", ikMask, "15032008", "15/03/2008", "١٥/٠٣/٢٠٠٨"},
                      NativeTypedCase{"ar_EG", ikMask, "١٥٠٣٢٠٠٨", "15/03/2008", "١٥/٠٣/٢٠٠٨"},
                      NativeTypedCase{"ar_EG", ikRegExpr, "15/3/2008", "15/3/2008", "١٥/٣/٢٠٠٨"},
                      NativeTypedCase{"ar_EG", ikRegExpr, "١٥/٣/٢٠٠٨", "15/3/2008", "١٥/٣/٢٠٠٨"},
                      NativeTypedCase{"fa_IR", ikRegExpr, "۲۰۰۸/۳/۱۵", "2008/3/15", "۲۰۰۸/۳/۱۵"}),
    [](const auto& info) {
        return std::string(info.param.locale).substr(0, 2) +
               (info.param.input == ikMask ? "Mask" : "RegExpr") +
               (QString::fromUtf8(info.param.typed).at(0).unicode() < 128 ? "Latin" : "Native");
    });

TEST_F(NativeDigitsTest, UnfocusedTheFieldShowsTheLocalesDigits) {
    useLocale(QStringLiteral("ar_EG"));
    TcxDateEdit& e = field(ckDate, ikMask, kNativeDay);
    EXPECT_EQ(e.text(), QStringLiteral("15/3/2008"));
    EXPECT_EQ(e.innerEdit()->text(), kRlm + QStringLiteral("١٥/٣/٢٠٠٨"));
    // A left-to-right locale with Latin digits shows the text as it is.
    // Qt's own formatter writes the same digits for the locale.
    EXPECT_EQ(QLocale(QStringLiteral("ar_EG")).toString(15), QStringLiteral("١٥"));
    useLocale(QStringLiteral("ro_RO"));
    platform::LocaleNotifier::instance().notifyLocaleChanged();
    EXPECT_EQ(e.text(), QStringLiteral("15.03.2008"));
    EXPECT_EQ(e.innerEdit()->text(), e.text());
}

// The AM/PM marker is a right-to-left letter: a line edit that took its
// direction from the text would put the time right of the date until the
// marker came, then turn the text round.
// ar_EG writes Arabic-Indic digits, ar_DZ Latin ones.
class MarkerDirection : public NativeDigitsTest,
                        public ::testing::WithParamInterface<const char*> {};

TEST_P(MarkerDirection, ADateAndTimeTextKeepsItsDirectionWhenTheMarkerArrives) {
    useLocale(QString::fromLatin1(GetParam()));
    const platform::LocaleSettings& l = platform::currentLocale();
    ASSERT_TRUE(l.rightToLeft);
    ASSERT_FALSE(l.hour24);
    for (bool withMarker : {false, true}) {
        TcxDateEdit& e = field(ckDateTime, ikRegExpr, 39448.0);
        enter(e);
        type(e, QStringLiteral("15/3/2008 3:45"));
        if (withMarker)
            type(e, QStringLiteral(" ") + l.amDesignator);
        const QString text = e.text();
        ASSERT_TRUE(text.startsWith(QStringLiteral("15/3/2008 3:45"))) << text.toStdString();
        // In the locale's direction the date is read first: it stands right
        // of the time, each number's digits left to right. (Positions inside
        // the numbers: at the edge of a number the caret's side depends on
        // the direction it is reached from.)
        const int day = xOf(e, 1);
        const int time = xOf(e, int(text.indexOf(u':')));
        EXPECT_GT(day, time) << "marker " << withMarker;
        EXPECT_LT(xOf(e, 1), xOf(e, 2)) << "marker " << withMarker;
        EXPECT_LT(xOf(e, 4), xOf(e, 5)) << "marker " << withMarker;
        QTest::keyClick(e.innerEdit(), Qt::Key_Return);
        EXPECT_NEAR(e.Date(), kNativeDay + (3 * 60 + 45) / 1440.0, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, MarkerDirection, ::testing::Values("ar_EG", "ar_DZ"),
                         [](const auto& info) {
                             return QString::fromLatin1(info.param).remove(u'_').toStdString();
                         });

TEST_F(NativeDigitsTest, PositionsAndSelectionsSpeakOfTheEditorsText) {
    useLocale(QStringLiteral("ar_EG"));
    TcxDateEdit& e = field(ckDate, ikRegExpr, kNativeDay);
    enter(e);
    e.setSelStart(3);
    e.setSelLength(1);
    EXPECT_EQ(e.SelText(), QStringLiteral("3"));
    EXPECT_EQ(e.innerEdit()->selectedText(), QStringLiteral("٣"));
    // Typing over the selection replaces that character of the text.
    type(e, QStringLiteral("4"));
    EXPECT_EQ(e.text(), QStringLiteral("15/4/2008"));
    // The mask completed the separator: the caret stands after it, and after
    // the line edit's leading mark.
    EXPECT_EQ(e.SelStart(), 5);
    EXPECT_EQ(e.innerEdit()->cursorPosition(), 6);
    // End and Backspace take the last digit, Home and Delete the first.
    QTest::keyClick(e.innerEdit(), Qt::Key_End);
    QTest::keyClick(e.innerEdit(), Qt::Key_Backspace);
    EXPECT_EQ(e.text(), QStringLiteral("15/4/200"));
    QTest::keyClick(e.innerEdit(), Qt::Key_Home);
    EXPECT_EQ(e.SelStart(), 0);
    QTest::keyClick(e.innerEdit(), Qt::Key_Delete);
    EXPECT_EQ(e.text(), QStringLiteral("5/4/200"));
    EXPECT_EQ(e.innerEdit()->text(), kRlm + QStringLiteral("٥/٤/٢٠٠"));
}

} // namespace
