// The four styles of one owner (normal, focused, disabled, hot), created in
// that order, and the choice of the style a control paints with.
// Covered by tests/lookandfeel/styles_test.cpp.
#pragma once

#include "lookandfeel/containerstyle.h"

#include <array>
#include <functional>
#include <memory>

namespace lookandfeel {

class TcxContainerStyles {
public:
    using Factory = std::function<std::unique_ptr<TcxContainerStyle>(
        IcxContainerStyleOwner* owner, int state, TcxContainerStyle* parent)>;

    // Plain container styles.
    explicit TcxContainerStyles(IcxContainerStyleOwner* owner);
    TcxContainerStyles(IcxContainerStyleOwner* owner, const Factory& factory);
    ~TcxContainerStyles();
    TcxContainerStyles(const TcxContainerStyles&) = delete;
    TcxContainerStyles& operator=(const TcxContainerStyles&) = delete;

    TcxContainerStyle& operator[](int state) { return *m_styles[state]; }
    const TcxContainerStyle& operator[](int state) const { return *m_styles[state]; }
    TcxContainerStyle& Style() { return *m_styles[csNormal]; }
    TcxContainerStyle& StyleFocused() { return *m_styles[csFocused]; }
    TcxContainerStyle& StyleDisabled() { return *m_styles[csDisabled]; }
    TcxContainerStyle& StyleHot() { return *m_styles[csHot]; }

    // The state whose style a control paints with: disabled, then focused,
    // then hot (only while hot-tracking), else normal.
    static int activeStyleState(bool enabled, bool focused, bool hotTrack, bool mouseOver);
    TcxContainerStyle& activeStyle(bool enabled, bool focused, bool mouseOver);

    // Each style's OnChanged calls this handler.
    void setOnChanged(const std::function<void(TcxContainerStyle*)>& handler);

private:
    std::array<std::unique_ptr<TcxContainerStyle>, 4> m_styles;
};

} // namespace lookandfeel
