// The date field's drop-down window. It never runs a modal loop: the field
// stays the active window's focus and the window's content gets the keys
// first (see TcxCustomPopupWindow). The calendar's close keys (Alt+Up,
// Alt+Down, F4) work while one of its buttons or its time editor holds the
// keys, which would use the arrows themselves. Covered by
// tests/editors_date/dropdown_edit_test.cpp and dropdown_keys_test.cpp.
#pragma once

#include "editors/date/dropdownpopupedit.h"
#include "editors/date/popupwindowpopupedit.h"

#include <QCoreApplication>
#include <QKeyEvent>

class TcxDateEditPopupWindow : public TcxPopupEditPopupWindow {
    Q_OBJECT
public:
    explicit TcxDateEditPopupWindow(TcxCustomDropDownEdit* editor)
        : TcxPopupEditPopupWindow(editor) {
        setModalMode(false);
    }

protected:
    bool previewKey(QKeyEvent* event) override {
        auto* owner = qobject_cast<TcxCustomPopupEdit*>(editor());
        QWidget* calendar = owner ? owner->PopupControl() : nullptr;
        QWidget* focus = focusWidget();
        if (!calendar || !focus || focus == calendar || !calendar->isAncestorOf(focus))
            return false;
        const int key = event->key();
        const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
        const bool closeKey =
            ((key == Qt::Key_Up || key == Qt::Key_Down) && mods == Qt::AltModifier) ||
            (key == Qt::Key_F4 && !(mods & Qt::AltModifier));
        if (!closeKey)
            return false;
        QKeyEvent toCalendar(QEvent::KeyPress, key, event->modifiers(), event->text());
        QCoreApplication::sendEvent(calendar, &toCalendar);
        return true;
    }
};
