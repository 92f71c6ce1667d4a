// A plain text editor in a shown, active window beside a button that takes
// the focus away, with counters on every editor event and on the errors that
// reach the application's error display.
#pragma once

#include "editors/text/textedit.h"
#include "platform/abort.h"
#include "platform/exceptions.h"
#include "platform/feedback.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

// Builds, for each test, a host widget holding the TcxTextEdit above a focusable button, counts
// the editor's events, and hooks the platform's exception handler and beep, then shows the window
// and waits until it is active. Tests move the focus with tabIn and leave, which give Qt a
// processEvents turn so focus handlers and deferred errors run before the counters are checked.
// TearDown removes both hooks before the widgets are destroyed.
class EditorInWindow : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(host.get());
        edit = new TcxTextEdit(host.get());
        other = new QPushButton(QStringLiteral("other"), host.get());
        other->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(edit);
        layout->addWidget(other);
        TcxCustomEditProperties& p = edit->Properties();
        p.OnChange = [this](TcxCustomEdit*) { ++changes; };
        p.OnEditValueChanged = [this](TcxCustomEdit*) { ++valueChanges; };
        edit->OnEnter = [this](TcxCustomEdit*) { ++enters; };
        edit->OnExit = [this](TcxCustomEdit*) { ++exits; };
        // EAbort is recorded as <abort>, and any other std::exception by its what() text.
        platform::setExceptionHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const platform::EAbort&) {
                errors.push_back(QStringLiteral("<abort>"));
            } catch (const std::exception& x) {
                errors.push_back(QString::fromUtf8(x.what()));
            }
        });
        platform::setBeepHook([this] { ++beeps; });
        // The button holds the focus first, so the editor's first focus entry comes from a test.
        other->setFocus();
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    }
    void TearDown() override {
        platform::setExceptionHandler({});
        platform::setBeepHook({});
        host.reset();
    }
    QLineEdit* inner() const { return edit->innerEdit(); }
    // Tab into the editor, as a person does.
    void tabIn() {
        // Moving the focus to the button first makes every tabIn a new focus entry, even when the
        // editor already had the focus.
        other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        inner()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    void leave() {
        other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents(); // deferred error displays run here
    }
    void resetCounts() {
        changes = valueChanges = enters = exits = beeps = 0;
        errors.clear();
    }

    std::unique_ptr<QWidget> host;
    TcxTextEdit* edit = nullptr;
    QPushButton* other = nullptr;
    int changes = 0, valueChanges = 0, enters = 0, exits = 0, beeps = 0;
    QStringList errors;
};
