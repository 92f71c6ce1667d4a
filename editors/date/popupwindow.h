// The popup window base: a borderless top-level window tied to an owner
// control. It knows how to place itself next to its owner (direction and
// alignments) and never takes the activation from the owner's window.
// Covered by tests/editors_date/dropdown_edit_test.cpp and popup_placement_test.cpp.
#pragma once

#include "editors/date/popupwindowplacement.h"

#include <QPointer>
#include <QWidget>

class TcxPopupWindow : public QWidget {
    Q_OBJECT
public:
    explicit TcxPopupWindow(QWidget* ownerControl);

    QWidget* OwnerControl() const { return m_owner; }

    popup::TcxPopupDirection Direction() const { return m_direction; }
    void setDirection(popup::TcxPopupDirection d) { m_direction = d; }
    popup::TcxPopupAlignHorz AlignHorz() const { return m_alignHorz; }
    void setAlignHorz(popup::TcxPopupAlignHorz a) { m_alignHorz = a; }
    popup::TcxPopupAlignVert AlignVert() const { return m_alignVert; }
    void setAlignVert(popup::TcxPopupAlignVert a) { m_alignVert = a; }

    // The owner's box in its parent's coordinates, as last measured.
    const lookandfeel::TRect& OwnerBounds() const { return m_ownerBounds; }
    // The owner's box on the screen.
    virtual lookandfeel::TRect OwnerScreenBounds() const;

    virtual QSize CalculateSize();
    virtual QPoint CalculatePosition();
    virtual void ClosePopup();

protected:
    // Takes the owner's box again (the owner may have moved since the last drop-down).
    virtual void updateOwnerBounds();
    // Placement hook for windows that draw a shadow.
    virtual bool drawsShadow() const { return false; }

    QPointer<QWidget> m_owner;
    lookandfeel::TRect m_ownerBounds;
    popup::TcxPopupGripCorner m_placedGripCorner = popup::TcxPopupGripCorner::bottomRight;

private:
    popup::TcxPopupDirection m_direction = popup::TcxPopupDirection::vertical;
    popup::TcxPopupAlignHorz m_alignHorz = popup::TcxPopupAlignHorz::left;
    popup::TcxPopupAlignVert m_alignVert = popup::TcxPopupAlignVert::bottom;
};
