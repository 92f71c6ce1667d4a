// The field's own drop-down: the month calendar opens on the field's date (or
// today when empty), a day picked with the keys or the mouse becomes the value
// at once, Escape leaves the value alone, and Clear empties the field.
#include "dates/formatcontroller.h"
#include "dates/formatsettings.h"
#include "editors/date/calendarpopup.h"
#include "editors/date/dateedit.h"
#include "platform/clock.h"
#include "platform/locale.h"
#include "platform/workarea.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class FieldCalendarTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = platform::currentLocale();
        platform::setCurrentLocale(platform::LocaleSettings::fromIcu("ro_RO"));
        readFormatSettings();
        GlobalFormatController()->refresh();
        platform::setWorkAreaProvider([](const QPoint&) { return QRect(0, 0, 1280, 1024); });
        platform::setClock([] { return platform::LocalDateTime{2008, 3, 12, 9, 30, 0, 0}; });
        host = std::make_unique<QWidget>();
        host->setGeometry(100, 100, 400, 300);
        edit = new TcxDateEdit(host.get());
        edit->setGeometry(255, 32, 121, 21);
        edit->setDate(39448.0); // 01.01.2008
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
        edit->innerEdit()->setFocus();
        QApplication::processEvents();
    }
    void TearDown() override {
        host.reset();
        platform::setClock({});
        platform::setWorkAreaProvider({});
        platform::setCurrentLocale(saved);
        readFormatSettings();
        GlobalFormatController()->refresh();
    }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), m);
        QApplication::processEvents();
    }
    TcxPopupCalendar* open() {
        key(Qt::Key_Down, Qt::AltModifier);
        EXPECT_TRUE(edit->DroppedDown());
        return qobject_cast<TcxPopupCalendar*>(edit->PopupControl());
    }

    platform::LocaleSettings saved;
    std::unique_ptr<QWidget> host;
    TcxDateEdit* edit = nullptr;
};
} // namespace

TEST_F(FieldCalendarTest, OpensOnTheFieldsDateAndAKeyPickBecomesTheValue) {
    TcxPopupCalendar* calendar = open();
    ASSERT_NE(calendar, nullptr) << "the field's drop-down holds its month calendar";
    EXPECT_EQ(calendar->date(), 39448.0);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_GE(calendar->width(), calendar->sizeHint().width());

    key(Qt::Key_Right); // 2 January
    key(Qt::Key_Down);  // 9 January
    key(Qt::Key_Return);
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_EQ(edit->Date(), 39456.0);
    EXPECT_EQ(edit->text(), "09.01.2008");
    EXPECT_EQ(QApplication::focusWidget(), edit->innerEdit());
}

TEST_F(FieldCalendarTest, EscapeLeavesTheValueAlone) {
    open();
    key(Qt::Key_Right);
    key(Qt::Key_Escape);
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_EQ(edit->Date(), 39448.0);
    EXPECT_EQ(edit->text(), "01.01.2008");
}

TEST_F(FieldCalendarTest, EmptyFieldOpensOnTodayAndClickingADayPicksIt) {
    edit->setDate(NullDate);
    TcxPopupCalendar* calendar = open();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->date(), 39519.0) << "today, from the injected clock";
    // The cell of today in the grid the calendar laid out.
    const auto& dates = calendar->dates();
    const int index = int(39519.0 - dates.gridStart());
    const QRect day = calendar->layout().cellRect(index % 7, index / 7).toQRect();
    ASSERT_FALSE(day.isEmpty());
    QTest::mouseClick(calendar, Qt::LeftButton, {}, day.center());
    QApplication::processEvents();
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_EQ(edit->Date(), 39519.0);
}
