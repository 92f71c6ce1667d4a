// Container style values: own, then the controller's, then the state default.
#include "lookandfeel/containerstyle.h"

#include "lookandfeel/stylecontroller.h"

namespace lookandfeel {

using namespace platform;

TcxContainerStyle::TcxContainerStyle(IcxContainerStyleOwner* owner, int state,
                                     TcxContainerStyle* parent)
    : m_owner(owner), m_state(state), m_parent(parent) {
    if (isBaseStyle()) {
        // Only the base style, the one without a parent, owns a look-and-feel and a font of its
        // own; state styles leave m_lookAndFeel empty and reach the base's through LookAndFeel().
        m_lookAndFeel = std::make_unique<TcxLookAndFeel>();
        // No control reads a style controller's look-and-feel, so its changes
        // are not passed on; otherwise every root change would reach each
        // editor twice, once through the controller.
        if (!(owner && owner->isStyleController()))
            m_lookAndFeel->OnChanged = [this](TcxLookAndFeel*, TcxLookAndFeelValues) { changed(); };
        m_font = TFont::defaultFont();
    }
}

TcxContainerStyle::~TcxContainerStyle() {
    // Only the base style ever holds a controller, since setStyleController forwards there, so the
    // group is unregistered once.
    if (m_controller)
        m_controller->removeStyle(this);
}

const TcxContainerStyle* TcxContainerStyle::controllerStyle() const {
    // The controller is always looked up on the base style, but the style taken from it is the one
    // of this style's own state.
    const TcxStyleController* c = baseStyle()->m_controller;
    return c ? &c->styleOfState(m_state) : nullptr;
}

bool TcxContainerStyle::isBaseOnlyValue(TcxContainerStyleValue v) const {
    // These five values live only on the base style: state styles forward both reading and setting
    // them, and isValueStored never stores them for a state style.
    return v == csvEdges || v == csvFont || v == csvHotTrack || v == csvShadow ||
           v == csvTransparentBorder;
}

// Own assigned value, else the controller style's assigned value.
#define TT_OWN_OR_CONTROLLER(value, field)                                                         \
    if (m_assignedValues.contains(value))                                                          \
        return field;                                                                              \
    if (const TcxContainerStyle* c = controllerStyle(); c && c->m_assignedValues.contains(value))  \
        return c->field;

TColor TcxContainerStyle::BorderColor() const {
    TT_OWN_OR_CONTROLLER(csvBorderColor, m_borderColor)
    switch (m_state) {
    case csNormal:
        return clWindowFrame;
    case csDisabled:
        return clBtnShadow;
    default:
        return m_parent->BorderColor();
    }
}

TcxContainerBorderStyle TcxContainerStyle::BorderStyle() const {
    TT_OWN_OR_CONTROLLER(csvBorderStyle, m_borderStyle)
    if (isBaseStyle())
        return TcxContainerBorderStyle(defaultBorderStyle(LookAndFeel().Kind()));
    // A focused or hot style with nothing assigned borrows the normal border, turned into its
    // hot-track form when hot-tracking is on; the casts rely on both border enums listing their
    // styles in the same order.
    const TcxContainerBorderStyle normal = m_parent->BorderStyle();
    if (m_state == csDisabled || !HotTrack())
        return normal;
    return TcxContainerBorderStyle(hotTrackBorderStyle(TcxEditBorderStyle(normal)));
}

TColor TcxContainerStyle::Color() const {
    // A base style whose owner follows its parent's colour takes that colour even over an assigned
    // Color; state styles reach it through m_parent->Color().
    if (isBaseStyle() && m_owner) {
        if (const std::optional<TColor> parent = m_owner->parentColor())
            return *parent;
    }
    TT_OWN_OR_CONTROLLER(csvColor, m_color)
    const bool parentDefault = m_owner && m_owner->defaultParentColor();
    switch (m_state) {
    // A container that defaults to its parent's colour gets button face when normal and keeps the
    // normal colour when disabled; editors show the window colour, with button face when disabled.
    case csNormal:
        return parentDefault ? clBtnFace : clWindow;
    case csDisabled:
        return parentDefault ? m_parent->Color() : clBtnFace;
    default:
        return m_parent->Color();
    }
}

TcxBorders TcxContainerStyle::Edges() const {
    // State styles forward before the own-or-controller check, so their own Edges is never read,
    // as setEdges forwards too.
    if (!isBaseStyle())
        return m_parent->Edges();
    TT_OWN_OR_CONTROLLER(csvEdges, m_edges)
    return cxBordersAll;
}

TFont TcxContainerStyle::Font() const {
    // The base font is kept derived (see refreshFont), so it is read as is.
    return baseStyle()->m_font;
}

bool TcxContainerStyle::HotTrack() const {
    if (!isBaseStyle())
        return m_parent->HotTrack();
    TT_OWN_OR_CONTROLLER(csvHotTrack, m_hotTrack)
    return true;
}

bool TcxContainerStyle::Shadow() const {
    if (!isBaseStyle())
        return m_parent->Shadow();
    TT_OWN_OR_CONTROLLER(csvShadow, m_shadow)
    return false;
}

TColor TcxContainerStyle::TextColor() const {
    TT_OWN_OR_CONTROLLER(csvTextColor, m_textColor)
    switch (m_state) {
    case csNormal:
        // The normal default is the base font's colour, so a colour set through the font shows
        // until TextColor is assigned.
        return m_font.Color;
    case csDisabled:
        return clBtnShadow;
    default:
        return m_parent->TextColor();
    }
}

TFontStyles TcxContainerStyle::TextStyle() const {
    TT_OWN_OR_CONTROLLER(csvTextStyle, m_textStyle)
    return isBaseStyle() ? m_font.Style() : m_parent->TextStyle();
}

bool TcxContainerStyle::TransparentBorder() const {
    if (!isBaseStyle())
        return m_parent->TransparentBorder();
    TT_OWN_OR_CONTROLLER(csvTransparentBorder, m_transparentBorder)
    return true;
}

#undef TT_OWN_OR_CONTROLLER

TFont TcxContainerStyle::VisibleFont() const {
    TFont f = baseStyle()->m_font;
    f.Color = TextColor();
    f.setStyle(TextStyle());
    return f;
}

void TcxContainerStyle::setBorderColor(TColor color) {
    assign(csvBorderColor, m_borderColor, color);
}
void TcxContainerStyle::setBorderStyle(TcxContainerBorderStyle style) {
    assign(csvBorderStyle, m_borderStyle, style);
}
void TcxContainerStyle::setColor(TColor color) {
    assign(csvColor, m_color, color);
}
void TcxContainerStyle::setEdges(TcxBorders edges) {
    if (!isBaseStyle())
        return m_parent->setEdges(edges);
    assign(csvEdges, m_edges, edges);
}
void TcxContainerStyle::setFont(const TFont& font) {
    if (!isBaseStyle())
        return m_parent->setFont(font);
    assign(csvFont, m_font, font);
}
void TcxContainerStyle::setHotTrack(bool hotTrack) {
    if (!isBaseStyle())
        return m_parent->setHotTrack(hotTrack);
    assign(csvHotTrack, m_hotTrack, hotTrack);
}
void TcxContainerStyle::setShadow(bool shadow) {
    if (!isBaseStyle())
        return m_parent->setShadow(shadow);
    assign(csvShadow, m_shadow, shadow);
}
void TcxContainerStyle::setTextColor(TColor color) {
    // Compared with the value read: the colour may come from the font.
    if (m_assignedValues.contains(csvTextColor) && TextColor() == color)
        return;
    m_textColor = color;
    m_assignedValues.include(csvTextColor);
    changed();
}
void TcxContainerStyle::setTextStyle(TFontStyles style) {
    assign(csvTextStyle, m_textStyle, style);
}
void TcxContainerStyle::setTransparentBorder(bool transparent) {
    if (!isBaseStyle())
        return m_parent->setTransparentBorder(transparent);
    assign(csvTransparentBorder, m_transparentBorder, transparent);
}

void TcxContainerStyle::setAssignedValues(TcxContainerStyleValues values) {
    if (values == m_assignedValues)
        return;
    m_assignedValues = values;
    // Unassigning Font must re-derive the base font, which is kept in m_font rather than resolved
    // on read.
    baseStyle()->refreshFont();
    changed();
}

void TcxContainerStyle::refreshFont() {
    // An assigned font is kept; otherwise the controller's assigned font is copied whole, a
    // parent-following owner replaces only the QFont part and keeps the colour, and else the
    // default font is used; if the owner offers no inherited font the current one stays.
    if (m_assignedValues.contains(csvFont))
        return;
    const TcxContainerStyle* c = controllerStyle();
    if (c && c->m_assignedValues.contains(csvFont)) {
        m_font = c->m_font;
    } else if (m_owner && m_owner->parentFont()) {
        if (const std::optional<QFont> inherited = m_owner->inheritedFont())
            m_font.font = *inherited;
    } else {
        m_font = TFont::defaultFont();
    }
}

void TcxContainerStyle::setStyleController(TcxStyleController* controller) {
    if (!isBaseStyle())
        return m_parent->setStyleController(controller);
    // The same controller changes nothing; otherwise the old one forgets this style before the new
    // one learns it, and the font is re-derived because the new controller may assign one.
    if (controller == m_controller)
        return;
    if (m_controller)
        m_controller->removeStyle(this);
    m_controller = controller;
    if (m_controller)
        m_controller->addStyle(this);
    refreshFont();
    changed();
}

void TcxContainerStyle::controllerChanged() {
    // Controller values are read live, but the kept font has to be rebuilt before listeners are
    // told.
    refreshFont();
    changed();
}

void TcxContainerStyle::RevertToDefaults() {
    // The update bracket turns the several resets into at most one OnChanged; the base also clears
    // its look-and-feel's assignments and sets the owner back to not following the parent colour
    // but following the parent font.
    BeginUpdate();
    setAssignedValues({});
    if (isBaseStyle()) {
        m_lookAndFeel->setAssignedValues({});
        if (m_owner) {
            m_owner->setParentColor(false);
            m_owner->setParentFont(true);
        }
    }
    EndUpdate();
}

void TcxContainerStyle::copyStoredValues(const TcxContainerStyle& s) {
    m_borderColor = s.m_borderColor;
    m_borderStyle = s.m_borderStyle;
    m_color = s.m_color;
    m_edges = s.m_edges;
    m_font = s.m_font;
    m_hotTrack = s.m_hotTrack;
    m_shadow = s.m_shadow;
    m_textColor = s.m_textColor;
    m_textStyle = s.m_textStyle;
    m_transparentBorder = s.m_transparentBorder;
}

void TcxContainerStyle::CopyFrom(const TcxContainerStyle& source) {
    if (&source == this)
        return;
    BeginUpdate();
    copyStoredValues(source);
    m_assignedValues = source.m_assignedValues;
    // The controller and look-and-feel belong to base styles, so they are copied only from base to
    // base.
    if (isBaseStyle() && source.isBaseStyle()) {
        setStyleController(source.m_controller);
        m_lookAndFeel->CopyFrom(*source.m_lookAndFeel);
    }
    // The copied m_font may be the one derived for the source's owner, so it is re-derived here
    // when Font is not assigned.
    baseStyle()->refreshFont();
    changed();
    EndUpdate();
}

void TcxContainerStyle::changed() {
    // Inside an update bracket only the modified mark is set; the outermost EndUpdate then sends
    // one notification.
    m_modified = true;
    if (m_updateCount > 0)
        return;
    m_modified = false;
    if (OnChanged)
        OnChanged(this);
}

void TcxContainerStyle::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate does nothing. For example, Begin, Begin,
    // setColor, End leaves the count at 1 with no signal; the second End sends one OnChanged.
    if (m_updateCount > 0 && --m_updateCount == 0 && m_modified)
        changed();
}

QString TcxContainerStyle::StyleValueName(TcxContainerStyleValue value) const {
    static const char* const names[] = {"BorderColor", "BorderStyle",      "Color",  "Edges",
                                        "Font",        "HotTrack",         "Shadow", "TextColor",
                                        "TextStyle",   "TransparentBorder"};
    // The value number indexes the name table; anything outside 0 to 9 gives an empty string.
    if (value < 0 || value >= int(std::size(names)))
        return {};
    return QString::fromLatin1(names[value]);
}

bool TcxContainerStyle::isValueStored(TcxContainerStyleValue value) const {
    // A value is stored only when it is assigned and the owner uses it, and, for a state style,
    // only when it is not one of the base-only values.
    if (!m_assignedValues.contains(value))
        return false;
    if (m_owner && !m_owner->usesStyleValue(value))
        return false;
    return isBaseStyle() || !isBaseOnlyValue(value);
}

} // namespace lookandfeel
