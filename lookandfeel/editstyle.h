// The style of an editor: the container style values plus the button and
// popup values. A standalone editor's base style uses the program-wide default
// edit style controller unless told otherwise. Covered by
// tests/lookandfeel/styles_test.cpp.
#pragma once

#include "lookandfeel/containerstyle.h"
#include "lookandfeel/popupborderstyle.h"

namespace lookandfeel {

enum TcxEditButtonTransparency {
    ebtNone,
    ebtInactive,
    ebtAlways,
    ebtHideInactive,
    ebtHideUnselected
};
// Also used as the gradient direction. An edit style starts at dirDown.
enum TcxDirection { dirNone, dirLeft, dirRight, dirUp, dirDown };
using TcxEditGradientDirection = TcxDirection;

// These numbers extend the container style values. The highest is svGradientDirection at 15, so
// StyleValueCount reports 16 values numbered 0 to 15.
constexpr TcxContainerStyleValue svButtonStyle = 10;
constexpr TcxContainerStyleValue svButtonTransparency = 11;
constexpr TcxContainerStyleValue svPopupBorderStyle = 12;
constexpr TcxContainerStyleValue svGradientButtons = 13;
constexpr TcxContainerStyleValue svGradient = 14;
constexpr TcxContainerStyleValue svGradientDirection = 15;

class TcxCustomEditStyle : public TcxContainerStyle {
public:
    TcxCustomEditStyle(IcxContainerStyleOwner* owner, int state, TcxContainerStyle* parent);

    // The border style is stored by the container style, and the edit form is a cast of that
    // stored value. Reading and writing both go through the base class.
    TcxEditBorderStyle BorderStyle() const {
        return TcxEditBorderStyle(TcxContainerStyle::BorderStyle());
    }
    void setBorderStyle(TcxEditBorderStyle style) {
        TcxContainerStyle::setBorderStyle(TcxContainerBorderStyle(style));
    }

    TcxEditButtonStyle ButtonStyle() const;
    void setButtonStyle(TcxEditButtonStyle style);
    TcxEditButtonTransparency ButtonTransparency() const;
    void setButtonTransparency(TcxEditButtonTransparency transparency);
    TcxEditPopupBorderStyle PopupBorderStyle() const;
    void setPopupBorderStyle(TcxEditPopupBorderStyle style);
    bool GradientButtons() const;
    void setGradientButtons(bool gradientButtons);
    bool Gradient() const;
    void setGradient(bool gradient);
    TcxEditGradientDirection GradientDirection() const;
    void setGradientDirection(TcxEditGradientDirection direction);

    // ButtonStyle with btsDefault resolved from the border style or the kind.
    TcxEditButtonStyle resolvedButtonStyle() const;

    QString StyleValueName(TcxContainerStyleValue value) const override;
    // This must stay one above the highest value number (svGradientDirection = 15). Adding a value
    // means raising it and naming the value in StyleValueName.
    int StyleValueCount() const override { return 16; }
    void CopyFrom(const TcxContainerStyle& source) override;

private:
    const TcxCustomEditStyle* parentEditStyle() const;
    const TcxCustomEditStyle* controllerEditStyle() const;

    // btsDefault is not a final style. resolvedButtonStyle turns it into a concrete one from the
    // border style or the kind.
    TcxEditButtonStyle m_buttonStyle = btsDefault;
    TcxEditButtonTransparency m_buttonTransparency = ebtNone;
    TcxEditPopupBorderStyle m_popupBorderStyle = epbsDefault;
    bool m_gradientButtons = false;
    bool m_gradient = false;
    TcxEditGradientDirection m_gradientDirection = dirDown;
};

// The published editor style.
class TcxEditStyle : public TcxCustomEditStyle {
public:
    using TcxCustomEditStyle::TcxCustomEditStyle;
};

} // namespace lookandfeel
