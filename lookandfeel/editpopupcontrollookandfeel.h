// The look-and-feel of a drop-down editor's popup controls: native style and
// skin name come from the editor style's look-and-feel, the kind from the
// editor (its style's kind in place, Standard without buttons, else the look
// of its first button). Covered by tests/lookandfeel/styles_test.cpp.
#pragma once

#include "lookandfeel/editstyle.h"

#include <functional>

namespace lookandfeel {

class TcxEditPopupControlLookAndFeel : public TcxLookAndFeel {
public:
    struct EditorInfo {
        bool inplace = false;
        bool hasButtons = true;
        TcxEditButtonStyle firstButtonStyle = btsDefault; // as shown (resolved)
    };

    TcxEditPopupControlLookAndFeel(TcxCustomEditStyle& editStyle,
                                   std::function<EditorInfo()> editorInfo);

    // The editor's buttons or style changed: the kind may have changed.
    void editorChanged();

protected:
    TcxLookAndFeelKind effectiveKind() const override;
    bool effectiveNativeStyle() const override;
    TdxSkinName effectiveSkinName() const override;

private:
    TcxCustomEditStyle& m_editStyle;
    std::function<EditorInfo()> m_editorInfo;
};

} // namespace lookandfeel
