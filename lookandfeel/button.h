// The push button of the library (the calendar's date buttons): a platform
// push button drawn through its look-and-feel's painter with the push-button
// steps of pushbuttonpaint.h, or through the current QStyle when the look's
// native style is on, with an optional glyph placed by Layout, Margin and
// Spacing. Covered by tests/lookandfeel/button_test.cpp.
#pragma once

#include "lookandfeel/glyphlayout.h"
#include "lookandfeel/lookandfeel.h"
#include "lookandfeel/pushbuttonpaint.h"

#include <QPixmap>
#include <QPushButton>

class TcxButton : public QPushButton {
    Q_OBJECT
public:
    explicit TcxButton(QWidget* parent = nullptr);
    ~TcxButton() override;

    lookandfeel::TcxLookAndFeel& LookAndFeel() { return m_lookAndFeel; }
    const lookandfeel::TcxLookAndFeel& LookAndFeel() const { return m_lookAndFeel; }
    lookandfeel::PushButtonColors& Colors() { return m_colors; }
    lookandfeel::PushButtonDrawParamsHandler OnGetDrawParams;

    int Tag() const { return m_tag; }
    void setTag(int value) { m_tag = value; }

    QPixmap Glyph() const { return m_glyph; }
    void setGlyph(const QPixmap& value);
    lookandfeel::TButtonLayout Layout() const { return m_layout; }
    void setLayout(lookandfeel::TButtonLayout value);
    int Margin() const { return m_margin; }
    void setMargin(int value);
    int Spacing() const { return m_spacing; }
    void setSpacing(int value);

    // The state the painter draws for the button as it is now.
    lookandfeel::TcxButtonState paintState() const;
    // Whether it draws through the current QStyle.
    bool drawsNatively() const { return m_lookAndFeel.NativeStyle(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    // Enter presses a focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    lookandfeel::PushButtonDrawFlags drawFlags() const;
    void paintNative(QPainter& canvas);
    void paintContent(QPainter& canvas, const QRect& area, const QColor& textColor,
                      bool disabledEmboss);

    lookandfeel::TcxLookAndFeel m_lookAndFeel;
    lookandfeel::PushButtonColors m_colors;
    int m_tag = 0;
    QPixmap m_glyph;
    lookandfeel::TButtonLayout m_layout = lookandfeel::blGlyphLeft;
    int m_margin = -1;
    int m_spacing = 4;
};
