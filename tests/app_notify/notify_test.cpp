// The application object catches what an event handler lets escape, shows it
// in the error box captioned with the title, drops the silent kind, and the
// event loop goes on.
#include "app/application.h"
#include "platform/abort.h"
#include "platform/messagebox.h"

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
class Throwing : public QWidget {
public:
    std::function<void()> onPress;

protected:
    // A key handler: Qt's mouse delivery keeps copies of the event's points in
    // frames built without unwinding support, which an escaping error leaks.
    void keyPressEvent(QKeyEvent*) override { onPress(); }
};

struct Box {
    QString caption, text;
};
} // namespace

TEST(ApplicationNotify, EscapedErrorIsShownAndTheLoopGoesOn) {
    std::vector<Box> boxes;
    platform::setErrorBoxPresenter([&](QWidget*, const QString& c, const QString& t) {
        boxes.push_back({c, t});
    });
    // The presenter points into this frame: taken away on every way out.
    struct PresenterReset {
        ~PresenterReset() { platform::setErrorBoxPresenter({}); }
    } presenterReset;
    Throwing w;
    w.resize(40, 40);
    w.setFocusPolicy(Qt::StrongFocus);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    w.onPress = [] { throw std::runtime_error("column \"x\" does not exist"); };
    QTest::keyClick(&w, Qt::Key_A);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "tt_app_notify_tests");
    EXPECT_EQ(boxes[0].text, "column \"x\" does not exist.");

    w.onPress = [] { throw platform::EAbort(); };
    QTest::keyClick(&w, Qt::Key_A);
    EXPECT_EQ(boxes.size(), 1u) << "the silent kind shows nothing";

    int timerRuns = 0;
    QTimer::singleShot(0, [&] { ++timerRuns; });
    QTest::qWait(20);
    EXPECT_EQ(timerRuns, 1) << "the event loop still runs";
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    app::TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
