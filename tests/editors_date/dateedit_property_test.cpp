// A randomized walk over the real date field with real key and mouse events
// in the locales people use: after every action the shown text is one the
// locale's date mask admits (each character accepted in order), and every
// Enter either refuses the text, leaving Date as it was, or stores a date
// whose text is exactly what the field then shows.
#include "dates/datetext.h"
#include "dates/formatcontroller.h"
#include "dates/formatsettings.h"
#include "editors/date/dateedit.h"
#include "editors/mask/maskeditregexprmode.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "platform/locale.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

// One walk: the ICU locale name the fixture switches to, and the seed that fixes the whole action
// sequence.
struct WalkCase {
    const char* locale;
    unsigned seed;
};

// Names a failing walk by its locale and seed, so it can be replayed.
void PrintTo(const WalkCase& c, std::ostream* os) {
    *os << c.locale << " seed " << c.seed;
}

// Switches to the walk's locale and pins the clock before each walk, and undoes both afterwards in
// reverse order.
class DateFieldWalk : public ::testing::TestWithParam<WalkCase> {
protected:
    void SetUp() override {
        saved = platform::currentLocale();
        platform::setCurrentLocale(platform::LocaleSettings::fromIcu(GetParam().locale));
        platform::setClock([] { return platform::LocalDateTime{2008, 3, 12, 9, 30, 0, 0}; });
        // Exceptions handed to the platform handler are counted rather than passed on; the walk
        // reads a refused Enter as a rise in this counter.
        platform::setExceptionHandler([this](std::exception_ptr) { ++refusals; });
    }
    void TearDown() override {
        platform::setExceptionHandler({});
        platform::setClock({});
        platform::setCurrentLocale(saved);
    }
    platform::LocaleSettings saved;
    int refusals = 0;
};

// Whether every character of the text is accepted in order by the pattern.
bool admitted(const QString& mask, const QString& text) {
    TcxMaskEditRegExprMode check(nullptr);
    check.setCaseInsensitive(true);
    check.ModeSetMask(mask);
    // The mask is case-insensitive: characters keep the case they were typed in.
    return check.FormatThroughMask(text, true).compare(text, Qt::CaseInsensitive) == 0;
}

TEST_P(DateFieldWalk, ShownTextIsAdmittedAndCommitsMatchTheText) {
    // A real, active host window with a second control beside the field, so key and mouse events
    // go through normal focus and activation.
    QWidget host;
    host.setGeometry(100, 100, 300, 100);
    auto* button = new QPushButton(QStringLiteral("other"), &host);
    button->setGeometry(10, 60, 80, 25);
    auto* edit = new TcxDateEdit(&host);
    edit->setGeometry(10, 10, 121, 21);
    edit->setDate(39448.0);
    host.show();
    host.activateWindow();
    // Key clicks reach only the focused widget of an active window; without this wait the walk
    // could send its keys nowhere.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    edit->innerEdit()->setFocus(Qt::TabFocusReason);
    QLineEdit* inner = edit->innerEdit();
    // Read after SetUp switched the locale, so this is the walk's locale's mask.
    const QString mask = GlobalFormatController()->RegExprDateMask();
    ASSERT_FALSE(mask.isEmpty());

    std::mt19937 random(GetParam().seed);
    // Digits, the separators of all three locales, a space, and the letters and signs found in
    // smart words like today, tomorrow+3 and yesterday.
    const QString typed = QStringLiteral("0123456789./- todaymrwsbn+");
    QStringList log;
    for (int step = 0; step < 600; ++step) {
        // Fourteen kinds: 0 to 4 type a character (5 in 14), 5 to 12 are one key or click each,
        // and 13, reached through default, is Enter.
        const int kind = std::uniform_int_distribution<int>(0, 13)(random);
        const int before = refusals;
        const double dateBefore = edit->Date();
        QString action;
        switch (kind) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4: {
            const QChar c =
                typed.at(std::uniform_int_distribution<int>(0, int(typed.size()) - 1)(random));
            action = QStringLiteral("type '%1'").arg(c);
            QTest::keyClicks(inner, QString(c));
            break;
        }
        case 5:
            action = "Backspace";
            QTest::keyClick(inner, Qt::Key_Backspace);
            break;
        case 6:
            action = "Delete";
            QTest::keyClick(inner, Qt::Key_Delete);
            break;
        case 7:
            action = "Left";
            QTest::keyClick(inner, Qt::Key_Left);
            break;
        case 8:
            action = "Shift+Left";
            QTest::keyClick(inner, Qt::Key_Left, Qt::ShiftModifier);
            break;
        case 9:
            action = "Right";
            QTest::keyClick(inner, Qt::Key_Right);
            break;
        case 10: {
            // A click anywhere across the inner edit's width, at mid-height, moves the caret to a
            // random place in the text.
            const int x = std::uniform_int_distribution<int>(0, inner->width() - 1)(random);
            action = QStringLiteral("click at %1").arg(x);
            QTest::mouseClick(inner, Qt::LeftButton, {}, QPoint(x, inner->height() / 2));
            break;
        }
        case 11:
            // The drawn name is stored first and then decides the key, so the log shows the key
            // that was actually sent.
            action = std::uniform_int_distribution<int>(0, 1)(random) ? "Home" : "End";
            QTest::keyClick(inner, action == "Home" ? Qt::Key_Home : Qt::Key_End);
            break;
        case 12:
            action = "Escape";
            QTest::keyClick(inner, Qt::Key_Escape);
            break;
        default:
            action = "Enter";
            QTest::keyClick(inner, Qt::Key_Return);
            break;
        }
        log << action + " -> \"" + inner->text() + "\"";
        // The last twelve actions, each with the text it left, go into every failure message so a
        // failure can be followed.
        const QString trail = log.mid(std::max<qsizetype>(0, log.size() - 12)).join("\n  ");
        // ASSERT stops the walk at the first text the mask would not admit, since later steps
        // would start from a state that is already broken.
        ASSERT_TRUE(admitted(mask, inner->text()))
            << GetParam().locale << ": the mask does not admit the shown text after\n  "
            << trail.toStdString();
        if (action == "Enter") {
            // A refused commit must leave the stored date exactly as it was before this Enter.
            if (refusals > before) {
                EXPECT_EQ(edit->Date(), dateBefore)
                    << "a refused commit changed Date\n  " << trail.toStdString();
            } else {
                const double d = edit->Date();
                // An accepted commit must show exactly the text of the stored date, or an empty
                // text for NullDate.
                const QString expected = d == NullDate ? QString() : dates::dateFieldText(d);
                ASSERT_EQ(inner->text(), expected)
                    << "the committed date is not what the field shows\n  " << trail.toStdString();
            }
        }
    }
}

// Six walks, two seeds for each of the three locales.
const WalkCase kWalks[] = {{"ro_RO", 1}, {"ro_RO", 2}, {"en_US", 3},
                           {"en_US", 4}, {"de_DE", 5}, {"de_DE", 6}};

INSTANTIATE_TEST_SUITE_P(Locales, DateFieldWalk, ::testing::ValuesIn(kWalks));

} // namespace
