// The painter base class: class-level operations that answer colours and
// metrics and draw the standard elements. A painter has no instance data; each
// painter class has one shared immutable instance that stands for the class,
// and controls ask the one their look-and-feel names at every paint.
// Covered by tests/lookandfeel/painters_test.cpp.
#pragma once

#include "lookandfeel/rect.h"
#include "platform/syscolors.h"

#include <QPoint>
#include <QString>
#include <array>

class QPainter;

namespace lookandfeel {

using platform::TColor;

enum TcxButtonState { cxbsDefault, cxbsNormal, cxbsHot, cxbsPressed, cxbsDisabled };
enum TcxEditButtonPaintState { ebpsDisabled, ebpsNormal, ebpsPressed, ebpsHot };
enum TcxArrowPointing { apUp, apDown, apLeft, apRight };

using TcxArrowPoints = std::array<QPoint, 3>;

class TcxCustomLookAndFeelPainter;
// A "painter class" as the look-and-feel objects hand it out.
using TcxLookAndFeelPainterClass = const TcxCustomLookAndFeelPainter*;

class TcxCustomLookAndFeelPainter {
public:
    virtual ~TcxCustomLookAndFeelPainter() = default;
    static TcxLookAndFeelPainterClass instance();

    virtual int StyleCode() const { return 1; }
    virtual TColor HeaderFillColor() const { return platform::clBtnFace; }
    virtual TColor HeaderTextColor() const { return platform::clBtnText; }
    virtual TColor SelectionFillColor() const { return platform::clHighlight; }
    virtual TColor SelectionTextColor() const { return platform::clHighlightText; }
    virtual void PaintArrow(QPainter& canvas, const TRect& rect, TColor color,
                            TcxArrowPointing pointing) const;
    virtual int ButtonFrameWidth(TcxButtonState) const { return 0; }
    virtual TColor ButtonFillColor(TcxButtonState) const { return platform::clBtnFace; }
    virtual TRect ButtonFocusFrame(const TRect& rect) const { return focusFrameInset(rect, 4); }
    virtual int ButtonContentShift() const { return 0; }
    virtual TColor ButtonCaptionColor(TcxButtonState state, TColor color) const;
    virtual void PaintButton(QPainter& canvas, const TRect& rect, TcxButtonState state,
                             TColor fillColor, TColor captionColor, bool withFrame,
                             const QString& caption = {}) const;
    virtual void PaintButtonFrame(QPainter&, const TRect&, TcxButtonState) const {}
    virtual bool ButtonHotTracks() const { return false; }
    virtual void PaintClock(QPainter& canvas, const TRect& rect, TColor faceColor,
                            double time) const;
    virtual TColor DefaultFrameColor() const { return platform::clDefault; }

    // Not virtual: the same three points for every painter.
    static TcxArrowPoints ArrowPoints(const TRect& rect, int size, bool proportional,
                                      TcxArrowPointing pointing);
    static void PaintContainerShadow(QPainter& canvas, const TRect& rect);

    // Drawing primitives shared by the painters and the editor frame: a
    // 1-pixel outline, and a 1-pixel outline in two colours, the first on the
    // left column and top row, the second on the right column and bottom row
    // (which take both far corners).
    static void frameRect(QPainter& canvas, const TRect& rect, TColor color);
    static void frame3D(QPainter& canvas, const TRect& rect, TColor topLeft, TColor bottomRight);
    static void fillRect(QPainter& canvas, const TRect& rect, TColor color);
    // Removes the rectangle from the canvas clip region.
    static void excludeClipRect(QPainter& canvas, const TRect& rect);

protected:
    static TRect focusFrameInset(const TRect& rect, int inset);
};

} // namespace lookandfeel
