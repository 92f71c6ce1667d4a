// The modal error box: critical icon, one OK button, caption = the
// application title, owned by the active window, modal to the whole program.
// Tests replace the presenter to see what would be shown. Covered by tests/app.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace platform {

using ErrorBoxPresenter =
    std::function<void(QWidget* owner, const QString& caption, const QString& text)>;

// Shows the box and returns after OK. The focus goes back to the widget that
// had it before.
void showErrorBox(QWidget* owner, const QString& caption, const QString& text);

// Replaces the real box (tests); an empty function restores it.
void setErrorBoxPresenter(ErrorBoxPresenter presenter);

} // namespace platform
