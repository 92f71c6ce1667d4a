// The style controller of editors, and the program-wide default one that
// every standalone editor uses unless it names another. The default has no
// values assigned, so it changes nothing. Covered by
// tests/lookandfeel/styles_test.cpp.
#pragma once

#include "lookandfeel/stylecontroller.h"

namespace lookandfeel {

class TcxEditStyleController : public TcxStyleController {
public:
    TcxEditStyleController();
    ~TcxEditStyleController() override;

    static TcxEditStyleController* defaultController();
};

} // namespace lookandfeel
