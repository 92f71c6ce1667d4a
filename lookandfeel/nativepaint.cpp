// Native editor frames and buttons. Covered by tests/editors_date/nativelook_test.cpp.
#include "lookandfeel/nativepaint.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace lookandfeel {

// Draws the line-edit panel first and then each button on top of it, so every button covers its
// part of the frame; the style gets the widget with each call so it can draw in the widget's own
// palette and metrics.
void paintNativeEditorFrame(QPainter& canvas, const QWidget& widget,
                            const EditorFramePaintInfo& info, bool mouseOver) {
    QStyle* style = widget.style();
    QStyleOptionFrame frame;
    frame.initFrom(&widget);
    frame.rect = info.bounds.toQRect();
    // The frame's line width is the style's default frame width for this widget, so the panel's
    // border matches the style's other line edits.
    frame.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &widget);
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    if (info.focused)
        frame.state |= QStyle::State_HasFocus;
    if (mouseOver)
        frame.state |= QStyle::State_MouseOver;
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &canvas, &widget);

    for (const EditorButtonPaintInfo& b : info.buttons) {
        // Each button is clipped to the editor's inner rectangle; a slot that lies wholly outside
        // it gives an empty rectangle and the button is skipped.
        const QRect r = b.slot.bounds.toQRect().intersected(info.inner.toQRect());
        if (r.isEmpty())
            continue;
        QStyleOptionButton button;
        button.initFrom(&widget);
        button.rect = r;
        // initFrom copies the widget's focus and hover flags, which are cleared here so a button's
        // look comes only from its own paint state below.
        button.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        switch (b.state) {
        case ebpsDisabled:
            button.state &= ~QStyle::State_Enabled;
            button.state |= QStyle::State_Raised;
            break;
        case ebpsPressed:
            button.state |= QStyle::State_Sunken | QStyle::State_MouseOver;
            break;
        case ebpsHot:
            button.state |= QStyle::State_Raised | QStyle::State_MouseOver;
            break;
        case ebpsNormal:
            button.state |= QStyle::State_Raised;
            break;
        }
        style->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &canvas, &widget);
        if (!b.dropDownArrow)
            continue;
        // The arrow copies the button's option, so a disabled button's arrow is drawn disabled
        // too.
        QStyleOption arrow = button;
        // The arrow keeps its place in every state.
        const int side = std::max(5, std::min(r.width(), r.height()) / 2);
        arrow.rect = QRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &canvas, &widget);
    }
}

} // namespace lookandfeel
