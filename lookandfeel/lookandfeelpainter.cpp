// Base painter answers and the drawing rules every painter shares: arrow
// points, container shadow, clock face and the plain push-button steps.
#include "lookandfeel/lookandfeelpainter.h"

#include "platform/textmetrics.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <cmath>
#include <numbers>

namespace lookandfeel {

using namespace platform;

namespace {
// RGB of named colours the clock uses.
constexpr TColor clTeal = rgbColor(0, 128, 128);
constexpr TColor clAqua = rgbColor(0, 255, 255);
constexpr TColor clRed = rgbColor(255, 0, 0);

QColor rgb(TColor c) {
    return colorToRgb(c);
}

// The integer nearest to v, ties to even.
int nearest(double v) {
    // With the default rounding mode, ties go to the even integer: 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(v));
}

void setPixel(QPainter& canvas, int x, int y, TColor color) {
    canvas.fillRect(QRect(x, y, 1, 1), rgb(color));
}
} // namespace

TcxLookAndFeelPainterClass TcxCustomLookAndFeelPainter::instance() {
    static const TcxCustomLookAndFeelPainter p;
    return &p;
}

// If the inset would leave nothing (for example, a 3x3 rectangle inset by 2), the original
// rectangle is returned.
TRect TcxCustomLookAndFeelPainter::focusFrameInset(const TRect& rect, int inset) {
    const TRect r = rect.inset(inset);
    return r.isEmpty() ? rect : r;
}

TcxArrowPoints TcxCustomLookAndFeelPainter::ArrowPoints(const TRect& rect, int size,
                                                        bool proportional,
                                                        TcxArrowPointing pointing) {
    TRect r = rect;
    // The longer side is trimmed around the centre to make the rectangle nearly square. For
    // (0,0,9,13), d=-4, so top becomes 2 and bottom 11, giving 9x9.
    if (proportional) {
        const int d = r.width() - r.height();
        if (d > 0) {
            r.left += d / 2;
            r.right -= d / 2;
        } else {
            // d / 2 <= 0 here, so the rectangle shrinks vertically.
            r.top -= d / 2;
            r.bottom += d / 2;
        }
    }
    int w = 0;
    int h = 0;
    if (pointing == apUp || pointing == apDown) {
        // Continuing the 9x9 example pointing up: s=(9-1)/4+1=3, so the arrow is 5 wide and 3
        // high. This gives x0=2, y0=5 and xm=4, and the points (2,7), (4,5), (6,7).
        const int s = size != 0 ? size : (r.width() - 1) / 4 + 1;
        w = 2 * s - 1;
        h = s;
    } else {
        const int s = size != 0 ? size : (r.height() - 1) / 4 + 1;
        w = s;
        h = 2 * s - 1;
    }
    const int y0 = mulDiv(r.top + r.bottom - h, 1, 2);
    const int x0 = (r.left + r.right - w) / 2;
    const int xm = (r.left + r.right - 1) / 2;
    const int ym = (r.top + r.bottom) / 2;
    switch (pointing) {
    case apUp:
        return {QPoint(x0, y0 + h - 1), QPoint(xm, y0), QPoint(x0 + w - 1, y0 + h - 1)};
    case apDown:
        return {QPoint(x0 + w - 1, y0), QPoint(xm, y0 + h - 1), QPoint(x0, y0)};
    case apLeft:
        return {QPoint(x0 + w - 1, y0 + h - 1), QPoint(x0, ym), QPoint(x0 + w - 1, y0)};
    case apRight:
        return {QPoint(x0, y0), QPoint(x0 + w - 1, ym), QPoint(x0, y0 + h - 1)};
    }
    return {};
}

void TcxCustomLookAndFeelPainter::PaintArrow(QPainter& canvas, const TRect& rect, TColor color,
                                             TcxArrowPointing pointing) const {
    const TcxArrowPoints p = ArrowPoints(rect, 0, true, pointing);
    canvas.save();
    // Antialiasing is off so the vertices land on whole pixels. save/restore returns the caller's
    // pen, brush and hints.
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setPen(QPen(rgb(color), 0));
    canvas.setBrush(rgb(color));
    canvas.drawPolygon(QPolygon({p[0], p[1], p[2]}));
    canvas.restore();
}

TColor TcxCustomLookAndFeelPainter::ButtonCaptionColor(TcxButtonState state, TColor color) const {
    // A disabled caption is always drawn in the shadow colour. Otherwise clDefault means the
    // button text colour.
    if (state == cxbsDisabled)
        return clBtnShadow;
    return color == clDefault ? clBtnText : color;
}

void TcxCustomLookAndFeelPainter::PaintButton(QPainter& canvas, const TRect& rect,
                                              TcxButtonState state, TColor fillColor,
                                              TColor captionColor, bool withFrame,
                                              const QString& caption) const {
    TRect r = rect;
    if (withFrame) {
        PaintButtonFrame(canvas, r, state);
        // The fill is inset by the frame width so it does not paint over the frame. This depends
        // on ButtonFrameWidth matching what PaintButtonFrame drew.
        r = r.inset(ButtonFrameWidth(state));
    }
    fillRect(canvas, r, fillColor == clDefault ? ButtonFillColor(state) : fillColor);
    const TColor text =
        captionColor == clDefault ? ButtonCaptionColor(state, clDefault) : captionColor;
    canvas.setPen(rgb(text));
    if (!caption.isEmpty() && !r.isEmpty()) {
        canvas.setBackgroundMode(Qt::TransparentMode);
        canvas.drawText(r.toQRect(), Qt::AlignCenter | Qt::TextSingleLine, caption);
    }
}

// Draws two 3-pixel strips, below and to the right, each starting 3 pixels in from the corner. For
// (0,0,100,50) they are (3,50,100,53) and (100,3,103,53). Both are cut from the clip so later
// drawing leaves them.
void TcxCustomLookAndFeelPainter::PaintContainerShadow(QPainter& canvas, const TRect& rect) {
    const TRect bottom{rect.left + 3, rect.bottom, rect.right, rect.bottom + 3};
    fillRect(canvas, bottom, clBtnShadow);
    excludeClipRect(canvas, bottom);
    const TRect right{rect.right, rect.top + 3, rect.right + 3, rect.bottom + 3};
    fillRect(canvas, right, clBtnShadow);
    excludeClipRect(canvas, right);
}

void TcxCustomLookAndFeelPainter::PaintClock(QPainter& canvas, const TRect& rect, TColor faceColor,
                                             double time) const {
    constexpr double pi = std::numbers::pi;
    const int cx = (rect.left + rect.right) / 2;
    const int cy = (rect.top + rect.bottom) / 2;
    const double rx = rect.width() / 2.0 - 2;
    const double ry = rect.height() / 2.0 - 2;

    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    // Hour dots. Each is a small raised square: the lines follow the desktop's
    // polyline rule, which leaves out the last point.
    for (int i = 0; i < 60; i += 5) {
        const double theta = 2 * pi * i / 60;
        const int x = nearest(cx + rx * std::cos(theta));
        const int y = nearest(cy + ry * std::sin(theta));
        setPixel(canvas, x, y, clTeal);
        setPixel(canvas, x - 1, y + 1, clAqua);
        setPixel(canvas, x - 1, y, clAqua);
        setPixel(canvas, x - 1, y - 1, clAqua);
        setPixel(canvas, x, y + 1, clBtnText);
        setPixel(canvas, x + 1, y + 1, clBtnText);
        setPixel(canvas, x + 1, y, clBtnText);
        excludeClipRect(canvas, {x - 1, y - 1, x + 2, y + 2});
    }

    if (faceColor != clNone) {
        const QColor face = faceColor == clDefault ? canvas.brush().color() : rgb(faceColor);
        canvas.fillRect(rect.toQRect(), face);
    }

    // Time of day from the fraction; for a negative value its magnitude.
    const double fraction = std::fabs(time - std::trunc(time));
    const long long ms = std::llround(fraction * 86400000.0) % 86400000LL;
    const int h = int(ms / 3600000);
    const int m = int(ms / 60000 % 60);
    const int s = int(ms / 1000 % 60);

    canvas.setPen(QPen(rgb(clTeal), 0));
    canvas.setBrush(rgb(clTeal));
    // Draws a four-point hand: a tip at k times the radius, a tail at t times the radius on the
    // opposite side, and two side points w/2 pixels from the centre across the hand.
    const auto hand = [&](double w, double t, double k, double phi) {
        const QPoint tip(nearest(cx + k * rx * std::cos(phi)),
                         nearest(cy + k * ry * std::sin(phi)));
        setPixel(canvas, tip.x(), tip.y(), clTeal);
        const QPoint side1(nearest(cx + w / 2 * std::cos(phi + pi / 2)),
                           nearest(cy + w / 2 * std::sin(phi + pi / 2)));
        const QPoint tail(nearest(cx + t * rx * std::cos(phi + pi)),
                          nearest(cy + t * ry * std::sin(phi + pi)));
        const QPoint side2(nearest(cx + w / 2 * std::cos(phi + 3 * pi / 2)),
                           nearest(cy + w / 2 * std::sin(phi + 3 * pi / 2)));
        canvas.drawPolygon(QPolygon({tip, side1, tail, side2, tip}));
    };
    // The 10800-second offset turns 3 o'clock into 12 o'clock. At 18:00: (6*3600-10800)*2pi/43200
    // = pi/2, so the hand points down.
    hand(9, 0.15, 0.75, ((h % 12) * 3600 + 60 * m + s - 10800) * 2 * pi / 43200);
    // 900 seconds is a quarter hour, which shifts minute 0 to the top.
    hand(7, 0.2, 0.85, (60 * m + s - 900) * 2 * pi / 3600);
    // The second hand is a red line to 0.9 of the radius, 15 seconds back so second 0 points up.
    const double phi = (s - 15) * 2 * pi / 60;
    canvas.setPen(QPen(rgb(clRed), 0));
    canvas.drawLine(QPoint(cx, cy), QPoint(nearest(cx + 0.9 * rx * std::cos(phi)),
                                           nearest(cy + 0.9 * ry * std::sin(phi))));
    canvas.restore();
}

void TcxCustomLookAndFeelPainter::fillRect(QPainter& canvas, const TRect& rect, TColor color) {
    // Empty rectangles are skipped, so callers may pass degenerate strips.
    if (!rect.isEmpty())
        canvas.fillRect(rect.toQRect(), rgb(color));
}

void TcxCustomLookAndFeelPainter::frameRect(QPainter& canvas, const TRect& r, TColor color) {
    frame3D(canvas, r, color, color);
}

void TcxCustomLookAndFeelPainter::frame3D(QPainter& canvas, const TRect& r, TColor topLeft,
                                          TColor bottomRight) {
    if (r.isEmpty())
        return;
    // The top-left colour runs down the left edge and along the top, each stopping one pixel
    // short. The bottom-right colour then covers the full right and bottom edges. For (0,0,4,3),
    // the left column covers y 0..1 and the right column covers y 0..2.
    fillRect(canvas, {r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
    fillRect(canvas, {r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    fillRect(canvas, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
    fillRect(canvas, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
}

void TcxCustomLookAndFeelPainter::excludeClipRect(QPainter& canvas, const TRect& rect) {
    QRegion region;
    // With no clip set, the whole device is the starting region, so the rectangle is cut out of
    // everything else.
    if (canvas.hasClipping())
        region = canvas.clipRegion();
    else if (canvas.device())
        region = QRegion(0, 0, canvas.device()->width(), canvas.device()->height());
    canvas.setClipRegion(region.subtracted(QRegion(rect.toQRect())));
}

} // namespace lookandfeel
