// The press of "Transfera inregistrarile" and the date field: however the press
// arrives (a click that moves the focus, a quick click before the refusal's
// box is up, Space on the button, a screen reader's Press action with the
// focus still in the field), the transfer gets the date the field shows, or
// nothing and one "Invalid Date" box. While a transfer runs, clicks, keys and
// the Press action are dropped and a close waits for the transfer's end.
#include "app/application.h"
#include "app/frmmain.h"
#include "dates/formatsettings.h"
#include "editors/date/dateedit.h"
#include "platform/exceptions.h"
#include "platform/locale.h"
#include "platform/messagebox.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using app::TfrmMain;

namespace {

constexpr double kStart = 39448.0; // 01.01.2008, the window's stored value
constexpr double k15Mar = 39522.0; // 15.03.2008

class PressTest : public ::testing::Test {
public: // the press ways below drive the fixture
    void SetUp() override {
        saved = platform::currentLocale();
        platform::setCurrentLocale(platform::LocaleSettings::fromIcu("ro_RO"));
        app::installErrorDisplay("transtalvon");
        platform::setErrorBoxPresenter(
            [this](QWidget*, const QString&, const QString& text) { boxes << text; });
        window = std::make_unique<TfrmMain>(app::DeploymentSettings{}, 96);
        // What the transfer reads: the field's committed date.
        window->setClickAction([this] { sent.push_back(window->dtaDataTransfer->Date()); });
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QApplication::processEvents();
    }
    void TearDown() override {
        window.reset();
        platform::setErrorBoxPresenter({});
        platform::setExceptionHandler({});
        platform::setCurrentLocale(saved);
    }

    QLineEdit* field() const { return window->dtaDataTransfer->innerEdit(); }
    void typeOverTheDate(const QString& text) {
        QTest::keyClick(field(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field(), text);
    }
    // The button's Press action as the accessibility bridge runs it.
    void accessiblePress() {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(window->btnIesiri);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->actionInterface(), nullptr);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    platform::LocaleSettings saved;
    std::unique_ptr<TfrmMain> window;
    std::vector<double> sent;
    QStringList boxes;
};

struct PressWay {
    const char* name;
    // Presses the button; returns once the press has been handled.
    std::function<void(PressTest&)> press;
};

const PressWay kPressWays[] = {
    // QTest delivers press and release at once: the release reaches the
    // button before the box of the refusal on leaving the field comes up.
    {"QuickClick", [](PressTest& t) { QTest::mouseClick(t.window->btnIesiri, Qt::LeftButton); }},
    {"TabThenSpace",
     [](PressTest& t) {
         QTest::keyClick(t.field(), Qt::Key_Tab);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
     }},
    {"AccessiblePressFocusInField",
     [](PressTest& t) {
         t.accessiblePress();
         // The action animates the button and clicks when that is over.
         (void)QTest::qWaitFor([&] { return !t.sent.empty() || !t.boxes.isEmpty(); }, 2000);
     }},
};

void PrintTo(const PressWay& way, std::ostream* os) {
    *os << way.name;
}

class PressWays : public PressTest, public ::testing::WithParamInterface<PressWay> {};

} // namespace

TEST_P(PressWays, TypedDateIsTheDateSent) {
    typeOverTheDate("15.03.2008");
    GetParam().press(*this);
    QApplication::processEvents();
    ASSERT_EQ(sent.size(), 1u) << "one transfer";
    EXPECT_EQ(sent[0], k15Mar);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

TEST_P(PressWays, RefusedTextSendsNothingAndShowsOneBox) {
    typeOverTheDate("31.02.2008");
    GetParam().press(*this);
    QApplication::processEvents();
    QTest::qWait(300); // time for a late click of the Press action to arrive
    EXPECT_TRUE(sent.empty()) << "no transfer with the previous date";
    EXPECT_EQ(boxes, QStringList{"Invalid Date."});
    EXPECT_EQ(QApplication::focusWidget(), field()) << "the focus is back in the field";
    EXPECT_EQ(field()->selectedText(), field()->text());
    EXPECT_EQ(field()->text(), "31.02.2008") << "the text stays for correcting";
    EXPECT_EQ(window->dtaDataTransfer->Date(), kStart);
}

INSTANTIATE_TEST_SUITE_P(Press, PressWays, ::testing::ValuesIn(kPressWays),
                         [](const ::testing::TestParamInfo<PressWay>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PressTest, EverythingTheUserDoesDuringATransferIsDropped) {
    int runs = 0;
    QString textDuringTheRun;
    bool visibleAfterClose = false;
    window->setClickAction([&] {
        ++runs;
        // The loop goes on while the transfer waits for the server: what
        // arrives meanwhile must change nothing and start nothing.
        QTest::mouseClick(window->btnIesiri, Qt::LeftButton);
        QTest::keyClick(window->btnIesiri, Qt::Key_Space);
        QTest::keyClick(field(), Qt::Key_5);
        accessiblePress();
        QTest::qWait(300);
        textDuringTheRun = field()->text();
        window->close();
        visibleAfterClose = window->isVisible();
    });
    window->btnIesiri->setFocus();
    QTest::keyClick(window->btnIesiri, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(runs, 1) << "no second transfer from input made during the first";
    EXPECT_EQ(textDuringTheRun, "01.01.2008");
    EXPECT_TRUE(visibleAfterClose) << "a close waits for the transfer";
    EXPECT_FALSE(window->isVisible()) << "and happens when it has ended";
}

TEST_F(PressTest, CloseDuringAFailedTransferComesAfterTheBox) {
    window->setClickAction([&] {
        window->close();
        throw std::runtime_error("server closed the connection unexpectedly");
    });
    QString visibleWhenBoxShown;
    platform::setErrorBoxPresenter([&](QWidget*, const QString&, const QString& text) {
        boxes << text;
        visibleWhenBoxShown = window->isVisible() ? "visible" : "closed";
    });
    QTest::mouseClick(window->btnIesiri, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(boxes, QStringList{"server closed the connection unexpectedly."});
    EXPECT_EQ(visibleWhenBoxShown, "visible");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PressTest, TheButtonWorksAgainAfterATransfer) {
    typeOverTheDate("15.03.2008");
    QTest::mouseClick(window->btnIesiri, Qt::LeftButton);
    QTest::keyClick(window->btnIesiri, Qt::Key_Space);
    EXPECT_EQ(sent, (std::vector<double>{k15Mar, k15Mar}));
    EXPECT_FALSE(window->transferRunning());
}
