// Editor buttons by style and the editor frame painting steps.
#include "lookandfeel/editorbuttons.h"

#include "lookandfeel/office11palette.h"
#include "lookandfeel/standardpainter.h"
#include "platform/textmetrics.h"

#include <QPainter>
#include <algorithm>

namespace lookandfeel {

using namespace platform;

namespace {
using P = TcxCustomLookAndFeelPainter;

EditButtonStroke frame(const TRect& r, TColor c) {
    return {EditButtonStroke::Frame, r, c, c};
}
EditButtonStroke frame3D(const TRect& r, TColor topLeft, TColor bottomRight) {
    return {EditButtonStroke::Frame3D, r, topLeft, bottomRight};
}
EditButtonStroke fill(const TRect& r, TColor c) {
    return {EditButtonStroke::Fill, r, c, c};
}
TRect leftColumn(const TRect& r) {
    return {r.left, r.top, r.left + 1, r.bottom};
}
TRect rightColumn(const TRect& r) {
    return {r.right - 1, r.top, r.right, r.bottom};
}
TRect intersected(const TRect& a, const TRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// The ultra-flat and Office 11 buttons share their geometry with the date
// edit's button code.
EditButtonDrawing ultraFlatDrawing(const EditButtonSlot& slot, const TRect& inner,
                                   const EditButtonContext& c) {
    const bool office11 = c.style == btsOffice11;
    const UltraFlatButtonGeometry g = ultraFlatButtonGeometry(
        slot, inner, c.state, c.editorColor, c.transparent, c.editorHasBorder, office11);
    EditButtonDrawing d;
    if (g.frameColor != clDefault)
        d.strokes.push_back(frame(slot.bounds, g.frameColor));
    if (!g.leftLine.isEmpty())
        d.strokes.push_back(fill(g.leftLine, g.lineColor));
    if (!g.rightLine.isEmpty())
        d.strokes.push_back(fill(g.rightLine, g.lineColor));
    d.fillRect = g.fillRect;
    d.fillColor = g.fillColor;
    d.contentRect = g.contentRect;
    if (office11 && c.gradientButtons && c.state != ebpsDisabled && !c.transparent) {
        const TcxOffice11Palette& p = office11Palette();
        d.gradient = true;
        d.gradientColors = c.state == ebpsHot       ? p.hotGradient
                           : c.state == ebpsPressed ? p.pressedGradient
                                                    : p.normalGradient;
    }
    return d;
}

// The inset rectangle with its left and right columns painted in the fill
// colour; what is left between them is filled and holds the content.
void fillSideColumns(EditButtonDrawing& d, const TRect& r) {
    d.strokes.push_back(fill(leftColumn(r), d.fillColor));
    d.strokes.push_back(fill(rightColumn(r), d.fillColor));
    d.fillRect = {r.left + 1, r.top, r.right - 1, r.bottom};
    d.contentRect = d.fillRect;
}
} // namespace

bool editButtonTransparent(TcxEditButtonTransparency transparency, bool editorFocused) {
    return transparency == ebtAlways || (transparency == ebtInactive && !editorFocused);
}

EditButtonDrawing editButtonDrawing(const EditButtonSlot& slot, const TRect& inner,
                                    const EditButtonContext& c) {
    const bool lit = c.state == ebpsPressed || c.state == ebpsHot;
    TcxEditButtonStyle style = c.style;
    if (style == btsSimple && lit)
        style = btsFlat;
    if (style == btsUltraFlat || style == btsOffice11)
        return ultraFlatDrawing(slot, inner, c);

    const TRect b = slot.bounds;
    const bool pressed = c.state == ebpsPressed;
    EditButtonDrawing d;
    d.fillColor = clBtnFace;
    if (style == btsHotFlat) {
        if (pressed)
            d.fillColor = clBtnText;
        else if (c.state == ebpsHot)
            d.fillColor = clBtnShadow;
        d.symbolColor = !lit ? clBtnText : (c.transparent && !pressed) ? clBtnShadow : clWindow;
    }
    if (c.transparent)
        d.fillColor = c.editorColor;

    switch (style) {
    case btsFlat: {
        d.strokes.push_back(fill(leftColumn(b), d.fillColor));
        const TRect r{b.left + 1, b.top, b.right - 1, b.bottom};
        d.strokes.push_back(pressed ? frame3D(r, clBtnShadow, clBtnHighlight)
                                    : frame3D(r, clBtnHighlight, clBtnShadow));
        d.strokes.push_back(fill(rightColumn(b), d.fillColor));
        d.fillRect = r.inset(1);
        d.contentRect = d.fillRect;
        break;
    }
    case btsSimple:
        if (!c.transparent)
            d.strokes.push_back(frame(b, c.editorColor));
        fillSideColumns(d, b.inset(1));
        break;
    case btsHotFlat: {
        const bool nextToText = slot.leftAligned ? slot.rightmost : slot.leftmost;
        if (nextToText) {
            d.strokes.push_back(frame(b, clBtnShadow));
        } else {
            const bool outerIsRight = !slot.leftAligned;
            d.strokes.push_back(fill({b.left, b.top, b.right, b.top + 1}, clBtnShadow));
            d.strokes.push_back(fill({b.left, b.bottom - 1, b.right, b.bottom}, clBtnShadow));
            d.strokes.push_back(fill(outerIsRight ? rightColumn(b) : leftColumn(b), clBtnShadow));
            d.strokes.push_back(fill(outerIsRight ? leftColumn(b) : rightColumn(b), d.fillColor));
        }
        fillSideColumns(d, b.inset(1));
        break;
    }
    default: // bts3D, and a style left unresolved
        if (pressed) {
            d.strokes.push_back(frame(b, clBtnShadow));
            d.strokes.push_back(frame(b.inset(1), d.fillColor));
        } else {
            d.strokes.push_back(frame3D(b, cl3DLight, cl3DDkShadow));
            d.strokes.push_back(frame3D(b.inset(1), clBtnHighlight, clBtnShadow));
        }
        d.fillRect = b.inset(2);
        d.contentRect = d.fillRect;
        break;
    }
    return d;
}

void fillVerticalGradient(QPainter& canvas, const TRect& rect, TColor top, TColor bottom) {
    if (rect.isEmpty())
        return;
    const QColor a = colorToRgb(top);
    const QColor z = colorToRgb(bottom);
    const int n = rect.height();
    for (int i = 0; i < n; ++i) {
        const auto ch = [&](int ca, int cz) {
            return n == 1 ? ca : ca + mulDiv(cz - ca, i, n - 1);
        };
        const TColor row =
            rgbColor(ch(a.red(), z.red()), ch(a.green(), z.green()), ch(a.blue(), z.blue()));
        P::fillRect(canvas, {rect.left, rect.top + i, rect.right, rect.top + i + 1}, row);
    }
}

void paintEditButton(QPainter& canvas, const EditButtonDrawing& d, const TRect& button,
                     bool enabled, bool dropDownArrow) {
    for (const EditButtonStroke& s : d.strokes) {
        switch (s.kind) {
        case EditButtonStroke::Frame:
            P::frameRect(canvas, s.rect, s.color);
            break;
        case EditButtonStroke::Frame3D:
            P::frame3D(canvas, s.rect, s.color, s.bottomRight);
            break;
        case EditButtonStroke::Fill:
            P::fillRect(canvas, s.rect, s.color);
            break;
        }
    }
    if (d.gradient)
        fillVerticalGradient(canvas, d.fillRect, d.gradientColors.first, d.gradientColors.second);
    else
        P::fillRect(canvas, d.fillRect, d.fillColor);
    if (!dropDownArrow || d.contentRect.isEmpty())
        return;
    // The arrow spans the button's width, so it keeps its place in every
    // state; the content rectangle only clips it.
    const TRect arrow = dropDownArrowRect(button, d.contentRect);
    const auto* standard = TcxStandardLookAndFeelPainter::instance();
    canvas.save();
    canvas.setClipRect(d.contentRect.toQRect(), Qt::IntersectClip);
    if (enabled) {
        standard->PaintArrow(canvas, arrow, d.symbolColor, apDown);
    } else {
        standard->PaintArrow(canvas, arrow.moved(1, 1), clBtnHighlight, apDown);
        standard->PaintArrow(canvas, arrow, clBtnShadow, apDown);
    }
    canvas.restore();
}

TRect editorFrameRect(const TRect& inner, TcxEditBorderStyle borderStyle, TcxBorders edges) {
    const int w = containerBorderWidth(TcxContainerBorderStyle(viewBorderStyle(borderStyle)));
    return {inner.left - w, inner.top - w, inner.right + (edges.contains(bRight) ? w : 0),
            inner.bottom + (edges.contains(bBottom) ? w : 0)};
}

namespace {
// A 1-pixel sunken or raised edge on the chosen sides; the right column and
// the bottom row take the far corners.
void edge(QPainter& canvas, const TRect& r, TColor topLeft, TColor bottomRight, TcxBorders sides) {
    if (r.isEmpty())
        return;
    if (sides.contains(bLeft))
        P::fillRect(canvas, {r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
    if (sides.contains(bTop))
        P::fillRect(canvas, {r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    if (sides.contains(bRight))
        P::fillRect(canvas, rightColumn(r), bottomRight);
    if (sides.contains(bBottom))
        P::fillRect(canvas, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
}
} // namespace

void paintEditorBorder(QPainter& canvas, const TRect& frame, TcxEditBorderStyle borderStyle,
                       TColor borderColor, TcxBorders edges) {
    const TcxEditBorderStyle style = viewBorderStyle(borderStyle);
    switch (style) {
    case ebsSingle:
    case ebsThick: {
        const int w = containerBorderWidth(TcxContainerBorderStyle(style));
        for (int i = 0; i < w; ++i)
            P::frameRect(canvas, frame.inset(i), borderColor);
        break;
    }
    case ebsFlat:
        edge(canvas, frame, clBtnShadow, clBtnHighlight, edges);
        P::frameRect(canvas, frame.inset(1), clBtnFace);
        break;
    case ebs3D:
        edge(canvas, frame, clBtnShadow, clBtnHighlight, edges);
        edge(canvas, frame.inset(1), cl3DDkShadow, cl3DLight, edges);
        break;
    default:
        break;
    }
}

void paintEditorFrame(QPainter& canvas, const EditorFramePaintInfo& info) {
    const bool buttonsTransparent = editButtonTransparent(info.buttonTransparency, info.focused);
    const int w = containerBorderWidth(TcxContainerBorderStyle(viewBorderStyle(info.borderStyle)));

    canvas.save();
    if (!info.buttons.empty() && !buttonsTransparent) {
        for (const EditorButtonPaintInfo& b : info.buttons) {
            const TRect visible = intersected(b.slot.bounds, info.inner);
            if (!visible.isEmpty())
                P::excludeClipRect(canvas, visible);
        }
    }
    TRect frameRect = editorFrameRect(info.inner, info.borderStyle, info.edges);
    if (info.shadow)
        P::PaintContainerShadow(canvas, frameRect);
    frameRect.right = info.inner.right + w;
    frameRect.bottom = info.inner.bottom + w;
    paintEditorBorder(canvas, frameRect, info.borderStyle, info.borderColor, info.edges);
    if (!info.transparent)
        P::fillRect(canvas, info.inner, info.color);
    canvas.restore();

    EditButtonContext context;
    context.style = info.buttonStyle;
    context.editorColor = info.color;
    context.transparent = buttonsTransparent;
    context.editorHasBorder = viewBorderStyle(info.borderStyle) != ebsNone;
    context.gradientButtons = info.gradientButtons;
    for (const EditorButtonPaintInfo& b : info.buttons) {
        const TRect visible = intersected(b.slot.bounds, info.inner);
        if (visible.isEmpty())
            continue;
        context.state = b.state;
        const EditButtonDrawing d = editButtonDrawing(b.slot, info.inner, context);
        canvas.save();
        if (!(visible == b.slot.bounds))
            canvas.setClipRect(visible.toQRect(), Qt::IntersectClip);
        paintEditButton(canvas, d, b.slot.bounds, b.state != ebpsDisabled, b.dropDownArrow);
        canvas.restore();
    }
}

} // namespace lookandfeel
