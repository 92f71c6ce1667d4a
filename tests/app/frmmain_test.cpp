// Main window: layout at 96 dpi and scaled, tab order, keys on the date field
// and the button, status text, and errors escaping the click handler.
#include "app/application.h"
#include "app/frmmain.h"
#include "editors/date/calendarpopup.h"
#include "editors/date/dateedit.h"
#include "platform/exceptions.h"
#include "platform/messagebox.h"
#include "platform/textmetrics.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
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

// A screen reader finds every control by name and role, and the calendar's
// days as a table of dated cells.
TEST_F(MainWindowTest, EveryControlHasAnAccessibleNameAndRole) {
    TfrmMain w({}, 96);
    show(w);
    w.setStatusText(QStringLiteral("Transferul a reusit"));
    const auto name = [](QObject* o) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
        return i ? i->text(QAccessible::Name) : QStringLiteral("<none>");
    };
    const auto role = [](QObject* o) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
        return i ? i->role() : QAccessible::NoRole;
    };
    struct Control {
        QObject* object;
        QAccessible::Role role;
        QString name;
    };
    const Control controls[] = {
        {&w, QAccessible::Window, "Transfer TALVON -----> TALVON-Export"},
        {w.Label2, QAccessible::StaticText, "Se transfera datele de la: "},
        {w.Label1, QAccessible::StaticText, "Ver. 2009.01.29"},
        {w.dtaDataTransfer, QAccessible::EditableText, "Se transfera datele de la:"},
        {w.btnIesiri, QAccessible::Button, "Transfera inregistrarile"},
        {w.stsBar, QAccessible::StatusBar, "Transferul a reusit"},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.object->objectName().toStdString());
        EXPECT_EQ(role(c.object), c.role);
        EXPECT_EQ(name(c.object), c.name);
    }
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(w.dtaDataTransfer);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(QAccessible::Value), w.dtaDataTransfer->text());
    // Nothing in the window is left without a name.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w);
    ASSERT_NE(window, nullptr);
    ASSERT_GT(window->childCount(), 0);
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        ASSERT_NE(child, nullptr);
        if (child->state().invisible)
            continue;
        EXPECT_FALSE(child->text(QAccessible::Name).isEmpty())
            << (child->object() ? child->object()->objectName().toStdString() : "") << " role "
            << int(child->role());
    }

    // The calendar: six weeks of seven days, each cell named by its date.
    w.dtaDataTransfer->innerEdit()->setFocus();
    QTest::keyClick(w.dtaDataTransfer->innerEdit(), Qt::Key_Down, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_TRUE(w.dtaDataTransfer->DroppedDown());
    auto* calendar = qobject_cast<TcxPopupCalendar*>(w.dtaDataTransfer->PopupControl());
    ASSERT_NE(calendar, nullptr);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(calendar);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 6);
    EXPECT_EQ(grid->columnCount(), 7);
    ASSERT_EQ(grid->selectedCellCount(), 1);
    QAccessibleInterface* selected = grid->selectedCells().first();
    EXPECT_EQ(selected->role(), QAccessible::Cell);
    EXPECT_EQ(w.dtaDataTransfer->text(), "1/1/2008");
    EXPECT_EQ(selected->text(QAccessible::Name), "Tuesday, January 1, 2008")
        << "the selected day is the field's date, written in full";
    QAccessibleTableCellInterface* selectedCell = selected->tableCellInterface();
    ASSERT_NE(selectedCell, nullptr);
    EXPECT_TRUE(selectedCell->isSelected());
    // The cell's box on the screen is where the calendar draws that day.
    const QPoint middle = selected->rect().center();
    EXPECT_EQ(calendar->DateAtPoint(calendar->mapFromGlobal(middle)), calendar->SelectedDate());
    QStringList names;
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) {
            QAccessibleInterface* cell = grid->cellAt(r, c);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), r);
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c);
            EXPECT_EQ(cell->parent(), table);
            names << cell->text(QAccessible::Name);
        }
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 42) << "every cell its own date";
    // The calendar's buttons follow the cells and speak their captions.
    const int lastCell = table->indexOfChild(grid->cellAt(5, 6));
    int buttons = 0;
    for (int i = lastCell + 1; i < table->childCount(); ++i) {
        QAccessibleInterface* b = table->child(i);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->role(), QAccessible::Button);
        auto* button = qobject_cast<QAbstractButton*>(b->object());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(b->text(QAccessible::Name), button->text());
        EXPECT_FALSE(button->text().isEmpty());
        ++buttons;
    }
    EXPECT_EQ(buttons, 2) << "Today and Clear";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
}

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
    // At 144 dpi the window font (Tahoma, 17 pixels) measures 21 instead of
    // 13: every stored position and size grows by 21/13, rounded to the
    // nearest pixel (halves away from zero), the numbers written out here.
    TfrmMain w({}, 144);
    ASSERT_EQ(w.textHeight(), 21) << "the window font must measure 21 at 144 dpi";
    EXPECT_EQ(w.font().pixelSize(), 17); // 11 * 144 / 96 rounded
    EXPECT_EQ(w.size(), QSize(821, 244));
    EXPECT_EQ(w.stsBar->geometry(), QRect(0, 213, 821, 31));
    EXPECT_EQ(w.btnIesiri->geometry(), QRect(283, 105, 210, 40));
    // The field sets its own height: the 21-pixel text with its frame and gaps.
    EXPECT_EQ(w.dtaDataTransfer->geometry(), QRect(412, 52, 195, 29));
    EXPECT_EQ(w.Label2->pos(), QPoint(155, 57));
    EXPECT_EQ(w.Label1->pos(), QPoint(680, 8));
}

TEST_F(MainWindowTest, TheWindowFontIsTahomaAndEveryCaptionFits) {
    // Where the system has no Tahoma, Wine's metric-compatible one is
    // loaded: the captions measure what the stored layout was made for.
    TfrmMain w({}, 96);
    EXPECT_EQ(QFontInfo(w.font()).family(), "Tahoma");
    EXPECT_EQ(w.textHeight(), 13);
    EXPECT_EQ(w.Label2->width(), 126) << "the stored width of the caption";
    EXPECT_LE(w.Label1->geometry().right(), 500) << "the version keeps its margin";
    // The button's caption keeps at least the padding a native button has.
    EXPECT_LE(w.btnIesiri->sizeHint().width(), w.btnIesiri->width());
    EXPECT_LE(w.btnIesiri->sizeHint().height(), w.btnIesiri->height());
    // The field shows its whole date with room to spare before the button.
    const QLineEdit* field = w.dtaDataTransfer->innerEdit();
    EXPECT_LT(field->fontMetrics().horizontalAdvance(field->text()), field->width() - 4);
    // Bold text (a style may ask for it) gets Wine's bold face, not an
    // emboldened regular one, once the window has painted.
    show(w);
    QCoreApplication::processEvents();
    QFont bold = w.font();
    bold.setBold(true);
    EXPECT_EQ(QFontInfo(bold).styleName().toStdString(), "Bold");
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

// A screen reader meets the date field as one object, whatever it asks: the
// window's child with the text and editing, the focus, and an action with its
// key that opens and closes the drop-down. (The events it is sent are checked
// over the real bus in tests/e2e/accessibility_e2e_test.cpp.)
TEST_F(MainWindowTest, TheDateFieldIsOneAccessibleObjectThatOpensItsDropDown) {
    TfrmMain w({}, 96);
    show(w);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(w.dtaDataTransfer);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(window->indexOfChild(field) >= 0, true) << "the field is the window's child";
    EXPECT_EQ(field->childCount(), 0) << "the line edit inside is no object of its own";
    int focused = 0;
    for (int i = 0; i < window->childCount(); ++i)
        focused += window->child(i)->state().focused ? 1 : 0;
    EXPECT_EQ(focused, 1);
    EXPECT_TRUE(field->state().focused);

    QAccessibleTextInterface* text = field->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), w.dtaDataTransfer->text());
    ASSERT_NE(field->editableTextInterface(), nullptr);
    w.btnIesiri->setFocus();
    EXPECT_FALSE(field->state().focused);
    w.dtaDataTransfer->innerEdit()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(field->state().focused);

    // The drop-down: its action, its key and its state.
    EXPECT_TRUE(field->state().expandable);
    EXPECT_FALSE(field->state().expanded);
    QAccessibleActionInterface* actions = field->actionInterface();
    ASSERT_NE(actions, nullptr);
    const QString open = QAccessibleActionInterface::showMenuAction();
    ASSERT_TRUE(actions->actionNames().contains(open));
    EXPECT_EQ(actions->keyBindingsForAction(open), QStringList{"Alt+Down"});
    actions->doAction(open);
    QApplication::processEvents();
    EXPECT_TRUE(w.dtaDataTransfer->DroppedDown());
    EXPECT_TRUE(field->state().expanded);
    actions->doAction(open);
    QApplication::processEvents();
    EXPECT_FALSE(w.dtaDataTransfer->DroppedDown());
    EXPECT_FALSE(field->state().expanded);
    EXPECT_EQ(w.dtaDataTransfer->Date(), 39448.0) << "opening and closing changed nothing";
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
