// The analogue clock of the calendar's time part: a face in Color with twelve
// hour dots and the hour, minute and second hands of Time, drawn by the
// clock rule of its look-and-feel's painter.
// Covered by tests/editors_date/clock_test.cpp.
#pragma once

#include "lookandfeel/lookandfeel.h"
#include "platform/syscolors.h"

#include <QWidget>

class TcxClock : public QWidget {
    Q_OBJECT
public:
    explicit TcxClock(QWidget* parent = nullptr);
    ~TcxClock() override;

    platform::TColor Color() const { return m_color; }
    void setColor(platform::TColor value);
    // Kept for the stored form; the clock rule does not draw minute dots.
    platform::TColor MinuteDotColor() const { return m_minuteDotColor; }
    void setMinuteDotColor(platform::TColor value);
    // The time of day; setting keeps only the fraction and repaints on a change.
    double Time() const { return m_time; }
    void setTime(double value);

    lookandfeel::TcxLookAndFeel& LookAndFeel() { return m_lookAndFeel; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    lookandfeel::TcxLookAndFeel m_lookAndFeel;
    platform::TColor m_color = platform::clWindow;
    platform::TColor m_minuteDotColor = platform::clWindow;
    double m_time = 0.0;
};
