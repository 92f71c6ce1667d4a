// Main window: layout at 96 dpi and scaled, tab order, keys on the date field
// and the button, status text, and errors escaping the click handler.
#include "app/application.h"
#include "app/frmmain.h"
#include "editors/date/dateedit.h"
#include "platform/exceptions.h"
#include "platform/messagebox.h"
#include "platform/textmetrics.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

using app::TfrmMain;

namespace {
struct ShownBox {
    QString caption, text;
    QWidget* owner;
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::installErrorDisplay("transtalvon");
        platform::setErrorBoxPresenter([this](QWidget* owner, const QString& c, const QString& t) {
            boxes.push_back({c, t, owner});
        });
    }
    void TearDown() override {
        platform::setErrorBoxPresenter({});
        platform::setExceptionHandler({});
    }

    // Shows the window and waits until it is active with the focus settled.
    void show(TfrmMain& w) {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QApplication::processEvents();
    }
    std::vector<ShownBox> boxes;
};
} // namespace

TEST_F(MainWindowTest, StoredLayoutAt96Dpi) {
    TfrmMain w({}, 96);
    ASSERT_EQ(w.textHeight(), 13) << "the window font must measure 13 at 96 dpi";
    EXPECT_EQ(w.windowTitle(), "Transfer TALVON -----> TALVON-Export");
    EXPECT_EQ(w.size(), QSize(508, 151));
    EXPECT_EQ(w.stsBar->geometry(), QRect(0, 132, 508, 19));
    EXPECT_EQ(w.btnIesiri->geometry(), QRect(175, 65, 130, 25));
    EXPECT_EQ(w.btnIesiri->text(), "Transfera inregistrarile");
    EXPECT_EQ(w.dtaDataTransfer->geometry(), QRect(255, 32, 121, 21));
    EXPECT_EQ(w.Label2->pos(), QPoint(96, 35));
    EXPECT_EQ(w.Label2->text(), "Se transfera datele de la: ");
    EXPECT_EQ(w.Label1->pos(), QPoint(421, 5));
    EXPECT_EQ(w.Label1->text(), "Ver. 2009.01.29");
    EXPECT_EQ(w.font().pixelSize(), 11);
    EXPECT_TRUE(w.stsBar->isSizeGripEnabled());
    EXPECT_EQ(w.stsBar->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w.statusText(), "");
    EXPECT_EQ(w.dtaDataTransfer->Date(), 39448.0);
}

TEST_F(MainWindowTest, LargerTextHeightScalesEveryControlInProportion) {
    TfrmMain w({}, 144);
    const int n = w.textHeight();
    ASSERT_GT(n, 13);
    const auto s = [n](int v) { return platform::mulDiv(v, n, 13); };
    EXPECT_EQ(w.font().pixelSize(), 17); // 11 * 144 / 96 rounded
    EXPECT_EQ(w.size(), QSize(s(508), s(151)));
    EXPECT_EQ(w.stsBar->geometry(), QRect(0, s(151) - s(19), s(508), s(19)));
    EXPECT_EQ(w.btnIesiri->geometry(), QRect(s(175), s(65), s(130), s(25)));
    EXPECT_EQ(w.dtaDataTransfer->geometry(), QRect(s(255), s(32), s(121), s(21)));
    EXPECT_EQ(w.Label2->pos(), QPoint(s(96), s(35)));
    EXPECT_EQ(w.Label1->pos(), QPoint(s(421), s(5)));
}

TEST_F(MainWindowTest, OnlyTheStatusBarFollowsAResize) {
    TfrmMain w({}, 96);
    show(w);
    w.resize(700, 300);
    QApplication::processEvents();
    EXPECT_EQ(w.stsBar->geometry(), QRect(0, 281, 700, 19));
    EXPECT_EQ(w.btnIesiri->geometry(), QRect(175, 65, 130, 25));
    EXPECT_EQ(w.dtaDataTransfer->geometry(), QRect(255, 32, 121, 21));
    EXPECT_EQ(w.Label1->pos(), QPoint(421, 5));
}

TEST_F(MainWindowTest, FocusStartsInTheDateFieldAndTabSkipsTheStatusBar) {
    TfrmMain w({}, 96);
    show(w);
    QWidget* edit = w.dtaDataTransfer->innerEdit();
    EXPECT_EQ(QApplication::focusWidget(), edit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.btnIesiri);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), w.btnIesiri);
}

TEST_F(MainWindowTest, EnterInTheDateFieldPressesNothingSpaceAndEnterOnTheButtonDo) {
    TfrmMain w({}, 96);
    int clicks = 0;
    w.setClickAction([&] { ++clicks; });
    show(w);
    QTest::keyClick(w.dtaDataTransfer->innerEdit(), Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
    w.btnIesiri->setFocus();
    QTest::keyClick(w.btnIesiri, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(w.btnIesiri, Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
    QTest::keyClick(w.btnIesiri, Qt::Key_Enter);
    EXPECT_EQ(clicks, 3);
    QTest::mouseClick(w.btnIesiri, Qt::LeftButton);
    EXPECT_EQ(clicks, 4);
}

TEST_F(MainWindowTest, ErrorFromTheClickHandlerShowsTheBoxAndTheWindowGoesOn) {
    TfrmMain w({}, 96);
    w.setClickAction([&] {
        w.setStatusText("Inceput transfer");
        throw std::runtime_error("server closed the connection unexpectedly");
    });
    show(w);
    w.btnIesiri->setFocus();
    QTest::mouseClick(w.btnIesiri, Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "transtalvon");
    EXPECT_EQ(boxes[0].text, "server closed the connection unexpectedly.");
    EXPECT_EQ(boxes[0].owner, &w);
    EXPECT_EQ(QApplication::focusWidget(), w.btnIesiri) << "the focus comes back";
    EXPECT_EQ(w.statusText(), "Inceput transfer");
    EXPECT_EQ(w.stsBar->currentMessage(), "Inceput transfer");
    // Still working: a second press runs the handler again.
    QTest::keyClick(w.btnIesiri, Qt::Key_Space);
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(w.isVisible());
}

namespace {
// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

TEST_F(MainWindowTest, StatusTextIsPaintedAtOnce) {
    TfrmMain w({}, 96);
    show(w);
    PaintCounter counter;
    w.stsBar->installEventFilter(&counter);
    for (const char* text : {"Conectat", "Inceput transfer", "Transfer executat"}) {
        const int before = counter.paints;
        w.setStatusText(text);
        // No event loop runs between the assignment and the blocking call
        // that follows it: the bar must have painted inside the assignment.
        EXPECT_GT(counter.paints, before) << text;
        EXPECT_EQ(w.stsBar->currentMessage(), text);
    }
    const int before = counter.paints;
    w.setStatusText("Transfer executat"); // the text already shown: nothing happens
    EXPECT_EQ(counter.paints, before);
}

TEST_F(MainWindowTest, StartDateIsSelectedSoTypingReplacesIt) {
    TfrmMain w({}, 96);
    show(w);
    QLineEdit* inner = w.dtaDataTransfer->innerEdit();
    ASSERT_EQ(QApplication::focusWidget(), inner);
    ASSERT_FALSE(inner->text().isEmpty());
    EXPECT_EQ(inner->selectedText(), inner->text()) << "activation selects the whole date";
    QTest::keyClick(inner, Qt::Key_1);
    EXPECT_EQ(inner->text(), "1") << "the first digit replaces the date";
    EXPECT_EQ(w.dtaDataTransfer->Date(), 39448.0) << "nothing committed yet";
}
