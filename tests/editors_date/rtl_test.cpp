// Right to left: the date field and its real calendar mirrored, measured
// against Qt's own widgets mirrored in the same window. The button goes to
// the field's left, the drop-down hangs from the field's right edge, the week
// runs from the right, the previous-month arrow sits at the right, Left moves
// forward a day, and the time part of the date-and-time calendar moves left.
#include "dates/formatcontroller.h"
#include "dates/formatsettings.h"
#include "editors/date/calendarpopup.h"
#include "editors/date/dateedit.h"
#include "editors/date/popupwindowedit.h"
#include "field_support.h"
#include "platform/clock.h"
#include "platform/locale.h"
#include "platform/workarea.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using lookandfeel::TRect;

using field_test::centre;

class RightToLeft : public ::testing::Test {
protected:
    void SetUp() override {
        saved = platform::currentLocale();
        platform::setCurrentLocale(platform::LocaleSettings::fromIcu("ro_RO"));
        platform::setWorkAreaProvider([](const QPoint&) { return QRect(0, 0, 1280, 1024); });
        platform::setClock([] { return platform::LocalDateTime{2008, 3, 12, 9, 30, 0, 0}; });
        host = std::make_unique<QWidget>();
        host->setLayoutDirection(Qt::RightToLeft);
        host->setGeometry(300, 100, 600, 400);
        edit = new TcxDateEdit(host.get());
        edit->setGeometry(400, 32, 150, 21);
        combo = new QComboBox(host.get());
        combo->setGeometry(400, 80, 150, 21);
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
    }
    TcxPopupCalendar* open() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_TRUE(edit->DroppedDown());
        return qobject_cast<TcxPopupCalendar*>(edit->PopupControl());
    }

    platform::LocaleSettings saved;
    std::unique_ptr<QWidget> host;
    TcxDateEdit* edit = nullptr;
    QComboBox* combo = nullptr;
};

TEST_F(RightToLeft, TheFieldPutsItsButtonLeftAsQtsComboBoxDoes) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const QRect qtArrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxArrow, combo);
    ASSERT_LT(qtArrow.center().x(), combo->width() / 2) << "Qt's own arrow is at the left";

    const TRect button = edit->buttonRect();
    EXPECT_LT(centre(button).x(), edit->width() / 2);
    EXPECT_LE(button.left, 3) << "against the frame";
    const QRect text = edit->innerEdit()->geometry();
    EXPECT_GT(text.left(), button.right) << "the text right of the button";
    EXPECT_GE(text.right(), edit->width() - 4);
    // The text is set against the right edge, as in Qt's own line edit.
    const QLineEdit& inner = *edit->innerEdit();
    EXPECT_TRUE(QStyle::visualAlignment(inner.layoutDirection(), inner.alignment()) &
                Qt::AlignRight);

    // A click on the button at the left opens the drop-down.
    QTest::mouseClick(edit, Qt::LeftButton, {}, centre(button));
    QApplication::processEvents();
    EXPECT_TRUE(edit->DroppedDown());
}

TEST_F(RightToLeft, TheDropDownHangsFromTheFieldsRightEdge) {
    ASSERT_NE(open(), nullptr);
    const QRect window = edit->PopupWindow()->geometry();
    const QPoint fieldRight = edit->mapToGlobal(QPoint(edit->width(), edit->height()));
    EXPECT_EQ(window.right() + 1, fieldRight.x());
    EXPECT_EQ(window.top(), fieldRight.y());
    EXPECT_LT(window.left(), edit->mapToGlobal(QPoint(0, 0)).x()) << "wider than the field";
}

TEST_F(RightToLeft, TheWeekRunsFromTheRightAsInQtsCalendar) {
    TcxPopupCalendar* calendar = open();
    ASSERT_NE(calendar, nullptr);
    const TcxCalendarLayout& layout = calendar->layout();

    // Qt's own calendar, mirrored: its first weekday column is the rightmost.
    QCalendarWidget qt(host.get());
    qt.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    qt.setSelectedDate(QDate(2008, 1, 1));
    qt.resize(300, 220);
    qt.show();
    auto* view = qt.findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    const QRect qtFirst = view->visualRect(view->model()->index(0, 0));
    const QRect qtLast = view->visualRect(view->model()->index(0, 6));
    ASSERT_GT(qtFirst.left(), qtLast.left());

    for (int row : {0, 5}) {
        EXPECT_GT(layout.cellRect(0, row).left, layout.cellRect(6, row).left);
        for (int col = 0; col < 6; ++col)
            EXPECT_EQ(layout.cellRect(col, row).left, layout.cellRect(col + 1, row).right)
                << "columns touch, right to left";
    }
    // A click lands on the day drawn there: the rightmost cell of the first
    // row is the first day of the week.
    const TcxCalendarHit hit = layout.hitTest(centre(layout.cellRect(0, 0)));
    EXPECT_EQ(hit.part, chpDay);
    EXPECT_EQ(hit.col, 0);
    EXPECT_EQ(hit.row, 0);
    // Weekday letters and day numbers sit at the same side of their column.
    for (int col = 0; col < 7; ++col) {
        const TRect cell = layout.cellRect(col, 2);
        EXPECT_EQ(layout.dayNumberRect(col, 2).left, cell.left + 3);
        EXPECT_EQ(layout.weekdayLetterRect(col).left, cell.left + 3);
    }
}

TEST_F(RightToLeft, ArrowsSwapAndLeftMovesForwardAsInQtsCalendar) {
    {
        QCalendarWidget qt(host.get());
        qt.setSelectedDate(QDate(2008, 1, 1));
        qt.resize(300, 220);
        qt.show();
        auto* prev = qt.findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"));
        auto* next = qt.findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"));
        ASSERT_TRUE(prev && next);
        ASSERT_GT(prev->x(), next->x()) << "Qt's own previous arrow is at the right";
        auto* view = qt.findChild<QTableView*>();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Left);
        ASSERT_EQ(qt.selectedDate(), QDate(2008, 1, 2)) << "Qt's own Left goes forward";
    }
    edit->innerEdit()->setFocus();
    TcxPopupCalendar* calendar = open();
    ASSERT_NE(calendar, nullptr);
    const TcxCalendarLayout& layout = calendar->layout();
    EXPECT_GT(layout.arrowRect(TcxCalendarLayout::arPrevMonth).left,
              layout.arrowRect(TcxCalendarLayout::arNextMonth).left);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(calendar->SelectedDate(), 39449.0) << "2 January";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(calendar->SelectedDate(), 39447.0) << "31 December";

    // The previous-month arrow, at the right, steps back.
    const double firstBefore = calendar->FirstDate();
    QTest::mouseClick(calendar, Qt::LeftButton, {},
                      centre(layout.arrowRect(TcxCalendarLayout::arPrevMonth)));
    EXPECT_LT(calendar->FirstDate(), firstBefore);
}

TEST_F(RightToLeft, TheTimePartMovesToTheLeft) {
    edit->Properties().setKind(ckDateTime);
    TcxPopupCalendar* calendar = open();
    ASSERT_NE(calendar, nullptr);
    const TcxCalendarLayout& layout = calendar->layout();
    EXPECT_LT(layout.clockRect().right, layout.gridRect().left);
    EXPECT_LT(layout.timeEditRect().right, layout.gridRect().left);
    // OK, last in the row, is the leftmost button.
    for (int b : {TcxCalendarLayout::lbToday, TcxCalendarLayout::lbNow, TcxCalendarLayout::lbClear})
        if (layout.isButtonVisible(b)) {
            EXPECT_LT(layout.buttonRect(TcxCalendarLayout::lbOk).left, layout.buttonRect(b).left)
                << b;
        }
    const int separator = layout.timeSeparatorX();
    EXPECT_GT(separator, layout.clockRect().right - 1);
    EXPECT_LT(separator, layout.gridRect().left);
}

} // namespace
