// The appearance values of a container control in one of its four states.
// A state style that does not set a value takes the normal (base) style's; the
// base style asks its style controller, and then falls back to a default that
// depends on the state. Changes are batched by an update bracket.
// Covered by tests/lookandfeel/styles_test.cpp.
#pragma once

#include "lookandfeel/borderstyles.h"
#include "lookandfeel/enumset.h"
#include "lookandfeel/font.h"
#include "lookandfeel/lookandfeel.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace lookandfeel {

using platform::TColor;

enum TcxBorder { bLeft, bTop, bRight, bBottom };
using TcxBorders = TEnumSet<TcxBorder>;
constexpr TcxBorders cxBordersAll{bLeft, bTop, bRight, bBottom};

// Numbered values; the number is also the bit in AssignedValues.
using TcxContainerStyleValue = int;
using TcxContainerStyleValues = TEnumSet<TcxContainerStyleValue>;
constexpr TcxContainerStyleValue csvBorderColor = 0;
constexpr TcxContainerStyleValue csvBorderStyle = 1;
constexpr TcxContainerStyleValue csvColor = 2;
constexpr TcxContainerStyleValue csvEdges = 3;
constexpr TcxContainerStyleValue csvFont = 4;
constexpr TcxContainerStyleValue csvHotTrack = 5;
constexpr TcxContainerStyleValue csvShadow = 6;
constexpr TcxContainerStyleValue csvTextColor = 7;
constexpr TcxContainerStyleValue csvTextStyle = 8;
constexpr TcxContainerStyleValue csvTransparentBorder = 9;

// The states, which are also the indexes of TcxContainerStyles.
constexpr int csNormal = 0;
constexpr int csFocused = 1;
constexpr int csDisabled = 2;
constexpr int csHot = 3;

class TcxContainerStyle;
class TcxStyleController;

// What a style needs of the control (or style controller) that owns it.
class IcxContainerStyleOwner {
public:
    virtual ~IcxContainerStyleOwner() = default;
    // The parent's colour when the control follows it (ParentColor on and a
    // parent present), otherwise nothing.
    virtual std::optional<TColor> parentColor() const { return std::nullopt; }
    virtual bool parentFont() const { return false; }
    // The font a control that follows its parent's font has now.
    virtual std::optional<QFont> inheritedFont() const { return std::nullopt; }
    virtual void setParentColor(bool) {}
    virtual void setParentFont(bool) {}
    // A container that takes its parent's colour by default; editors do not.
    virtual bool defaultParentColor() const { return false; }
    virtual bool isInplace() const { return false; }
    virtual bool isStyleController() const { return false; }
    virtual bool usesStyleValue(TcxContainerStyleValue) const { return true; }
    virtual void styleChanged(TcxContainerStyle*) {}
};

class TcxContainerStyle {
public:
    TcxContainerStyle(IcxContainerStyleOwner* owner, int state, TcxContainerStyle* parent);
    virtual ~TcxContainerStyle();
    TcxContainerStyle(const TcxContainerStyle&) = delete;
    TcxContainerStyle& operator=(const TcxContainerStyle&) = delete;

    int State() const { return m_state; }
    bool isBaseStyle() const { return m_parent == nullptr; }
    TcxContainerStyle* baseStyle() { return m_parent ? m_parent : this; }
    const TcxContainerStyle* baseStyle() const { return m_parent ? m_parent : this; }
    IcxContainerStyleOwner* owner() const { return m_owner; }

    TcxContainerStyleValues AssignedValues() const { return m_assignedValues; }
    void setAssignedValues(TcxContainerStyleValues values);
    bool isValueAssigned(TcxContainerStyleValue v) const { return m_assignedValues.contains(v); }

    TColor BorderColor() const;
    void setBorderColor(TColor color);
    TcxContainerBorderStyle BorderStyle() const;
    void setBorderStyle(TcxContainerBorderStyle style);
    TColor Color() const;
    void setColor(TColor color);
    TcxBorders Edges() const;
    void setEdges(TcxBorders edges);
    TFont Font() const;
    void setFont(const TFont& font);
    bool HotTrack() const;
    void setHotTrack(bool hotTrack);
    bool Shadow() const;
    void setShadow(bool shadow);
    TColor TextColor() const;
    void setTextColor(TColor color);
    TFontStyles TextStyle() const;
    void setTextStyle(TFontStyles style);
    bool TransparentBorder() const;
    void setTransparentBorder(bool transparent);

    // The font text is drawn with: the base font with this style's TextColor
    // and TextStyle. Rebuilt on every read.
    TFont VisibleFont() const;

    // Base style only (state styles answer their base style's).
    TcxLookAndFeel& LookAndFeel() { return *baseStyle()->m_lookAndFeel; }
    const TcxLookAndFeel& LookAndFeel() const { return *baseStyle()->m_lookAndFeel; }
    TcxStyleController* StyleController() const { return baseStyle()->m_controller; }
    void setStyleController(TcxStyleController* controller);

    void RevertToDefaults();
    virtual void CopyFrom(const TcxContainerStyle& source);

    void BeginUpdate() { ++m_updateCount; }
    void EndUpdate();

    virtual QString StyleValueName(TcxContainerStyleValue value) const;
    virtual int StyleValueCount() const { return 10; }
    // Whether the value goes to the stored form.
    bool isValueStored(TcxContainerStyleValue value) const;

    std::function<void(TcxContainerStyle*)> OnChanged;

    // Called by the style controller when its styles change.
    void controllerChanged();
    // Called by the owner when the font it inherits changed.
    void inheritedFontChanged() { controllerChanged(); }

protected:
    void changed();
    const TcxContainerStyle* parentStyle() const { return m_parent; }
    // The controller's style of this state, when there is a controller.
    const TcxContainerStyle* controllerStyle() const;
    virtual bool isBaseOnlyValue(TcxContainerStyleValue value) const;
    virtual void copyStoredValues(const TcxContainerStyle& source);
    // Re-derives the base font when Font is not assigned.
    void refreshFont();
    // Stores a value and signals; nothing when already assigned and equal.
    template <typename T> void assign(TcxContainerStyleValue v, T& field, const T& value) {
        if (m_assignedValues.contains(v) && field == value)
            return;
        field = value;
        m_assignedValues.include(v);
        changed();
    }

private:
    IcxContainerStyleOwner* m_owner;
    int m_state;
    TcxContainerStyle* m_parent;
    TcxContainerStyleValues m_assignedValues;

    TColor m_borderColor = platform::clWindowFrame;
    TcxContainerBorderStyle m_borderStyle = cbsSingle;
    TColor m_color = platform::clWindow;
    TcxBorders m_edges = cxBordersAll;
    TFont m_font;
    bool m_hotTrack = true;
    bool m_shadow = false;
    TColor m_textColor = platform::clWindowText;
    TFontStyles m_textStyle;
    bool m_transparentBorder = true;

    std::unique_ptr<TcxLookAndFeel> m_lookAndFeel;
    TcxStyleController* m_controller = nullptr;

    int m_updateCount = 0;
    bool m_modified = false;
};

} // namespace lookandfeel
