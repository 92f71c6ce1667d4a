// Editor style values on top of the container style.
#include "lookandfeel/editstyle.h"

#include "lookandfeel/editstylecontroller.h"

namespace lookandfeel {

TcxCustomEditStyle::TcxCustomEditStyle(IcxContainerStyleOwner* owner, int state,
                                       TcxContainerStyle* parent)
    : TcxContainerStyle(owner, state, parent) {
    if (isBaseStyle() && owner && !owner->isStyleController() && !owner->isInplace())
        setStyleController(TcxEditStyleController::defaultController());
}

const TcxCustomEditStyle* TcxCustomEditStyle::parentEditStyle() const {
    return static_cast<const TcxCustomEditStyle*>(parentStyle());
}

const TcxCustomEditStyle* TcxCustomEditStyle::controllerEditStyle() const {
    return dynamic_cast<const TcxCustomEditStyle*>(controllerStyle());
}

// Own assigned value, else the controller's, else the normal style's for a
// state style, else the default.
#define TT_EDIT_VALUE(value, field, defaultValue, getter)                                          \
    if (isValueAssigned(value))                                                                    \
        return field;                                                                              \
    if (const TcxCustomEditStyle* c = controllerEditStyle(); c && c->isValueAssigned(value))       \
        return c->field;                                                                           \
    return isBaseStyle() ? (defaultValue) : parentEditStyle()->getter();

TcxEditButtonStyle TcxCustomEditStyle::ButtonStyle() const {
    TT_EDIT_VALUE(svButtonStyle, m_buttonStyle, btsDefault, ButtonStyle)} TcxEditButtonTransparency
    TcxCustomEditStyle::ButtonTransparency() const {TT_EDIT_VALUE(
        svButtonTransparency, m_buttonTransparency, ebtNone,
        ButtonTransparency)} TcxEditPopupBorderStyle TcxCustomEditStyle::PopupBorderStyle() const {
    TT_EDIT_VALUE(svPopupBorderStyle, m_popupBorderStyle, epbsDefault, PopupBorderStyle)
}
bool TcxCustomEditStyle::GradientButtons() const {
    TT_EDIT_VALUE(svGradientButtons, m_gradientButtons, false, GradientButtons)
}
bool TcxCustomEditStyle::Gradient() const {
    TT_EDIT_VALUE(svGradient, m_gradient, false, Gradient)} TcxEditGradientDirection
    TcxCustomEditStyle::GradientDirection() const {
    TT_EDIT_VALUE(svGradientDirection, m_gradientDirection, dirDown, GradientDirection)
}

#undef TT_EDIT_VALUE

void TcxCustomEditStyle::setButtonStyle(TcxEditButtonStyle style) {
    assign(svButtonStyle, m_buttonStyle, style);
}
void TcxCustomEditStyle::setButtonTransparency(TcxEditButtonTransparency transparency) {
    assign(svButtonTransparency, m_buttonTransparency, transparency);
}
void TcxCustomEditStyle::setPopupBorderStyle(TcxEditPopupBorderStyle style) {
    assign(svPopupBorderStyle, m_popupBorderStyle, style);
}
void TcxCustomEditStyle::setGradientButtons(bool gradientButtons) {
    assign(svGradientButtons, m_gradientButtons, gradientButtons);
}
void TcxCustomEditStyle::setGradient(bool gradient) {
    assign(svGradient, m_gradient, gradient);
}
void TcxCustomEditStyle::setGradientDirection(TcxEditGradientDirection direction) {
    // Only the range dirLeft..dirDown is an edit gradient direction.
    if (direction < dirLeft || direction > dirDown)
        return;
    assign(svGradientDirection, m_gradientDirection, direction);
}

TcxEditButtonStyle TcxCustomEditStyle::resolvedButtonStyle() const {
    const bool inplace = owner() && owner()->isInplace();
    return resolveButtonStyle(ButtonStyle(), inplace, BorderStyle(), HotTrack(),
                              LookAndFeel().Kind());
}

QString TcxCustomEditStyle::StyleValueName(TcxContainerStyleValue value) const {
    static const char* const names[] = {"ButtonStyle",      "ButtonTransparency",
                                        "PopupBorderStyle", "GradientButtons",
                                        "Gradient",         "GradientDirection"};
    if (value >= svButtonStyle && value <= svGradientDirection)
        return QString::fromLatin1(names[value - svButtonStyle]);
    return TcxContainerStyle::StyleValueName(value);
}

void TcxCustomEditStyle::CopyFrom(const TcxContainerStyle& source) {
    BeginUpdate();
    if (const auto* s = dynamic_cast<const TcxCustomEditStyle*>(&source)) {
        m_buttonStyle = s->m_buttonStyle;
        m_buttonTransparency = s->m_buttonTransparency;
        m_popupBorderStyle = s->m_popupBorderStyle;
        m_gradientButtons = s->m_gradientButtons;
        m_gradient = s->m_gradient;
        m_gradientDirection = s->m_gradientDirection;
    }
    TcxContainerStyle::CopyFrom(source);
    EndUpdate();
}

} // namespace lookandfeel
