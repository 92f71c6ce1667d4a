// The four styles of one owner.
#include "lookandfeel/containerstyles.h"

namespace lookandfeel {

TcxContainerStyles::TcxContainerStyles(IcxContainerStyleOwner* owner)
    : TcxContainerStyles(owner, [](IcxContainerStyleOwner* o, int state, TcxContainerStyle* p) {
          return std::make_unique<TcxContainerStyle>(o, state, p);
      }) {}

TcxContainerStyles::TcxContainerStyles(IcxContainerStyleOwner* owner, const Factory& factory) {
    // The normal style is made first with no parent, so it becomes the base; focused, disabled and
    // hot follow with it as parent, relying on states 1 to 3 being consecutive.
    m_styles[csNormal] = factory(owner, csNormal, nullptr);
    for (int state = csFocused; state <= csHot; ++state)
        m_styles[state] = factory(owner, state, m_styles[csNormal].get());
    // With an owner, every style's change reaches the owner's styleChanged; without one no handler
    // is set.
    if (owner)
        setOnChanged([owner](TcxContainerStyle* s) { owner->styleChanged(s); });
}

TcxContainerStyles::~TcxContainerStyles() {
    // The state styles refer to the normal one, so they go first.
    for (int state = csHot; state >= csNormal; --state)
        m_styles[state].reset();
}

int TcxContainerStyles::activeStyleState(bool enabled, bool focused, bool hotTrack,
                                         bool mouseOver) {
    // The checks run in priority order, disabled over focused and focused over hot; for example,
    // enabled, unfocused, hot-tracking and under the mouse gives csHot.
    if (!enabled)
        return csDisabled;
    if (focused)
        return csFocused;
    if (hotTrack && mouseOver)
        return csHot;
    return csNormal;
}

TcxContainerStyle& TcxContainerStyles::activeStyle(bool enabled, bool focused, bool mouseOver) {
    // Hot-tracking is read from the normal style, resolved from its own, the controller's or the
    // default value.
    return *m_styles[activeStyleState(enabled, focused, Style().HotTrack(), mouseOver)];
}

void TcxContainerStyles::setOnChanged(const std::function<void(TcxContainerStyle*)>& handler) {
    // Replaces the handler on all four styles, including the owner hook set by the constructor.
    for (auto& s : m_styles)
        s->OnChanged = handler;
}

} // namespace lookandfeel
