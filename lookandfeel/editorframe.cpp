// Editor frame and button geometry.
#include "lookandfeel/editorframe.h"

#include "lookandfeel/office11painter.h"
#include "lookandfeel/office11palette.h"
#include "lookandfeel/standardpainter.h"

#include <QPainter>
#include <algorithm>

namespace lookandfeel {

using namespace platform;

TRect editorInnerRect(const TRect& bounds, TcxEditBorderStyle borderStyle, TcxBorders edges,
                      bool transparentBorder, bool shadow) {
    TRect r = bounds;
    if (transparentBorder) {
        r = r.inset(2);
    } else {
        const int w = containerBorderWidth(TcxContainerBorderStyle(viewBorderStyle(borderStyle)));
        r.left += edges.contains(bLeft) ? w : 0;
        r.top += edges.contains(bTop) ? w : 0;
        r.right -= edges.contains(bRight) ? w : 0;
        r.bottom -= edges.contains(bBottom) ? w : 0;
    }
    if (shadow) {
        r.right -= 3;
        r.bottom -= 3;
    }
    return r;
}

TColor editorBorderColor(TcxEditBorderStyle borderStyle, TColor styleBorderColor, bool focused,
                         bool mouseOver, bool hotTrack, bool designEnabled) {
    if (borderStyle != ebsUltraFlat && borderStyle != ebsOffice11)
        return styleBorderColor;
    const bool lit = focused || (mouseOver && hotTrack) || designEnabled;
    if (!lit)
        return clBtnShadow;
    return borderStyle == ebsOffice11 ? office11Palette().borderColor : clHighlight;
}

std::vector<EditButtonSlot> layoutEditButtons(const TRect& inner,
                                              const std::vector<EditButtonSpec>& buttons) {
    std::vector<EditButtonSlot> laid(buttons.size());
    int left = inner.left;
    int right = inner.right;
    int firstRight = -1, lastRight = -1, firstLeft = -1, lastLeft = -1;
    for (int i = int(buttons.size()) - 1; i >= 0; --i) {
        const int w = std::max(0, std::min(buttons[i].width, right - left));
        EditButtonSlot& s = laid[i];
        s.leftAligned = buttons[i].leftAlignment;
        if (s.leftAligned) {
            s.bounds = {left, inner.top, left + w, inner.bottom};
            left += w;
            if (firstLeft < 0)
                firstLeft = i;
            lastLeft = i;
        } else {
            s.bounds = {right - w, inner.top, right, inner.bottom};
            right -= w;
            if (firstRight < 0)
                firstRight = i;
            lastRight = i;
        }
    }
    // Right side: the first laid out touches the edge, the last the text.
    if (firstRight >= 0) {
        laid[firstRight].rightmost = true;
        laid[lastRight].leftmost = true;
    }
    if (firstLeft >= 0) {
        laid[firstLeft].leftmost = true;
        laid[lastLeft].rightmost = true;
    }
    return laid;
}

UltraFlatButtonGeometry ultraFlatButtonGeometry(const EditButtonSlot& slot, const TRect& inner,
                                                TcxEditButtonPaintState state, TColor editorColor,
                                                bool transparent, bool editorHasBorder,
                                                bool office11) {
    const TcxCustomLookAndFeelPainter* painter = office11
                                                     ? TcxOffice11LookAndFeelPainter::instance()
                                                     : TcxUltraFlatLookAndFeelPainter::instance();
    const TColor highlight = office11 ? office11Palette().borderColor : clHighlight;
    UltraFlatButtonGeometry g;
    if (transparent)
        g.fillColor = editorColor;
    else if (state == ebpsPressed)
        g.fillColor = painter->ButtonFillColor(cxbsPressed);
    else if (state == ebpsHot)
        g.fillColor = painter->ButtonFillColor(cxbsHot);
    else if (state == ebpsNormal && office11)
        g.fillColor = office11Palette().buttonNormalColor;
    else
        g.fillColor = clBtnFace;

    const TRect b = slot.bounds;
    const bool lit = state == ebpsHot || state == ebpsPressed;
    if (!lit || !editorHasBorder) {
        if (lit)
            g.frameColor = highlight;
        else if (!transparent)
            g.frameColor = editorColor;
        g.fillRect = b.inset(1);
        g.contentRect = g.fillRect.inflated(-1, 0);
        return g;
    }
    // Separator case: the outer side shares the editor's frame.
    g.lineColor = highlight;
    g.fillRect = b;
    TRect content = b;
    const bool outerIsRight = !slot.leftAligned;
    const bool atOuterEdge = outerIsRight ? slot.rightmost : slot.leftmost;
    const bool innerAtTextEdge = outerIsRight ? b.left == inner.left : b.right == inner.right;
    // Outer side.
    if (atOuterEdge) {
        (outerIsRight ? content.right : content.left) += outerIsRight ? -1 : 1;
    } else if (outerIsRight) {
        g.rightLine = {b.right - 1, b.top, b.right, b.bottom};
        g.fillRect.right -= 1;
        content.right -= 1;
    } else {
        g.leftLine = {b.left, b.top, b.left + 1, b.bottom};
        g.fillRect.left += 1;
        content.left += 1;
    }
    // Inner side.
    if (innerAtTextEdge) {
        (outerIsRight ? content.left : content.right) += outerIsRight ? 1 : -1;
    } else if (outerIsRight) {
        g.leftLine = {b.left, b.top, b.left + 1, b.bottom};
        g.fillRect.left += 1;
        content.left += 1;
    } else {
        g.rightLine = {b.right - 1, b.top, b.right, b.bottom};
        g.fillRect.right -= 1;
        content.right -= 1;
    }
    g.contentRect = content.inset(1);
    return g;
}

TRect dropDownArrowRect(const TRect& button, const TRect& content) {
    const int delta = button.width() - content.width();
    const int c = delta / 2;
    return {content.left - (delta - c), content.top, content.right + c, content.bottom};
}

void paintUltraFlatDropDownButton(QPainter& canvas, const UltraFlatButtonGeometry& g,
                                  const TRect& button, bool enabled) {
    using P = TcxCustomLookAndFeelPainter;
    if (g.frameColor != clDefault)
        P::frameRect(canvas, button, g.frameColor);
    if (!g.leftLine.isEmpty())
        P::fillRect(canvas, g.leftLine, g.lineColor);
    if (!g.rightLine.isEmpty())
        P::fillRect(canvas, g.rightLine, g.lineColor);
    P::fillRect(canvas, g.fillRect, g.fillColor);
    const TRect arrow = dropDownArrowRect(button, g.contentRect);
    const auto* standard = TcxStandardLookAndFeelPainter::instance();
    canvas.save();
    canvas.setClipRect(g.contentRect.toQRect(), Qt::IntersectClip);
    if (enabled) {
        standard->PaintArrow(canvas, arrow, clBtnText, apDown);
    } else {
        standard->PaintArrow(canvas, arrow.moved(1, 1), clBtnHighlight, apDown);
        standard->PaintArrow(canvas, arrow, clBtnShadow, apDown);
    }
    canvas.restore();
}

} // namespace lookandfeel
