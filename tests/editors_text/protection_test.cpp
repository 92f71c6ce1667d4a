// Edit protection: with ReadOnly set or OnEditing refusing, no way of changing
// the text changes it (keys, the desktop's editing shortcuts, undo and redo,
// an input-method commit, a drop and the context menu's entries), in a plain
// text editor and in a masked one. The same ways without protection change
// the text, so each row is a live path.
#include "editors/mask/maskedit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

enum class Editor { Text, Masked };
enum class Guard { None, ReadOnly, OnEditingRefuses };

// What the way needs before it: a selection to act on, or an undo or redo step.
enum class Before { Selection, UndoStep, RedoStep };

struct Way {
    const char* name;
    Before before;
    std::function<void(TcxCustomTextEdit&)> act;
};

QAction* contextAction(QMenu& menu, const char* text) {
    for (QAction* a : menu.actions())
        if (a->text().section(QLatin1Char('\t'), 0, 0) == QLatin1String(text))
            return a;
    return nullptr;
}

void key(TcxCustomTextEdit& e, Qt::Key k, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(e.innerEdit(), k, mods);
}

void fromMenu(TcxCustomTextEdit& e, const char* entry) {
    std::unique_ptr<QMenu> menu(e.createContextMenu());
    // A read-only editor's menu has no editing entries at all.
    if (QAction* action = contextAction(*menu, entry))
        action->trigger();
}

const Way kWays[] = {
    {"TypeCharacter", Before::Selection, [](auto& e) { QTest::keyClicks(e.innerEdit(), "x"); }},
    {"Backspace", Before::Selection, [](auto& e) { key(e, Qt::Key_Backspace); }},
    {"Delete", Before::Selection, [](auto& e) { key(e, Qt::Key_Delete); }},
    {"CtrlBackspace", Before::Selection,
     [](auto& e) { key(e, Qt::Key_Backspace, Qt::ControlModifier); }},
    {"CtrlDelete", Before::Selection, [](auto& e) { key(e, Qt::Key_Delete, Qt::ControlModifier); }},
    {"CtrlV", Before::Selection, [](auto& e) { key(e, Qt::Key_V, Qt::ControlModifier); }},
    {"ShiftInsert", Before::Selection, [](auto& e) { key(e, Qt::Key_Insert, Qt::ShiftModifier); }},
    {"CtrlX", Before::Selection, [](auto& e) { key(e, Qt::Key_X, Qt::ControlModifier); }},
    {"CtrlZ", Before::UndoStep, [](auto& e) { key(e, Qt::Key_Z, Qt::ControlModifier); }},
    {"CtrlShiftZ", Before::RedoStep,
     [](auto& e) { key(e, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }},
    {"InputMethodCommit", Before::Selection,
     [](auto& e) {
         QInputMethodEvent commit;
         commit.setCommitString(QStringLiteral("x"));
         QCoreApplication::sendEvent(e.innerEdit(), &commit);
     }},
    {"Drop", Before::Selection,
     [](auto& e) {
         QMimeData data;
         data.setText(QStringLiteral("y"));
         // The drop goes to the widget that accepted the drag's entering.
         const QPoint at(1, e.innerEdit()->height() / 2);
         QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(e.innerEdit(), &enter);
         QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(e.innerEdit(), &drop);
     }},
    {"MenuUndo", Before::UndoStep, [](auto& e) { fromMenu(e, "&Undo"); }},
    {"MenuRedo", Before::RedoStep, [](auto& e) { fromMenu(e, "&Redo"); }},
    {"MenuCut", Before::Selection, [](auto& e) { fromMenu(e, "Cu&t"); }},
    {"MenuPaste", Before::Selection, [](auto& e) { fromMenu(e, "&Paste"); }},
    {"MenuDelete", Before::Selection, [](auto& e) { fromMenu(e, "Delete"); }},
};

struct Case {
    Editor editor;
    Guard guard;
    const Way* way;
};

std::string caseName(const Case& c) {
    std::string name = c.editor == Editor::Text ? "Text_" : "Masked_";
    name += c.guard == Guard::None       ? "Unprotected_"
            : c.guard == Guard::ReadOnly ? "ReadOnly_"
                                         : "OnEditingRefuses_";
    return name + c.way->name;
}

void PrintTo(const Case& c, std::ostream* os) {
    *os << caseName(c);
}

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (Editor editor : {Editor::Text, Editor::Masked})
        for (Guard guard : {Guard::None, Guard::ReadOnly, Guard::OnEditingRefuses})
            for (const Way& way : kWays)
                cases.push_back({editor, guard, &way});
    return cases;
}

class Protection : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        host = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(host.get());
        other = new QPushButton(QStringLiteral("other"), host.get());
        if (GetParam().editor == Editor::Masked) {
            auto* masked = new TcxMaskEdit(host.get());
            masked->Properties().setMaskKind(emkRegExpr);
            masked->Properties().setEditMask(QStringLiteral("[a-z]*"));
            edit = masked;
        } else {
            edit = new TcxTextEdit(host.get());
        }
        layout->addWidget(other);
        layout->addWidget(edit);
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
        QApplication::clipboard()->setText(QStringLiteral("zz"));
    }
    void TearDown() override { host.reset(); }

    // Types the text with its undo history, then leaves and enters again, so
    // the editor is focused and unchanged: the next change asks for editing.
    void prepare(Before before) {
        QLineEdit* inner = edit->innerEdit();
        inner->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(inner, "abcd");
        if (before == Before::RedoStep)
            QTest::keyClick(inner, Qt::Key_Z, Qt::ControlModifier);
        other->setFocus(Qt::TabFocusReason);
        inner->setFocus(Qt::TabFocusReason);
        ASSERT_FALSE(edit->ModifiedAfterEnter());
        if (before == Before::Selection)
            inner->setSelection(1, 2);
        else
            inner->deselect();
    }

    std::unique_ptr<QWidget> host;
    QPushButton* other = nullptr;
    TcxCustomTextEdit* edit = nullptr;
};

TEST_P(Protection, NothingChangesTheTextOfAProtectedEditor) {
    const Case& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(prepare(c.way->before));
    const QString before = edit->text();
    int asked = 0;
    if (c.guard == Guard::ReadOnly)
        edit->Properties().setReadOnly(true);
    if (c.guard == Guard::OnEditingRefuses) {
        edit->OnEditing = [&asked](TcxCustomEdit*, bool& canEdit) {
            ++asked;
            canEdit = false;
        };
    }
    c.way->act(*edit);
    if (c.guard == Guard::None) {
        EXPECT_NE(edit->text(), before) << "the way changes an unprotected editor";
        return;
    }
    EXPECT_EQ(edit->text(), before);
    EXPECT_FALSE(edit->ModifiedAfterEnter());
    if (c.guard == Guard::OnEditingRefuses) {
        EXPECT_GE(asked, 1) << "the editor was asked whether it may change";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWay, Protection, ::testing::ValuesIn(allCases()),
                         [](const auto& info) { return caseName(info.param); });

} // namespace
