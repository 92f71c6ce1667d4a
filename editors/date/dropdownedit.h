// The drop-down frame of an editor: a drop-down window created with the
// editor and reused, opened by the drop-down button, Alt+Down, Alt+Up or F4
// (a posted show, so a second request before it shows does nothing), closed
// with a reason (none, tab, toggle, cancel, accept), and the events
// OnInitPopup (once per drop-down, before the layout), OnPopup (shown) and
// OnCloseUp (hidden). The content is left to the layer above. The drop-down
// button sits at the right inside the frame: hot only while the mouse is over
// it, pressed only while the left button holds it down.
// Covered by tests/editors_date/dropdown_edit_test.cpp and nativelook_test.cpp.
#pragma once

#include "editors/date/dropdowneditproperties.h"
#include "lookandfeel/editorframe.h"
#include "lookandfeel/editstyle.h"
#include "lookandfeel/rect.h"

class QKeyEvent;
class TcxCustomEditPopupWindow;

class TcxCustomDropDownEdit : public TcxCustomMaskEdit {
    Q_OBJECT
public:
    explicit TcxCustomDropDownEdit(QWidget* parent = nullptr);
    ~TcxCustomDropDownEdit() override;

    TcxCustomDropDownEditProperties& DropDownProperties() {
        return static_cast<TcxCustomDropDownEditProperties&>(TcxCustomEdit::ActiveProperties());
    }
    const TcxCustomDropDownEditProperties& DropDownProperties() const {
        return static_cast<const TcxCustomDropDownEditProperties&>(
            TcxCustomEdit::ActiveProperties());
    }

    // The drop-down button's rectangle in the editor.
    lookandfeel::TRect buttonRect() const;
    lookandfeel::EditButtonSlot buttonSlot() const;
    // The drop-down button's width: the scroll-bar metric, grown with the font.
    int ButtonWidth() const;
    // The button's paint state: disabled, pressed (held down by the left
    // button), hot (the mouse over it) or normal.
    lookandfeel::TcxEditButtonPaintState buttonState() const;

    TcxCustomEditPopupWindow* PopupWindow() const { return m_window; }
    bool DroppedDown() const;
    void SetDroppedDown(bool on);
    void CloseDropDown(TcxCloseReason reason);
    virtual void PostCloseDropDown(TcxCloseReason reason);
    // The reason the last drop-down closed with (none while it shows).
    TcxCloseReason CloseReason() const { return m_closeReason; }

    // The look of the drop-down's controls: the editor's look (kind and native
    // style), followed at once while the drop-down shows.
    lookandfeel::TcxLookAndFeel& PopupControlsLookAndFeel() { return m_popupLookAndFeel; }
    const lookandfeel::TcxLookAndFeel& PopupControlsLookAndFeel() const {
        return m_popupLookAndFeel;
    }

    // Answers the drop-down window asks for.
    virtual QSize DropDownContentSize() const { return {}; }
    virtual bool drawsShadow() const { return false; }
    virtual bool clampDropDownToWorkArea() const { return true; }

signals:
    void OnInitPopup();
    void OnPopup();
    void OnCloseUp();
    void OnCloseQuery(bool& canClose);
    void closePopup(TcxCloseReason reason);
    void finalizePopup();

protected:
    friend class TcxCustomEditPopupWindow;

    TcxCustomDropDownEdit(QWidget* parent,
                          std::unique_ptr<TcxCustomDropDownEditProperties> properties);

    bool KeyDown(QKeyEvent* event) override;
    void InnerFocusOut(Qt::FocusReason reason) override;
    QRect TextAreaRect() const override;
    std::vector<lookandfeel::EditorButtonPaintInfo> PaintButtons() const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Changed settings reach a shown drop-down at once.
    void PropertiesChanged() override;
    // With the native style on, frame and button come from the current QStyle.
    void paintEvent(QPaintEvent* event) override;

    virtual bool CanDropDown() const { return false; }
    // Creates and wires the window; the most derived constructor calls it.
    virtual void CreateDropDownWindow();
    virtual TcxCustomEditPopupWindow* newDropDownWindow();
    virtual void NotifyCloseUp();
    virtual void FinalizeDropDown();
    virtual void InitDropDown();
    virtual void NotifyDropDownShown();
    virtual void DropDown();
    virtual QWidget* DropDownFocusTarget() const { return nullptr; }
    virtual void ApplyDropDownSettings();
    virtual void PlaceDropDownContent(const QRect&) {}
    virtual void LayoutDropDownWindow();
    virtual void RestoreDropDownContent() {}
    virtual void SaveDropDownContent() {}
    virtual void DropDownClosed();
    virtual void DropDownShown();

    // Settings answers.
    virtual bool windowCapturesFocus() const { return false; }
    virtual bool postOnCloseUp() const { return false; }
    // The window's border, resolved from the editor's border style.
    virtual lookandfeel::TcxEditPopupBorderStyle popupBorderStyle() const;
    // Lays a shown drop-down out again from the current settings and look.
    void dropDownSettingsChanged();

    // The editor's key path: true when the frame consumed the key.
    bool dropDownKeyDown(QKeyEvent* event);
    // Tab while the window shows: closes with the reason tab when the settings ask.
    void dropDownTab();
    // The editor lost the keyboard focus.
    void dropDownFocusLost();
    // A left press on the drop-down button (its timestamp identifies the press).
    void dropDownButtonPressed(quint64 pressTimestamp);
    // Closes and frees the window; the most derived destructor calls it while
    // its own parts still answer.
    void destroyDropDownWindow();

    bool m_popupInitialized = false;
    TcxCloseReason m_closeReason = crNone;

private:
    lookandfeel::TcxLookAndFeel m_popupLookAndFeel;
    TcxCustomEditPopupWindow* m_window = nullptr;
    bool m_buttonDown = false;
    bool m_overButton = false;
};
