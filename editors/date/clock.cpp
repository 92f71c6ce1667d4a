// The analogue clock. Covered by tests/editors_date/clock_test.cpp.
#include "editors/date/clock.h"

#include <QPainter>
#include <cmath>

// Any change to the look-and-feel repaints the clock. It never takes focus.
TcxClock::TcxClock(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    m_lookAndFeel.OnChanged = [this](lookandfeel::TcxLookAndFeel*, auto) { update(); };
}

// Clearing the callback leaves nothing in m_lookAndFeel that can still call this widget's update.
TcxClock::~TcxClock() {
    m_lookAndFeel.OnChanged = nullptr;
}

void TcxClock::setColor(platform::TColor value) {
    if (m_color == value)
        return;
    m_color = value;
    update();
}

void TcxClock::setMinuteDotColor(platform::TColor value) {
    if (m_minuteDotColor == value)
        return;
    m_minuteDotColor = value;
    update();
}

// Only the fraction of a day is kept, as an absolute value. For example, 45000.75 gives 0.75 and
// -1.25 gives 0.25. An equal fraction causes no repaint.
void TcxClock::setTime(double value) {
    const double fraction = std::fabs(value - std::trunc(value));
    if (fraction == m_time)
        return;
    m_time = fraction;
    update();
}

void TcxClock::paintEvent(QPaintEvent*) {
    // Without a look-and-feel painter the clock is drawn the ultra-flat way.
    auto painter = m_lookAndFeel.Painter();
    if (!painter)
        painter = lookandfeel::painterForKind(lookandfeel::lfUltraFlat);
    QPainter canvas(this);
    // What the face leaves (outside its rectangle nothing) is the parent's.
    painter->PaintClock(canvas, {0, 0, width(), height()}, m_color, m_time);
}
