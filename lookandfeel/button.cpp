// The push button. Covered by tests/lookandfeel/button_test.cpp.
#include "lookandfeel/button.h"

#include "platform/textmetrics.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

using namespace lookandfeel;

TcxButton::TcxButton(QWidget* parent) : QPushButton(parent) {
    // The hover attribute keeps underMouse(), which feeds the mouseOver flag, current for hot
    // painting.
    setAttribute(Qt::WA_Hover);
    // Any change of the look-and-feel repaints, since paintEvent reads the painter and the native
    // flag afresh each time.
    m_lookAndFeel.OnChanged = [this](TcxLookAndFeel*, auto) { update(); };
}

TcxButton::~TcxButton() {
    // Cleared so that no later signal from the member look-and-feel, which outlives this body,
    // calls update() on a button being destroyed.
    m_lookAndFeel.OnChanged = nullptr;
}

void TcxButton::setGlyph(const QPixmap& value) {
    m_glyph = value;
    update();
}

void TcxButton::setLayout(TButtonLayout value) {
    m_layout = value;
    update();
}

void TcxButton::setMargin(int value) {
    m_margin = value;
    update();
}

void TcxButton::setSpacing(int value) {
    m_spacing = value;
    update();
}

PushButtonDrawFlags TcxButton::drawFlags() const {
    // Selected, down and held all follow isDown(), so a pressed button reports all three at once.
    PushButtonDrawFlags f;
    f.enabled = isEnabled();
    f.itemSelected = isDown();
    f.itemFocused = hasFocus();
    f.canFocus = focusPolicy() != Qt::NoFocus;
    f.down = isDown();
    f.mouseOver = underMouse();
    f.mouseHeld = isDown();
    f.isDefault = isDefault();
    // The window's default button shows the default look while the focus is
    // on a control that is no push button itself.
    const QWidget* focus = QApplication::focusWidget();
    // For example, with focus in a line edit or on this button, the default button is active; with
    // focus on another push button it is not.
    f.activeDefault = isDefault() && isActiveWindow() &&
                      !(focus && focus != this && qobject_cast<const QPushButton*>(focus));
    return f;
}

TcxButtonState TcxButton::paintState() const {
    // Falls back to the ultra-flat painter when the look-and-feel gives none, as paintEvent does,
    // so the state reported matches the one drawn.
    auto painter = m_lookAndFeel.Painter();
    if (!painter)
        painter = painterForKind(lfUltraFlat);
    return pushButtonState(drawFlags(), pushButtonPainter(painter));
}

void TcxButton::paintContent(QPainter& canvas, const QRect& area, const QColor& textColor,
                             bool disabledEmboss) {
    const QFontMetrics fm(font());
    // An empty caption gets zero size, which makes the early return below skip all text drawing.
    const QSize textSize =
        text().isEmpty() ? QSize(0, 0)
                         : QSize(fm.horizontalAdvance(text()), platform::layoutTextHeight(font()));
    const QSize glyphSize =
        m_glyph.isNull() ? QSize(0, 0) : m_glyph.deviceIndependentSize().toSize();
    const ButtonGlyphPlacement place =
        placeButtonGlyph(area, glyphSize, textSize, m_layout, m_margin, m_spacing);
    if (!m_glyph.isNull()) {
        if (isEnabled()) {
            canvas.drawPixmap(place.glyph, m_glyph);
        } else {
            // A disabled button shows the glyph greyed by the current QStyle rather than the
            // pixmap as given.
            const QPixmap grey = style()->generatedIconPixmap(QIcon::Disabled, m_glyph, nullptr);
            canvas.drawPixmap(place.glyph, grey);
        }
    }
    if (textSize.isEmpty())
        return;
    canvas.setFont(font());
    canvas.setBackgroundMode(Qt::TransparentMode);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;
    // The disabled emboss draws the caption once in the highlight colour, one pixel right and
    // down, then the real caption over it, giving an etched look.
    if (disabledEmboss) {
        canvas.setPen(platform::colorToRgb(platform::clBtnHighlight));
        canvas.drawText(place.text.translated(1, 1), flags, text());
    }
    canvas.setPen(textColor);
    canvas.drawText(place.text, flags, text());
}

void TcxButton::paintNative(QPainter& canvas) {
    QStyleOptionButton option;
    initStyleOption(&option);
    // The look decides the default look, not the dialog machinery.
    if (drawFlags().activeDefault || hasFocus())
        option.features |= QStyleOptionButton::DefaultButton;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &canvas, this);
    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // A pressed button shifts its contents by the style's own offsets, as native buttons do.
    if (isDown())
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    const QColor text =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    paintContent(canvas, area, text, false);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &canvas, this);
    }
}

void TcxButton::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    if (drawsNatively()) {
        paintNative(canvas);
        return;
    }
    auto look = m_lookAndFeel.Painter();
    if (!look)
        look = painterForKind(lfUltraFlat);
    PushButtonPaintInfo info;
    info.rect = {0, 0, width(), height()};
    info.lookPainter = look;
    info.flags = drawFlags();
    info.colors = m_colors;
    info.font.font = font();
    info.font.Color = platform::clBtnText;
    info.focused = hasFocus();
    info.onGetDrawParams = OnGetDrawParams;
    // Without a glyph the painter steps place and draw the caption themselves.
    if (m_glyph.isNull()) {
        info.caption = text();
        paintPushButton(canvas, info);
        return;
    }
    // With a glyph the steps draw frame, fill and focus; glyph and caption
    // follow the layout inside the caption area.
    paintPushButton(canvas, info);
    const TcxLookAndFeelPainterClass painter = pushButtonPainter(look);
    const TcxButtonState state = pushButtonState(info.flags, painter);
    auto [fill, textColor] = pushButtonColors(m_colors, state);
    Q_UNUSED(fill);
    // clDefault in the colour set means no own caption colour, so the painter picks the one for
    // the state.
    const TColor caption = textColor == platform::clDefault
                               ? painter->ButtonCaptionColor(state, platform::clBtnText)
                               : textColor;
    // Content goes inside the default frame width and, when pressed, moves by the painter's shift;
    // the clip below uses the frame width of the actual state so the content never paints over
    // that frame.
    TRect area = info.rect.inset(painter->ButtonFrameWidth(cxbsDefault));
    if (state == cxbsPressed)
        area = area.moved(painter->ButtonContentShift(), painter->ButtonContentShift());
    canvas.save();
    canvas.setClipRect(info.rect.inset(painter->ButtonFrameWidth(state)).toQRect(),
                       Qt::IntersectClip);
    paintContent(canvas, area.toQRect(), platform::colorToRgb(caption), state == cxbsDisabled);
    canvas.restore();
}

void TcxButton::keyPressEvent(QKeyEvent* event) {
    // Keypad Enter carries KeypadModifier, so masking it out lets both Enter keys press the
    // button, while any Shift, Ctrl or Alt combination goes to QPushButton.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TcxButton::enterEvent(QEnterEvent* event) {
    // Repainting on entering and leaving makes the hot look follow the pointer.
    update();
    QPushButton::enterEvent(event);
}

void TcxButton::leaveEvent(QEvent* event) {
    update();
    QPushButton::leaveEvent(event);
}
