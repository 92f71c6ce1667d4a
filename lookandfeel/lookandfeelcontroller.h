// The non-visual component that sets the root look-and-feel's values. While
// at least one controller exists the root keeps what they set; when the last
// one goes, the root returns to its fixed values. Covered by
// tests/lookandfeel/lookandfeel_test.cpp.
#pragma once

#include "lookandfeel/lookandfeel.h"

namespace lookandfeel {

class TcxLookAndFeelController : public IcxLookAndFeelNotificationListener {
public:
    TcxLookAndFeelController();
    ~TcxLookAndFeelController() override;
    TcxLookAndFeelController(const TcxLookAndFeelController&) = delete;
    TcxLookAndFeelController& operator=(const TcxLookAndFeelController&) = delete;

    TcxLookAndFeelKind Kind() const;
    void setKind(TcxLookAndFeelKind kind);
    bool NativeStyle() const;
    void setNativeStyle(bool nativeStyle);
    TdxSkinName SkinName() const;
    void setSkinName(const TdxSkinName& skinName);

    bool isLookAndFeelController() const override { return true; }
    void LookAndFeelUpdated(TcxLookAndFeel*, TcxLookAndFeelValues) override {}
    void LookAndFeelFreeing(TcxLookAndFeel*) override {}
};

} // namespace lookandfeel
