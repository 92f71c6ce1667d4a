// The field's own drop-down: the month calendar opens on the field's date (or
// today when empty), a day picked with the keys or the mouse becomes the value
// at once, Escape leaves the value alone, and Clear empties the field. The
// calendar's month list is a second shown popup over the drop-down: a press in
// the drop-down closes only the list, a press outside both closes both.
#include "dates/formatcontroller.h"
#include "dates/formatsettings.h"
#include "editors/date/calendarpopup.h"
#include "editors/date/dateedit.h"
#include "editors/date/monthlist.h"
#include "editors/date/popupwindowedit.h"
#include "editors/date/popupwindowlist.h"
#include "platform/clock.h"
#include "platform/locale.h"
#include "platform/workarea.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
class FieldCalendarTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = platform::currentLocale();
        platform::setCurrentLocale(platform::LocaleSettings::fromIcu("ro_RO"));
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

namespace {
bool inShownList(const TcxCustomPopupWindow* w) {
    const auto& shown = TcxPopupWindowList::instance().windows();
    return std::find(shown.begin(), shown.end(), w) != shown.end();
}
} // namespace

TEST_F(FieldCalendarTest, MonthListIsAShownPopupClosedByOutsidePresses) {
    // Click mode: the list stays open after the press that opened it.
    edit->Properties().setArrowsForYear(true);
    edit->Properties().setYearsInMonthList(false);
    auto* other = new QPushButton(QStringLiteral("Transfera"), host.get());
    other->setGeometry(20, 200, 130, 25);
    other->show();
    int otherClicks = 0;
    QObject::connect(other, &QPushButton::clicked, [&] { ++otherClicks; });

    // A press on a day closes the list and picks that day (which closes the
    // drop-down); one on the caption only closes the list; one outside closes both.
    struct Press {
        const char* where;
        bool calendarStaysOpen;
        bool picks;
    };
    for (const Press& p : {Press{"calendar day", false, true}, Press{"month caption", true, false},
                           Press{"other control", false, false}}) {
        SCOPED_TRACE(p.where);
        if (!edit->DroppedDown())
            open();
        auto* calendar = qobject_cast<TcxPopupCalendar*>(edit->PopupControl());
        ASSERT_NE(calendar, nullptr);
        const QPoint caption = calendar->layout().monthCaptionRect().toQRect().center();
        QTest::mouseClick(calendar, Qt::LeftButton, {}, caption);
        TcxMonthListBox* list = calendar->monthList();
        ASSERT_TRUE(calendar->isMonthListShowing());
        ASSERT_TRUE(list->clickMode());
        ASSERT_TRUE(inShownList(list));
        // The newest shown popup, over the drop-down.
        EXPECT_EQ(TcxPopupWindowList::instance().windows().back(), list);
        EXPECT_EQ(TcxPopupWindowList::instance().windows().size(), 2u);
        const TDateTime firstBefore = calendar->FirstDate();
        const TDateTime dateBefore = edit->Date();
        const TDateTime dayAt33 = calendar->dates().cellDate(3, 3);

        if (std::string(p.where) == "calendar day") {
            const QRect day = calendar->layout().cellRect(3, 3).toQRect();
            QTest::mouseClick(calendar, Qt::LeftButton, {}, day.center());
        } else if (std::string(p.where) == "month caption") {
            QTest::mouseClick(calendar, Qt::LeftButton, {}, caption);
        } else {
            QTest::mouseClick(other, Qt::LeftButton);
        }
        QApplication::processEvents();
        EXPECT_FALSE(calendar->isMonthListShowing());
        EXPECT_FALSE(inShownList(list));
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(calendar->FirstDate(), firstBefore) << "closed without picking a month";
        EXPECT_EQ(edit->Date(), p.picks ? dayAt33 : dateBefore);
        EXPECT_EQ(edit->DroppedDown(), p.calendarStaysOpen);
    }
    EXPECT_EQ(otherClicks, 1) << "the press outside also acts on the control it hit";
    EXPECT_TRUE(TcxPopupWindowList::instance().empty());
}

// Rectangles print as such in failure messages.
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}

namespace {
// The two ways a close request reaches the drop-down window: the program
// sending one, and the window system (Qt's platform window: what a Wayland
// compositor's dismissal of the popup becomes, a spontaneous close event).
struct CloseRequest {
    const char* name;
    void (*send)(QWidget* window);
};
const CloseRequest kCloseRequests[] = {
    {"close event sent to the window",
     [](QWidget* w) {
         QCloseEvent close;
         QCoreApplication::sendEvent(w, &close);
     }},
    {"close requested by the window system", [](QWidget* w) { w->windowHandle()->close(); }},
};
} // namespace

TEST_F(FieldCalendarTest, ACloseRequestToTheOpenDropDownClosesOnlyTheDropDown) {
    for (const CloseRequest& r : kCloseRequests) {
        SCOPED_TRACE(r.name);
        // A date typed and not yet committed, and another day chosen in the
        // calendar: neither may be lost or taken by the close.
        edit->innerEdit()->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), "15032008");
        TcxPopupCalendar* calendar = open();
        ASSERT_NE(calendar, nullptr);
        EXPECT_EQ(calendar->date(), 39522.0) << "the calendar shows the typed date";
        key(Qt::Key_Right);
        QWidget* window = edit->PopupWindow();
        ASSERT_TRUE(window->isVisible());

        r.send(window);
        QApplication::processEvents();
        EXPECT_FALSE(edit->DroppedDown());
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(TcxPopupWindowList::instance().empty());
        EXPECT_EQ(edit->CloseReason(), crNone) << "closed as a press outside closes it";
        EXPECT_EQ(edit->Date(), 39448.0);
        EXPECT_EQ(edit->text(), "15.03.2008") << "the typed text stays";
        ASSERT_TRUE(host->isVisible()) << "the field's window stays open";

        // It opens again, and a pick commits.
        ASSERT_NE(open(), nullptr);
        key(Qt::Key_Return);
        EXPECT_FALSE(edit->DroppedDown());
        EXPECT_EQ(edit->Date(), 39522.0);
        EXPECT_EQ(edit->text(), "15.03.2008");
        edit->setDate(39448.0);
    }
}

TEST_F(FieldCalendarTest, PopupsBelongToTheWindowTheyOpenFromAndNestedOnesCloseFirst) {
    edit->Properties().setArrowsForYear(true);
    edit->Properties().setYearsInMonthList(false);
    for (const CloseRequest& r : kCloseRequests) {
        SCOPED_TRACE(r.name);
        TcxPopupCalendar* calendar = open();
        ASSERT_NE(calendar, nullptr);
        QWidget* dropDown = edit->PopupWindow();
        QTest::mouseClick(calendar, Qt::LeftButton, {},
                          calendar->layout().monthCaptionRect().toQRect().center());
        TcxMonthListBox* list = calendar->monthList();
        ASSERT_TRUE(calendar->isMonthListShowing());
        // A compositor stacks a popup above the window it belongs to: the
        // drop-down above the field's window, the month list above the drop-down.
        ASSERT_NE(dropDown->windowHandle(), nullptr);
        ASSERT_NE(list->windowHandle(), nullptr);
        EXPECT_EQ(dropDown->windowHandle()->transientParent(), host->windowHandle());
        EXPECT_EQ(list->windowHandle()->transientParent(), dropDown->windowHandle());

        std::vector<std::string> order;
        const auto listClosed =
            QObject::connect(list, &TcxCustomPopupWindow::closed, [&] { order.push_back("list"); });
        const auto dropDownClosing =
            QObject::connect(edit->PopupWindow(), &TcxCustomPopupWindow::closing,
                             [&] { order.push_back("drop-down"); });
        r.send(dropDown);
        QApplication::processEvents();
        QObject::disconnect(listClosed);
        QObject::disconnect(dropDownClosing);
        EXPECT_EQ(order, (std::vector<std::string>{"list", "drop-down"}))
            << "a nested popup goes before the one it opened from";
        EXPECT_FALSE(list->isVisible());
        EXPECT_FALSE(edit->DroppedDown());
        EXPECT_EQ(edit->Date(), 39448.0);
        ASSERT_TRUE(host->isVisible());
    }
}

TEST_F(FieldCalendarTest, TheDropDownHandsTheFieldsBoxToACompositorThatPlacesIt) {
    open();
    QWindow* window = edit->PopupWindow()->windowHandle();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->property("_q_waylandPopupAnchorRect").toRect(), QRect(255, 32, 121, 21))
        << "the field's box in its window";
    EXPECT_EQ(window->property("_q_waylandPopupAnchor").value<Qt::Edges>().toInt(),
              (Qt::BottomEdge | Qt::LeftEdge).toInt());
    EXPECT_EQ(window->property("_q_waylandPopupGravity").value<Qt::Edges>().toInt(),
              (Qt::BottomEdge | Qt::RightEdge).toInt());
    EXPECT_EQ(window->property("_q_waylandPopupConstraintAdjustment").toUInt(), 1u | 8u)
        << "slides sideways, flips above the field";
}
