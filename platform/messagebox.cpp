// QMessageBox-based error box with a replaceable presenter. Covered by tests/app.
#include "platform/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace platform {
namespace {
ErrorBoxPresenter& presenter() {
    // Replaced by tests; user-interface thread only.
    static ErrorBoxPresenter p;
    return p;
}
} // namespace

void showErrorBox(QWidget* owner, const QString& caption, const QString& text) {
    QPointer<QWidget> focused = QApplication::focusWidget();
    QPointer<QWidget> active = QApplication::activeWindow();
    if (presenter()) {
        presenter()(owner, caption, text);
    } else {
        QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }
    if (active)
        active->activateWindow();
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
}

void setErrorBoxPresenter(ErrorBoxPresenter p) {
    presenter() = std::move(p);
}

} // namespace platform
