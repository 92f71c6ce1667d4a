// The date field's drop-down: opening by key and button, one show for two
// quick requests, the events in order, closing with each reason (toggle,
// cancel, accept, tab, none), the keyboard going to the content and back,
// outside clicks, the owner hidden, the application deactivated, and the
// shown-popup list emptying. The content is a small test widget standing in
// for whatever the field hosts.
#include "dates/formatcontroller.h"
#include "dates/formatsettings.h"
#include "editors/core/editerror.h"
#include "editors/date/dateedit.h"
#include "editors/date/popupwindowedit.h"
#include "editors/date/popupwindowlist.h"
#include "platform/eventhooks.h"
#include "platform/locale.h"
#include "platform/workarea.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Records keys; Return picks its date; Tab, Escape, F4 and Alt keys it leaves unused.
class PickContent : public QWidget {
public:
    // Strong focus lets the content take keys; 150 by 120 is the size the popup wraps with a
    // one-pixel border.
    PickContent(TcxCustomDateEdit* edit, double date) : m_edit(edit), m_date(date) {
        setFocusPolicy(Qt::StrongFocus);
        resize(150, 120);
    }
    // The text of every key the content took for itself, in order.
    QString typed;

protected:
    // Returning false with the event ignored for Tab, Backtab, Escape, F4 and Alt keys leaves them
    // to the field's own drop-down key handling. Every other key is taken here, so the field never
    // sees it.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab ||
                k->key() == Qt::Key_Escape || (k->modifiers() & Qt::AltModifier) ||
                k->key() == Qt::Key_F4) {
                e->ignore();
                return false;
            }
            if (k->key() == Qt::Key_Return) {
                m_edit->AcceptCalendarDate(m_date);
                // The close is posted, so it happens after this key event returns rather than
                // while it is still being handled.
                m_edit->PostCloseDropDown(crAccept);
            } else {
                typed += k->text();
            }
            e->accept();
            return true;
        }
        return QWidget::event(e);
    }

private:
    TcxCustomDateEdit* m_edit;
    double m_date;
};

// Builds a host window holding the field, a button and the pick content, with a dd.MM.yyyy locale
// and a fixed 1280 by 1024 work area, so text and popup placement come out the same on any
// machine.
class DropDownTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = platform::currentLocale();
        platform::LocaleSettings ro = saved;
        ro.shortDatePattern = "dd.MM.yyyy";
        ro.dateSeparator = ".";
        platform::setCurrentLocale(ro);
        platform::setWorkAreaProvider([](const QPoint&) { return QRect(0, 0, 1280, 1024); });

        host = std::make_unique<QWidget>();
        host->setGeometry(100, 100, 400, 300);
        // Field, button and content are owned through the host, so host.reset in TearDown destroys
        // them all.
        edit = new TcxDateEdit(host.get());
        edit->setGeometry(255, 32, 121, 21);
        button = new QPushButton("Transfera", host.get());
        button->setGeometry(175, 65, 130, 25);
        QObject::connect(button, &QPushButton::clicked, [this] { ++buttonClicks; });
        edit->setDate(39448.0);
        content = new PickContent(edit, 39522.0); // 15.03.2008
        edit->setPopupContent(content);
        // The three signals append to one string, so tests check both which events fired and in
        // what order.
        QObject::connect(edit, &TcxDateEdit::OnInitPopup, [this] { events += "init "; });
        QObject::connect(edit, &TcxDateEdit::OnPopup, [this] { events += "popup "; });
        QObject::connect(edit, &TcxDateEdit::OnCloseUp, [this] { events += "closeup "; });
        host->show();
        host->activateWindow();
        // Several tests depend on the host being the active window, such as the deactivation and
        // activation checks, so the fixture waits for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
        edit->innerEdit()->setFocus();
        QApplication::processEvents();
    }
    void TearDown() override {
        host.reset();
        platform::setWorkAreaProvider({});
        platform::setCurrentLocale(saved);
    }
    QWidget* field() const { return edit->innerEdit(); }
    // Sends the key to whatever has focus and then runs posted events, so a posted show or close
    // is done before the next assertion.
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), m);
        QApplication::processEvents();
    }
    void open() {
        key(Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(edit->DroppedDown());
    }
    QPoint buttonCentre() const {
        // buttonRect is in the field's own coordinates, which is why clicks at this point are sent
        // to the field widget.
        const QRect b = edit->buttonRect().toQRect();
        return b.center();
    }
    bool listEmpty() const {
        // Both the shown-popup list and the installed event hooks must be empty, so a closed popup
        // leaves nothing registered.
        return TcxPopupWindowList::instance().empty() && platform::EventHooks::instance().empty();
    }

    platform::LocaleSettings saved;
    std::unique_ptr<QWidget> host;
    TcxDateEdit* edit = nullptr;
    QPushButton* button = nullptr;
    PickContent* content = nullptr;
    int buttonClicks = 0;
    QString events;
};

TEST_F(DropDownTest, ButtonSitsAtTheRightAndTheTextLeavesRoomForIt) {
    // A 13-pixel line of text: the classic 17-pixel button.
    QFont f = edit->font();
    f.setPixelSize(11);
    edit->setFont(f);
    ASSERT_EQ(QFontMetrics(f).height(), 13) << "the test's font";
    // At a 13-pixel text line the button spans x 102 to 119 and y 2 to 19 of the 121 by 21 field:
    // 17 pixels wide, two pixels in from the right, top and bottom.
    EXPECT_EQ(edit->buttonRect(), (lookandfeel::TRect{102, 2, 119, 19}));
    EXPECT_LT(field()->geometry().right(), 102);
    EXPECT_EQ(edit->geometry(), QRect(255, 32, 121, 21));
}

namespace {
class WideScrollBars : public QProxyStyle {
public:
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        // Reports 30 for the scroll bar extent and leaves every other metric to the base style.
        return m == PM_ScrollBarExtent ? 30 : QProxyStyle::pixelMetric(m, o, w);
    }
};
} // namespace

TEST_F(DropDownTest, ButtonWidthFollowsTheStylesScrollBarsAndGrowsWithTheFont) {
    QFont f = edit->font();
    f.setPixelSize(11);
    edit->setFont(f);
    const int standard = edit->ButtonWidth();
    f.setPixelSize(22);
    edit->setFont(f);
    // Doubling the pixel size from 11 to 22 must give at least twice the 11-pixel button width,
    // less two.
    EXPECT_GE(edit->ButtonWidth(), 2 * standard - 2) << "twice the text, about twice the button";
    EXPECT_EQ(edit->buttonRect().right - edit->buttonRect().left, edit->ButtonWidth());
    EXPECT_LT(field()->geometry().right(), edit->buttonRect().left);

    f.setPixelSize(11);
    edit->setFont(f);
    WideScrollBars style;
    edit->setStyle(&style);
    EXPECT_EQ(edit->ButtonWidth(), 30);
    EXPECT_EQ(edit->buttonRect().right - edit->buttonRect().left, 30);
    // Clears the style before the local WideScrollBars is destroyed at the end of this scope.
    edit->setStyle(nullptr);
}

TEST_F(DropDownTest, AltDownOpensUnderTheFieldLeftAlignedAndFiresTheEventsInOrder) {
    // Alt+Down fires OnInitPopup at once but only posts the show, so DroppedDown is still false
    // until events are processed.
    QTest::keyClick(field(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_FALSE(edit->DroppedDown()) << "the show is posted, not done at once";
    EXPECT_EQ(events, "init ");
    QApplication::processEvents();
    ASSERT_TRUE(edit->DroppedDown());
    const QPoint fieldBottomLeft = edit->mapToGlobal(QPoint(0, edit->height()));
    auto* window = edit->PopupWindow();
    // The popup's top-left sits at the field's bottom-left, and it is 152 by 122: the 150 by 120
    // content plus a one-pixel border on each side, with the content placed at (1, 1).
    EXPECT_EQ(window->geometry(), QRect(fieldBottomLeft, QSize(152, 122)))
        << "content plus a one-pixel border";
    EXPECT_EQ(content->parentWidget(), window);
    EXPECT_TRUE(content->isVisible());
    EXPECT_EQ(content->geometry(), QRect(1, 1, 150, 120));
    EXPECT_EQ(events, "init popup ");
    EXPECT_EQ(QApplication::activeWindow(), host.get()) << "the popup takes no activation";

    // F4 toggles the shown popup closed with reason crToggle, leaves Date alone and gives focus
    // back to the field.
    key(Qt::Key_F4);
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_EQ(edit->CloseReason(), crToggle);
    EXPECT_EQ(events, "init popup closeup ");
    EXPECT_FALSE(content->isVisible());
    EXPECT_EQ(edit->Date(), 39448.0);
    EXPECT_EQ(QApplication::focusWidget(), field());
    EXPECT_TRUE(listEmpty());
}

TEST_F(DropDownTest, TwoQuickRequestsShowOnceAndInitOnce) {
    QTest::keyClick(field(), Qt::Key_Down, Qt::AltModifier);
    // F4 arrives before the posted show has run. The test expects a single show and a single
    // OnInitPopup, with the popup open.
    QTest::keyClick(field(), Qt::Key_F4);
    QApplication::processEvents();
    EXPECT_TRUE(edit->DroppedDown());
    EXPECT_EQ(events, "init popup ");
    key(Qt::Key_Up, Qt::AltModifier);
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_EQ(edit->CloseReason(), crToggle);
}

// While the popup shows, typed keys reach the content, yet the inner edit still counts as the
// focus widget.
TEST_F(DropDownTest, KeysGoToTheContentWhileItShows) {
    open();
    const QString before = edit->text();
    QTest::keyClicks(field(), "12");
    EXPECT_EQ(content->typed, "12");
    EXPECT_EQ(edit->text(), before) << "the field does not see the content's keys";
    EXPECT_EQ(QApplication::focusWidget(), field()) << "the field counts as focused";
}

TEST_F(DropDownTest, EscapeCancelsAndTheFieldKeepsItsTextAndValue) {
    edit->innerEdit()->selectAll();
    // The typed text is not committed before opening, so Escape must keep it shown while Date
    // stays 39448.
    QTest::keyClicks(field(), "02.02.2008");
    open();
    key(Qt::Key_Escape);
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_EQ(edit->CloseReason(), crCancel);
    EXPECT_EQ(edit->text(), "02.02.2008") << "closing does not touch the typed text";
    EXPECT_EQ(edit->Date(), 39448.0);
    EXPECT_EQ(QApplication::focusWidget(), field());
    EXPECT_TRUE(listEmpty());
}

TEST_F(DropDownTest, APickWritesTheDateAtOnceAndClosesWithAccept) {
    open();
    // Return in the content calls AcceptCalendarDate with 39522, so Date and the text become
    // 15.03.2008 before the close with crAccept.
    key(Qt::Key_Return);
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_EQ(edit->CloseReason(), crAccept);
    EXPECT_EQ(edit->Date(), 39522.0);
    EXPECT_EQ(edit->text(), "15.03.2008");
    EXPECT_EQ(QApplication::focusWidget(), field());
    EXPECT_EQ(events, "init popup closeup ");
}

TEST_F(DropDownTest, APickKeepsTheTimeOfDayTheFieldHad) {
    edit->setDate(39448.75);
    open();
    // DropDownDate keeps the .75 fraction, and the pick of day 39522 keeps it as well: 39522.75.
    EXPECT_EQ(edit->DropDownDate(), 39448.75);
    key(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(edit->Date(), 39522.75);
}

TEST_F(DropDownTest, KeysTheContentLeavesUnusedAreDroppedButTheDropDownKeysWork) {
    // The content leaves Tab, Escape, F4 and Alt keys alone: Tab goes nowhere
    // (the real calendar passes it on itself), the others close as the
    // field's drop-down keys.
    edit->innerEdit()->selectAll();
    open();
    // Tab is ignored by the content and not acted on by the field, so the popup stays open, focus
    // stays, and the text is untouched.
    key(Qt::Key_Tab);
    EXPECT_TRUE(edit->DroppedDown());
    EXPECT_EQ(QApplication::focusWidget(), field());
    EXPECT_EQ(edit->text(), "01.01.2008");
    key(Qt::Key_F4);
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_EQ(edit->CloseReason(), crToggle);
    open();
    key(Qt::Key_Up, Qt::AltModifier);
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_EQ(edit->CloseReason(), crToggle);
    EXPECT_TRUE(listEmpty());
}

TEST_F(DropDownTest, ClickingAnotherControlClosesAndActsOnItInTheSamePress) {
    open();
    // One press both closes the popup, with reason crNone, and clicks the button underneath, so
    // buttonClicks becomes 1.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_EQ(edit->CloseReason(), crNone);
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_TRUE(listEmpty());
}

TEST_F(DropDownTest, ClicksInsideThePopupKeepItOpen) {
    open();
    // A press inside the popup's own content must not count as an outside click.
    QTest::mouseClick(content, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(edit->DroppedDown());
}

TEST_F(DropDownTest, TheDropDownButtonOpensClosesAndStaysClosed) {
    QTest::mouseClick(edit, Qt::LeftButton, {}, buttonCentre());
    QApplication::processEvents();
    ASSERT_TRUE(edit->DroppedDown());
    // The press that closes the popup through the button must not reopen it in the same click;
    // only the third click opens again, with a second OnInitPopup.
    QTest::mouseClick(edit, Qt::LeftButton, {}, buttonCentre());
    QApplication::processEvents();
    EXPECT_FALSE(edit->DroppedDown()) << "the press that closed it does not reopen it";
    QTest::mouseClick(edit, Qt::LeftButton, {}, buttonCentre());
    QApplication::processEvents();
    EXPECT_TRUE(edit->DroppedDown());
    EXPECT_EQ(events, "init popup closeup init popup ");
}

TEST_F(DropDownTest, ClickingTheFieldsTextClosesIt) {
    open();
    // A press on the field's text counts as outside the popup and closes it, while focus stays on
    // the field.
    QTest::mouseClick(field(), Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_EQ(QApplication::focusWidget(), field());
    // The next press on the button opens again.
    QTest::mouseClick(edit, Qt::LeftButton, {}, buttonCentre());
    QApplication::processEvents();
    EXPECT_TRUE(edit->DroppedDown());
}

TEST_F(DropDownTest, HidingTheOwnerClosesThePopup) {
    open();
    // Hiding the owner closes the popup and fires OnCloseUp, leaving nothing registered.
    edit->hide();
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_EQ(events, "init popup closeup ");
    EXPECT_TRUE(listEmpty());
}

TEST_F(DropDownTest, TheApplicationLosingActivationClosesThePopup) {
    open();
    // ApplicationDeactivate is sent straight to the application object, without any real change of
    // window.
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &deactivate);
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_TRUE(listEmpty());
}

TEST_F(DropDownTest, AnotherWindowTakingTheActivationClosesThePopup) {
    open();
    QWidget other;
    other.setGeometry(600, 100, 100, 100);
    other.show();
    other.activateWindow();
    // Another window becoming active closes the popup just as the application losing activation
    // does.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_TRUE(listEmpty());
}

TEST_F(DropDownTest, OpensAboveWhenTheWorkAreaEndsUnderTheField) {
    const QPoint fieldTopLeft = edit->mapToGlobal(QPoint(0, 0));
    // The work area ends 50 pixels below the 21-pixel field, too little for the 122-pixel popup,
    // so it must open above: its bottom row plus one equals the field's top.
    platform::setWorkAreaProvider(
        [fieldTopLeft](const QPoint&) { return QRect(0, 0, 1280, fieldTopLeft.y() + 21 + 50); });
    open();
    EXPECT_EQ(edit->PopupWindow()->geometry().bottom() + 1, fieldTopLeft.y());
}

TEST_F(DropDownTest, CircularContentIsRefusedWithoutOpening) {
    // The host is an ancestor of the field, so using it as popup content would be circular;
    // SetDroppedDown throws and OnInitPopup never fires.
    edit->setPopupControl(host.get());
    EXPECT_THROW(edit->SetDroppedDown(true), EcxEditError);
    QApplication::processEvents();
    EXPECT_FALSE(edit->DroppedDown());
    EXPECT_EQ(events, "") << "OnInitPopup is not fired";
}

TEST_F(DropDownTest, NoContentNoDropDown) {
    TcxDateEdit bare(host.get());
    // A factory that returns null leaves nothing to show, so the request does not open a popup.
    bare.setPopupContentFactory([](TcxCustomDateEdit*) -> QWidget* { return nullptr; });
    bare.show();
    bare.SetDroppedDown(true);
    QApplication::processEvents();
    EXPECT_FALSE(bare.DroppedDown());
}

TEST_F(DropDownTest, AContentFactoryMakesTheContentOnTheFirstDropDown) {
    TcxDateEdit made(host.get());
    made.setGeometry(20, 150, 121, 21);
    made.show();
    int calls = 0;
    // The factory is asked only on the first drop-down; the second opening reuses the content it
    // made.
    made.setPopupContentFactory([&](TcxCustomDateEdit* e) {
        ++calls;
        return new PickContent(e, 39500.0);
    });
    for (int i = 0; i < 2; ++i) {
        made.SetDroppedDown(true);
        QApplication::processEvents();
        EXPECT_TRUE(made.DroppedDown());
        made.CloseDropDown(crCancel);
    }
    EXPECT_EQ(calls, 1) << "made once, reused";
}

TEST_F(DropDownTest, DestroyingTheFieldWhileShownEmptiesTheList) {
    open();
    delete edit;
    // The fixture drops its pointer to the deleted field so that nothing left in the fixture
    // refers to it.
    edit = nullptr;
    EXPECT_TRUE(listEmpty());
}

TEST_F(DropDownTest, AltWithALetterDoesNothingWhileShown) {
    QAction action(host.get());
    int fired = 0;
    action.setShortcut(QKeySequence(Qt::ALT | Qt::Key_T));
    host->addAction(&action);
    QObject::connect(&action, &QAction::triggered, [&] { ++fired; });
    open();
    // Alt+T would trigger the host's shortcut, but while the popup shows it must neither fire the
    // action nor close the popup.
    key(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(edit->DroppedDown());
}

} // namespace
