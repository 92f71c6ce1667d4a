// A component holding four styles that the base styles of the controls that
// name it fall back on. When it goes, those controls link to the program-wide
// default edit style controller instead. Covered by
// tests/lookandfeel/styles_test.cpp.
#pragma once

#include "lookandfeel/containerstyles.h"

#include <functional>
#include <vector>

namespace lookandfeel {

class TcxStyleController : public IcxContainerStyleOwner {
public:
    TcxStyleController();
    ~TcxStyleController() override;
    TcxStyleController(const TcxStyleController&) = delete;
    TcxStyleController& operator=(const TcxStyleController&) = delete;

    TcxContainerStyle& Style() { return m_styles->Style(); }
    TcxContainerStyle& StyleFocused() { return m_styles->StyleFocused(); }
    TcxContainerStyle& StyleDisabled() { return m_styles->StyleDisabled(); }
    TcxContainerStyle& StyleHot() { return m_styles->StyleHot(); }
    const TcxContainerStyle& styleOfState(int state) const { return (*m_styles)[state]; }

    std::function<void(TcxStyleController*)> OnStyleChanged;

    bool isStyleController() const override { return true; }
    void styleChanged(TcxContainerStyle*) override;

    // Base styles that use this controller (kept by TcxContainerStyle).
    void addStyle(TcxContainerStyle* style);
    void removeStyle(TcxContainerStyle* style);

protected:
    explicit TcxStyleController(const TcxContainerStyles::Factory& factory);

private:
    std::unique_ptr<TcxContainerStyles> m_styles;
    std::vector<TcxContainerStyle*> m_users;
};

} // namespace lookandfeel
