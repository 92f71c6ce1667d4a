// Popup controls' look-and-feel, derived from the editor.
#include "lookandfeel/editpopupcontrollookandfeel.h"

namespace lookandfeel {

TcxEditPopupControlLookAndFeel::TcxEditPopupControlLookAndFeel(
    TcxCustomEditStyle& editStyle, std::function<EditorInfo()> editorInfo)
    : m_editStyle(editStyle), m_editorInfo(std::move(editorInfo)) {
    // Hearing the editor style's look-and-feel keeps the popup in step with it.
    setMaster(&m_editStyle.LookAndFeel());
    editorChanged();
}

void TcxEditPopupControlLookAndFeel::editorChanged() {
    announceEffectiveChanges();
}

TcxLookAndFeelKind TcxEditPopupControlLookAndFeel::effectiveKind() const {
    const EditorInfo info = m_editorInfo ? m_editorInfo() : EditorInfo{};
    return popupLookAndFeelKind(info.inplace, m_editStyle.LookAndFeel().Kind(), info.hasButtons,
                                info.firstButtonStyle);
}

bool TcxEditPopupControlLookAndFeel::effectiveNativeStyle() const {
    return m_editStyle.LookAndFeel().NativeStyle();
}

TdxSkinName TcxEditPopupControlLookAndFeel::effectiveSkinName() const {
    return m_editStyle.LookAndFeel().SkinName();
}

} // namespace lookandfeel
