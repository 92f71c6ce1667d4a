// The mask on a real QLineEdit through TcxMaskLineEditAdapter, driven with
// QTest key events: native digits, bidi marks and no-break spaces typed and
// pasted into a day/month/year field, and undo and redo with Ctrl+Z,
// Ctrl+Shift+Z and Ctrl+Y, as key tables.
#include "dates/formatsettings.h"
#include "editors/mask/maskeditregexprexmode.h"
#include "editors/mask/masklineeditadapter.h"
#include "platform/locale.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A day/month/year mask of a locale whose date separator is "/", as ar_EG
// writes d/M/yyyy.
const QString kDayMonthYear =
    QStringLiteral(R"x(([012]?[1-9]|[123]0|31)/(0?[1-9]|1[012])/\d\d\d\d)x");

class AdapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = platform::currentLocale();
        platform::LocaleSettings locale;
        locale.dateSeparator = QStringLiteral("/");
        platform::setCurrentLocale(locale);
        m_edit = std::make_unique<QLineEdit>();
        m_adapter = new TcxMaskLineEditAdapter(m_edit.get());
        auto mode = std::make_unique<TcxMaskEditRegExprExMode>(m_adapter);
        mode->ModeSetMask(kDayMonthYear);
        m_adapter->setMode(std::move(mode));
        m_edit->show();
        m_edit->activateWindow();
        m_edit->setFocus();
    }
    void TearDown() override {
        m_edit.reset();
        platform::setCurrentLocale(m_saved);
    }

    // Plays a script of keys: characters are typed; {Z} Ctrl+Z, {SZ}
    // Ctrl+Shift+Z, {Y} Ctrl+Y, {BS} Backspace, {L} Left, {V} Ctrl+V.
    void play(const QString& script) {
        for (int i = 0; i < script.size(); ++i) {
            const QChar c = script.at(i);
            if (c != u'{') {
                if (c.unicode() < 128)
                    QTest::keyClick(m_edit.get(), char(c.unicode()));
                else
                    typeUnicode(c);
                continue;
            }
            const int close = script.indexOf(u'}', i);
            const QString name = script.mid(i + 1, close - i - 1);
            i = close;
            if (name == "Z")
                QTest::keyClick(m_edit.get(), Qt::Key_Z, Qt::ControlModifier);
            else if (name == "SZ")
                QTest::keyClick(m_edit.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            else if (name == "Y")
                QTest::keyClick(m_edit.get(), Qt::Key_Y, Qt::ControlModifier);
            else if (name == "BS")
                QTest::keyClick(m_edit.get(), Qt::Key_Backspace);
            else if (name == "L")
                QTest::keyClick(m_edit.get(), Qt::Key_Left);
            else if (name == "V")
                QTest::keyClick(m_edit.get(), Qt::Key_V, Qt::ControlModifier);
            else
                ADD_FAILURE() << "unknown key " << name.toStdString();
        }
    }
    // A character without a key of its own, as an input method or a
    // keyboard layout delivers it: a key press carrying only the text.
    void typeUnicode(QChar c) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(m_edit.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(m_edit.get(), &release);
    }
    // "15/|3" for a caret, "1[5/]3" for a selection.
    std::string render() const {
        QString r = m_edit->text();
        if (m_edit->hasSelectedText()) {
            r.insert(m_edit->selectionStart() + m_edit->selectionLength(), u']');
            r.insert(m_edit->selectionStart(), u'[');
        } else {
            r.insert(m_edit->cursorPosition(), u'|');
        }
        return r.toStdString();
    }

    std::unique_ptr<QLineEdit> m_edit;
    TcxMaskLineEditAdapter* m_adapter = nullptr;

private:
    platform::LocaleSettings m_saved;
};

struct InputCase {
    const char* clipboard; // UTF-8; pasted with Ctrl+V before the keys
    const char* keys;      // UTF-8, see AdapterTest::play
    const char* result;
};

void PrintTo(const InputCase& c, std::ostream* os) {
    if (*c.clipboard != '\0')
        *os << "paste \"" << c.clipboard << "\", ";
    *os << "keys \"" << c.keys << '"';
}

class AdapterInputTest : public AdapterTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(AdapterInputTest, TakesNativeDigitsAndDropsMarks) {
    const InputCase& c = GetParam();
    if (*c.clipboard) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        play(QStringLiteral("{V}"));
    }
    play(QString::fromUtf8(c.keys));
    EXPECT_EQ(render(), c.result) << c.clipboard << " " << c.keys;
}

const InputCase kInput[] = {
    // Arabic-Indic digits, and ASCII digits with right-to-left marks after
    // the fields, as ICU writes an ar_EG short date
    {"\xd9\xa1\xd9\xa5/\xd9\xa3/\xd9\xa2\xd9\xa0\xd9\xa0\xd9\xa8", "", "15/3/2008|"},
    {"15\xe2\x80\x8f/3\xe2\x80\x8f/2008", "", "15/3/2008|"},
    {"\xd9\xa1\xd9\xa5\xe2\x80\x8f/\xd9\xa3\xe2\x80\x8f/\xd9\xa2\xd9\xa0\xd9\xa0\xd9\xa8", "",
     "15/3/2008|"},
    // Persian and Devanagari digits
    {"\xdb\xb1\xdb\xb5/\xdb\xb3/\xdb\xb2\xdb\xb0\xdb\xb0\xdb\xb8", "", "15/3/2008|"},
    {"\xe0\xa5\xa7\xe0\xa5\xab/\xe0\xa5\xa9/2008", "", "15/3/2008|"},
    // typed: each digit as it comes, completion adding the separators; a
    // mark typed on its own is nothing
    {"", "\xd9\xa1\xd9\xa5\xd9\xa3\xd9\xa2\xd9\xa0\xd9\xa0\xd9\xa8", "15/3/2008|"},
    {"",
     "1\xe2\x80\x8f"
     "5\xe2\x80\x8f"
     "3",
     "15/3/|"},
    // a no-break space is a space, which this mask does not take
    {"1\xc2\xa0"
     "5/3/2008",
     "", "15/3/2008|"},
};

INSTANTIATE_TEST_SUITE_P(ArabicStyle, AdapterInputTest, ::testing::ValuesIn(kInput));

struct UndoCase {
    const char* keys;
    const char* result;
    bool canUndo;
    bool canRedo;
};

void PrintTo(const UndoCase& c, std::ostream* os) {
    *os << "keys \"" << c.keys << '"';
}

class AdapterUndoTest : public AdapterTest, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(AdapterUndoTest, StepsThroughEarlierTexts) {
    const UndoCase& c = GetParam();
    play(QString::fromUtf8(c.keys));
    EXPECT_EQ(render(), c.result) << c.keys;
    EXPECT_EQ(m_adapter->canUndo(), c.canUndo) << c.keys;
    EXPECT_EQ(m_adapter->canRedo(), c.canRedo) << c.keys;
}

const UndoCase kUndo[] = {
    {"", "|", false, false},
    {"15", "15/|", true, false},
    {"15{Z}", "1|", true, true},
    {"15{Z}{Z}", "|", false, true},
    {"15{Z}{Z}{SZ}", "1|", true, true},
    {"15{Z}{Z}{Y}{Y}", "15/|", true, false},
    {"153{BS}{Z}", "15/3/|", true, true},
    {"1532008{L}{L}{BS}", "15/3/2|08", true, false},
    {"1532008{L}{L}{BS}{Z}", "15/3/20|08", true, true},
    {"15{Z}7", "17/|", true, false},
};

INSTANTIATE_TEST_SUITE_P(Keys, AdapterUndoTest, ::testing::ValuesIn(kUndo));

TEST_F(AdapterTest, APasteIsOneStepAndATextSetByTheProgramEndsTheHistory) {
    play(QStringLiteral("1"));
    QGuiApplication::clipboard()->setText(QStringLiteral("5/3/2008"));
    play(QStringLiteral("{V}"));
    EXPECT_EQ(render(), "15/3/2008|");
    play(QStringLiteral("{Z}"));
    EXPECT_EQ(render(), "1|");
    play(QStringLiteral("{Y}"));
    EXPECT_EQ(render(), "15/3/2008|");

    m_edit->setText(QStringLiteral("01/01/2008"));
    EXPECT_FALSE(m_adapter->canUndo());
    play(QStringLiteral("{Z}"));
    EXPECT_EQ(m_edit->text().toStdString(), "01/01/2008");
}

} // namespace
