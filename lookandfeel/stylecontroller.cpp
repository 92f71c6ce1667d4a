// Style controllers and the links of the base styles that use them.
#include "lookandfeel/stylecontroller.h"

#include "lookandfeel/editstyle.h"
#include "lookandfeel/editstylecontroller.h"

#include <algorithm>

namespace lookandfeel {

TcxStyleController::TcxStyleController() : m_styles(std::make_unique<TcxContainerStyles>(this)) {}

TcxStyleController::TcxStyleController(const TcxContainerStyles::Factory& factory)
    : m_styles(std::make_unique<TcxContainerStyles>(this, factory)) {}

TcxStyleController::~TcxStyleController() {
    TcxStyleController* fallback = TcxEditStyleController::defaultController();
    if (fallback == this)
        fallback = nullptr;
    const auto users = m_users;
    for (TcxContainerStyle* s : users)
        s->setStyleController(fallback);
}

void TcxStyleController::styleChanged(TcxContainerStyle*) {
    const auto users = m_users;
    for (TcxContainerStyle* s : users) {
        if (std::find(m_users.begin(), m_users.end(), s) != m_users.end())
            s->controllerChanged();
    }
    if (OnStyleChanged)
        OnStyleChanged(this);
}

void TcxStyleController::addStyle(TcxContainerStyle* style) {
    if (std::find(m_users.begin(), m_users.end(), style) == m_users.end())
        m_users.push_back(style);
}

void TcxStyleController::removeStyle(TcxContainerStyle* style) {
    m_users.erase(std::remove(m_users.begin(), m_users.end(), style), m_users.end());
}

namespace {
// The default controller while it lives; user-interface thread only.
TcxEditStyleController* g_defaultController = nullptr;
} // namespace

TcxEditStyleController::TcxEditStyleController()
    : TcxStyleController([](IcxContainerStyleOwner* o, int state, TcxContainerStyle* p) {
          return std::make_unique<TcxEditStyle>(o, state, p);
      }) {}

TcxEditStyleController::~TcxEditStyleController() {
    if (g_defaultController == this)
        g_defaultController = nullptr;
}

TcxEditStyleController* TcxEditStyleController::defaultController() {
    // Created at the first use and kept to the end of the program; empty
    // again once it is gone.
    static const std::unique_ptr<TcxEditStyleController> holder = [] {
        auto c = std::make_unique<TcxEditStyleController>();
        g_defaultController = c.get();
        return c;
    }();
    return g_defaultController;
}

} // namespace lookandfeel
