// A fixed system palette for the look-and-feel tests: the classic desktop
// colours, so every colour expectation is known.
#pragma once

#include "platform/syscolors.h"

#include <QPalette>

inline QPalette testPalette() {
    QPalette p;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Button, QColor(212, 208, 200));   // clBtnFace
        p.setColor(group, QPalette::Highlight, QColor(10, 36, 106));  // clHighlight
        p.setColor(group, QPalette::Base, QColor(255, 255, 255));     // clWindow
        p.setColor(group, QPalette::Dark, QColor(128, 128, 128));     // clBtnShadow
        p.setColor(group, QPalette::ButtonText, QColor(0, 0, 0));     // clBtnText
        p.setColor(group, QPalette::Light, QColor(255, 255, 254));    // clBtnHighlight
        p.setColor(group, QPalette::Shadow, QColor(64, 64, 64));      // clWindowFrame, cl3DDkShadow
        p.setColor(group, QPalette::Midlight, QColor(223, 223, 223)); // cl3DLight
        p.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
        p.setColor(group, QPalette::Text, QColor(1, 1, 1)); // clWindowText
    }
    return p;
}

inline void pinTestPalette() {
    platform::pinSystemPalette(testPalette());
}
