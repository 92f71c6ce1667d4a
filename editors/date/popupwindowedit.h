// The drop-down window of an editor: sizes itself to its content plus the
// border (and shadow), opens under the editor (on Wayland the compositor is
// handed the editor's box to open it at), and paints its border and shadow
// through the look-and-feel painters. Its settings are copied in by
// the editor before each drop-down.
// Covered by tests/editors_date/dropdown_edit_test.cpp and popup_placement_test.cpp.
#pragma once

#include "editors/date/popupwindowcustom.h"

class TcxCustomDropDownEdit;

class TcxCustomEditPopupWindow : public TcxCustomPopupWindow {
    Q_OBJECT
public:
    explicit TcxCustomEditPopupWindow(TcxCustomDropDownEdit* editor);

    TcxCustomDropDownEdit* editor() const { return m_editor; }

    // The editor's drop-down settings and resolved border, as last handed over.
    using Settings = popup::EditWindowSettings;
    const Settings& settings() const { return m_settings; }
    void setSettings(const Settings& settings) { m_settings = settings; }

    popup::BorderExtents borderExtents() const;
    // The window rectangle less the border extents: where the content goes.
    QRect clientRect() const;
    popup::TcxPopupGripCorner GripCorner() const { return m_gripCorner; }

    QSize CalculateSize() override;
    QPoint CalculatePosition() override;
    bool ClampingEnabled() const override;
    // Applies the window's shape (shadow region).
    void updateRegion();

protected:
    void updateOwnerBounds() override;
    void ownerUnavailable() override;
    // The editor's drop-down keys (toggle, Enter, Escape) still work when the
    // content leaves them unused.
    void keyNotUsed(QKeyEvent* event) override;
    // Also hands a compositor that places popups itself the owner's box to
    // open at (see nativeAnchor).
    void prepareNativeWindow() override;
    bool drawsShadow() const override { return m_settings.shadow; }
    void paintEvent(QPaintEvent* event) override;

private:
    TcxCustomDropDownEdit* m_editor;
    Settings m_settings;
    popup::TcxPopupGripCorner m_gripCorner = popup::TcxPopupGripCorner::bottomRight;
};
