// Look-and-feel controller: a window onto the root's settings.
#include "lookandfeel/lookandfeelcontroller.h"

namespace lookandfeel {

namespace {
// After program teardown the root is gone and this returns nullptr, which every member checks.
TcxLookAndFeel* root() {
    return TcxLookAndFeel::RootLookAndFeel();
}
} // namespace

TcxLookAndFeelController::TcxLookAndFeelController() {
    // Registered as a controller, this object is counted by the root. The root clears its assigned
    // values when the count returns to zero.
    if (root())
        root()->AddChangeListener(this);
}

TcxLookAndFeelController::~TcxLookAndFeelController() {
    if (root())
        root()->RemoveChangeListener(this);
}

TcxLookAndFeelKind TcxLookAndFeelController::Kind() const {
    return root() ? root()->Kind() : lfUltraFlat;
}
void TcxLookAndFeelController::setKind(TcxLookAndFeelKind kind) {
    // Writes to the root assign the value there. Every look-and-feel that has neither its own
    // value nor a master with one then inherits it.
    if (root())
        root()->setKind(kind);
}
bool TcxLookAndFeelController::NativeStyle() const {
    return root() ? root()->NativeStyle() : false;
}
void TcxLookAndFeelController::setNativeStyle(bool nativeStyle) {
    if (root())
        root()->setNativeStyle(nativeStyle);
}
TdxSkinName TcxLookAndFeelController::SkinName() const {
    return root() ? root()->SkinName() : TdxSkinName();
}
void TcxLookAndFeelController::setSkinName(const TdxSkinName& skinName) {
    if (root())
        root()->setSkinName(skinName);
}

} // namespace lookandfeel
