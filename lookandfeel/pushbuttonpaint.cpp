// Push button painting steps; see pushbuttonpaint.h.
#include "lookandfeel/pushbuttonpaint.h"

#include "lookandfeel/standardpainter.h"
#include "lookandfeel/visualthemes.h"
#include "lookandfeel/winxppainter.h"
#include "platform/textmetrics.h"

#include <QFontMetrics>
#include <QPainter>

namespace lookandfeel {

using namespace platform;

// A null look gets the standard painter. Only style code 4, the code the Office 11 painter
// reports, is replaced; every other painter is returned unchanged.
TcxLookAndFeelPainterClass pushButtonPainter(TcxLookAndFeelPainterClass lookPainter) {
    if (!lookPainter)
        return TcxStandardLookAndFeelPainter::instance();
    if (lookPainter->StyleCode() != 4)
        return lookPainter;
    if (visualThemes().buttonPartOpens)
        return TcxWinXPLookAndFeelPainter::instance();
    return TcxStandardLookAndFeelPainter::instance();
}

bool pushButtonPressedLook(const PushButtonDrawFlags& f) {
    // A button that cannot take the focus or has a group index acts as a speed button: only such a
    // button looks pressed while down or while held under the mouse. A selected item looks pressed
    // in any case.
    const bool speedButton = !f.canFocus || f.hasGroupIndex;
    return f.itemSelected || (speedButton && (f.down || (f.mouseOver && f.mouseHeld)));
}

bool pushButtonDefaultLook(const PushButtonDrawFlags& f) {
    // Only a focusable button can look like the default one.
    return f.canFocus && (f.itemFocused || (f.isDefault && f.designTime) || f.activeDefault);
}

// The checks run in order of precedence: disabled beats pressed, pressed beats hot, and hot beats
// default. A painter whose ButtonHotTracks is false never yields the hot state.
TcxButtonState pushButtonState(const PushButtonDrawFlags& f, TcxLookAndFeelPainterClass painter) {
    if (!f.enabled)
        return cxbsDisabled;
    if (pushButtonPressedLook(f))
        return cxbsPressed;
    if (f.mouseOver && painter->ButtonHotTracks())
        return cxbsHot;
    if (pushButtonDefaultLook(f))
        return cxbsDefault;
    return cxbsNormal;
}

std::pair<TColor, TColor> pushButtonColors(const PushButtonColors& c, TcxButtonState state) {
    // Each state's fill index is directly followed by its text index in TcxButtonColorIndex, which
    // is why fill + 1 picks the matching text colour.
    TcxButtonColorIndex fill = cxbcNormal;
    switch (state) {
    case cxbsDefault:
        fill = cxbcDefault;
        break;
    case cxbsNormal:
        fill = cxbcNormal;
        break;
    case cxbsHot:
        fill = cxbcHot;
        break;
    case cxbsPressed:
        fill = cxbcPressed;
        break;
    case cxbsDisabled:
        fill = cxbcDisabled;
        break;
    }
    // For example, a hot button with no hot fill takes the normal fill if one is assigned, else
    // the default fill, which may itself still be clDefault.
    const auto pick = [&](TcxButtonColorIndex own, TcxButtonColorIndex normal,
                          TcxButtonColorIndex dflt) {
        if (c[own] != clDefault)
            return c[own];
        return c[normal] != clDefault ? c[normal] : c[dflt];
    };
    return {pick(fill, cxbcNormal, cxbcDefault),
            pick(TcxButtonColorIndex(fill + 1), cxbcNormalText, cxbcDefaultText)};
}

// Pixels are XOR-ed with white, which inverts them, and only pixels whose offset from the top-left
// corner is even are touched. The bottom row is drawn only when the rectangle is taller than 1
// pixel, the right column only when it is wider than 1, and the side columns skip both corner
// rows. Without these limits a pixel could be XOR-ed twice and restored.
void drawFocusRect(QPainter& canvas, const TRect& r) {
    if (r.isEmpty())
        return;
    canvas.save();
    canvas.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QColor white(255, 255, 255);
    const auto dot = [&](int x, int y) {
        if ((x - r.left + y - r.top) % 2 == 0)
            canvas.fillRect(QRect(x, y, 1, 1), white);
    };
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        if (r.bottom - 1 > r.top)
            dot(x, r.bottom - 1);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        if (r.right - 1 > r.left)
            dot(r.right - 1, y);
    }
    canvas.restore();
}

void paintPushButton(QPainter& canvas, const PushButtonPaintInfo& info) {
    const TcxLookAndFeelPainterClass painter = pushButtonPainter(info.lookPainter);
    const TcxButtonState state = pushButtonState(info.flags, painter);
    auto [fill, text] = pushButtonColors(info.colors, state);
    TFont font = info.font;
    // With no assigned text colour, the painter chooses the caption colour for the state from the
    // font's own colour.
    font.Color = text == clDefault ? painter->ButtonCaptionColor(state, font.Color) : text;
    // The handler runs after the colours are resolved, so what it sets for the fill and the font
    // colour is what gets painted.
    if (info.onGetDrawParams)
        info.onGetDrawParams(state, fill, font);

    // The painter draws the frame and fill only; no caption is passed, because the caption is
    // drawn below under its own clip.
    painter->PaintButton(canvas, info.rect, state, fill, font.Color, true);

    canvas.save();
    // Clipping to the current state's frame width keeps the caption off the frame.
    canvas.setClipRect(info.rect.inset(painter->ButtonFrameWidth(state)).toQRect(),
                       Qt::IntersectClip);
    // The caption keeps its place when the default frame grows.
    TRect area = info.rect.inset(painter->ButtonFrameWidth(cxbsDefault));
    if (state == cxbsPressed)
        area = area.moved(painter->ButtonContentShift(), painter->ButtonContentShift());
    if (!info.caption.isEmpty() && !area.isEmpty()) {
        canvas.setFont(font.font);
        canvas.setBackgroundMode(Qt::TransparentMode);
        const int t = layoutTextHeight(font.font);
        // For example, an area 23 pixels high with 15-pixel text gives top + (23 - 15 - 1) / 2 =
        // top + 3.
        const int top = area.top + (area.height() - t - 1) / 2;
        const QRect line(area.left, top, area.width(), t);
        const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;
        // A disabled caption first gets a button-highlight copy one pixel down and right, under
        // the text.
        if (state == cxbsDisabled) {
            canvas.setPen(colorToRgb(clBtnHighlight));
            canvas.drawText(line.translated(1, 1), flags, info.caption);
        }
        canvas.setPen(colorToRgb(font.Color));
        canvas.drawText(line, flags, info.caption);
    }
    canvas.restore();

    // The clip is already restored here, so the focus rectangle may cross the frame area; it is
    // left out while the drop-down menu is shown.
    if (info.focused && !info.dropDownMenuShown)
        drawFocusRect(canvas, painter->ButtonFocusFrame(info.rect));
}

} // namespace lookandfeel
