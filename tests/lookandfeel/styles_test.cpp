// Container and editor styles: resolution of each value by state (own,
// controller, default), base-style-only values, fonts, change batching, the
// active style, controllers and the border/button style mappings.
#include "lookandfeel/containerstyles.h"
#include "lookandfeel/editpopupcontrollookandfeel.h"
#include "lookandfeel/editstyle.h"
#include "lookandfeel/editstylecontroller.h"
#include "testpalette.h"

#include <gtest/gtest.h>
#include <memory>

using namespace lookandfeel;
using namespace platform;

namespace {

// Stands for an editor: its parent colour and font settings, and the count of
// style change notices.
struct TestEditor : IcxContainerStyleOwner {
    // Offered as the parent colour only while parentColorOn is set.
    std::optional<TColor> parent;
    bool followParentFont = false;
    bool parentColorOn = true;
    bool inplace = false;
    bool parentDefault = false;
    // Counts styleChanged calls, so tests can check how many notices each operation sends.
    int changes = 0;
    // Owns one style per state, each built by the factory passed in the constructor.
    std::unique_ptr<TcxContainerStyles> styles;

    // The factory builds an edit style for each state. Its third argument is passed on unchanged.
    explicit TestEditor(bool inplaceEditor = false, bool parentColourDefault = false)
        : inplace(inplaceEditor), parentDefault(parentColourDefault) {
        styles = std::make_unique<TcxContainerStyles>(
            this, [](IcxContainerStyleOwner* o, int state, TcxContainerStyle* p) {
                return std::make_unique<TcxEditStyle>(o, state, p);
            });
    }
    // Returning nullopt when parent colour is off makes the style fall back to its own or default
    // colour.
    std::optional<TColor> parentColor() const override {
        return parentColorOn ? parent : std::nullopt;
    }
    bool parentFont() const override { return followParentFont; }
    // RevertToDefaults drives these two setters, as a later test checks.
    void setParentColor(bool on) override { parentColorOn = on; }
    void setParentFont(bool on) override { followParentFont = on; }
    bool defaultParentColor() const override { return parentDefault; }
    bool isInplace() const override { return inplace; }
    void styleChanged(TcxContainerStyle*) override { ++changes; }

    // The static_cast holds because the factory in the constructor only creates TcxEditStyle
    // objects.
    TcxEditStyle& style(int state) { return static_cast<TcxEditStyle&>((*styles)[state]); }
    TcxEditStyle& Style() { return style(csNormal); }
    TcxEditStyle& StyleFocused() { return style(csFocused); }
    TcxEditStyle& StyleDisabled() { return style(csDisabled); }
    TcxEditStyle& StyleHot() { return style(csHot); }
};

// TearDown clears the root look-and-feel's assigned values because one test changes the root kind,
// which would otherwise leak into later tests.
class StylesTest : public ::testing::Test {
protected:
    void SetUp() override { pinTestPalette(); }
    void TearDown() override {
        TcxLookAndFeel::RootLookAndFeel()->setAssignedValues({});
        resetSystemPalette();
    }
};

constexpr TColor clYellow = rgbColor(255, 255, 0);
constexpr TColor clRed = rgbColor(255, 0, 0);

TEST_F(StylesTest, FreshEditorHasTheDefaults) {
    TestEditor e;
    TcxEditStyle& s = e.Style();
    EXPECT_EQ(s.Color(), clWindow);
    // With nothing assigned, the text colour is the font colour.
    EXPECT_EQ(s.TextColor(), s.Font().Color);
    EXPECT_EQ(s.TextColor(), clWindowText);
    EXPECT_EQ(s.BorderStyle(), ebsUltraFlat);
    EXPECT_EQ(s.BorderColor(), clWindowFrame);
    EXPECT_TRUE(s.HotTrack());
    EXPECT_TRUE(s.TransparentBorder());
    EXPECT_FALSE(s.Shadow());
    EXPECT_EQ(s.Edges(), cxBordersAll);
    EXPECT_TRUE(s.AssignedValues().empty());
    EXPECT_EQ(s.ButtonStyle(), btsDefault);
    // btsDefault is stored, but it resolves through the ultra-flat kind to btsUltraFlat.
    EXPECT_EQ(s.resolvedButtonStyle(), btsUltraFlat);
    EXPECT_EQ(s.ButtonTransparency(), ebtNone);
    EXPECT_EQ(s.PopupBorderStyle(), epbsDefault);
    EXPECT_EQ(s.GradientDirection(), dirDown);
    // A container that is not in place gets the shared default controller.
    EXPECT_EQ(s.StyleController(), TcxEditStyleController::defaultController());
    EXPECT_EQ(s.LookAndFeel().Kind(), lfUltraFlat);
    EXPECT_EQ(e.changes, 0);
}

// Only the disabled state has defaults of its own: face fill, and shadow text and border.
TEST_F(StylesTest, StateDefaults) {
    TestEditor e;
    const struct {
        int state;
        TColor color, textColor, borderColor;
        TcxEditBorderStyle border;
    } cases[] = {
        {csNormal, clWindow, clWindowText, clWindowFrame, ebsUltraFlat},
        {csFocused, clWindow, clWindowText, clWindowFrame, ebsUltraFlat},
        {csHot, clWindow, clWindowText, clWindowFrame, ebsUltraFlat},
        {csDisabled, clBtnFace, clBtnShadow, clBtnShadow, ebsUltraFlat},
    };
    for (const auto& c : cases) {
        TcxEditStyle& s = e.style(c.state);
        EXPECT_EQ(s.Color(), c.color) << c.state;
        EXPECT_EQ(s.TextColor(), c.textColor) << c.state;
        EXPECT_EQ(s.BorderColor(), c.borderColor) << c.state;
        EXPECT_EQ(s.BorderStyle(), c.border) << c.state;
        EXPECT_TRUE(s.HotTrack());
        EXPECT_TRUE(s.AssignedValues().empty());
    }
}

// Values set on the normal style reach focused and hot. Disabled keeps its own colour defaults,
// but ButtonTransparency still reaches it.
TEST_F(StylesTest, NormalValuesReachFocusedAndHotButNotDisabledDefaults) {
    TestEditor e;
    e.Style().setColor(clYellow);
    e.Style().setTextColor(clRed);
    e.Style().setButtonTransparency(ebtAlways);
    EXPECT_EQ(e.StyleFocused().Color(), clYellow);
    EXPECT_EQ(e.StyleHot().Color(), clYellow);
    EXPECT_EQ(e.StyleDisabled().Color(), clBtnFace);
    EXPECT_EQ(e.StyleHot().TextColor(), clRed);
    EXPECT_EQ(e.StyleDisabled().TextColor(), clBtnShadow);
    EXPECT_EQ(e.StyleDisabled().ButtonTransparency(), ebtAlways);
    // A state style's own value wins over the normal one.
    e.StyleFocused().setColor(clBtnFace);
    EXPECT_EQ(e.StyleFocused().Color(), clBtnFace);
    EXPECT_EQ(e.StyleHot().Color(), clYellow);
    // Only the focused style's own assignment is recorded on it.
    EXPECT_EQ(e.StyleFocused().AssignedValues(), TcxContainerStyleValues{csvColor});
}

// Hot tracking, shadow, edges and transparent border can be set through any state, but they are
// stored once on the normal style and read from there by every state.
TEST_F(StylesTest, BaseOnlyValuesAreSharedByAllStates) {
    TestEditor e;
    e.StyleHot().setHotTrack(false);
    e.StyleFocused().setShadow(true);
    e.StyleDisabled().setEdges({bLeft, bTop});
    e.StyleHot().setTransparentBorder(false);
    for (int state : {csNormal, csFocused, csDisabled, csHot}) {
        EXPECT_FALSE(e.style(state).HotTrack());
        EXPECT_TRUE(e.style(state).Shadow());
        EXPECT_EQ(e.style(state).Edges(), (TcxBorders{bLeft, bTop}));
        EXPECT_FALSE(e.style(state).TransparentBorder());
    }
    EXPECT_EQ(e.Style().AssignedValues(),
              (TcxContainerStyleValues{csvHotTrack, csvShadow, csvEdges, csvTransparentBorder}));
    EXPECT_TRUE(e.StyleHot().AssignedValues().empty());
    // Hot tracking off: the hot style is never the active one.
    EXPECT_EQ(&e.styles->activeStyle(true, false, true), &e.Style());
}

// Hot tracking turns none into flat, single into thick and flat into 3D for focused and hot; the
// other borders stay as they are. Disabled always keeps the normal border.
TEST_F(StylesTest, FocusedAndHotBordersFollowHotTracking) {
    const struct {
        TcxEditBorderStyle normal, hotTracked;
    } cases[] = {
        {ebsNone, ebsFlat},         {ebsSingle, ebsThick}, {ebsThick, ebsThick},
        {ebsFlat, ebs3D},           {ebs3D, ebs3D},        {ebsUltraFlat, ebsUltraFlat},
        {ebsOffice11, ebsOffice11},
    };
    for (const auto& c : cases) {
        TestEditor e;
        e.Style().setBorderStyle(c.normal);
        EXPECT_EQ(e.StyleFocused().BorderStyle(), c.hotTracked) << c.normal;
        EXPECT_EQ(e.StyleHot().BorderStyle(), c.hotTracked) << c.normal;
        EXPECT_EQ(e.StyleDisabled().BorderStyle(), c.normal) << c.normal;
        e.Style().setHotTrack(false);
        EXPECT_EQ(e.StyleFocused().BorderStyle(), c.normal) << c.normal;
        EXPECT_EQ(e.StyleHot().BorderStyle(), c.normal) << c.normal;
    }
}

// Each setKind sends exactly one change notice, and the default border and button style follow the
// new kind.
TEST_F(StylesTest, DefaultBorderFollowsTheKindAndSignalsOnce) {
    TestEditor e;
    const struct {
        TcxLookAndFeelKind kind;
        TcxEditBorderStyle border;
        TcxEditButtonStyle button;
    } cases[] = {
        {lfFlat, ebsFlat, btsFlat},
        {lfStandard, ebs3D, bts3D},
        {lfOffice11, ebsOffice11, btsOffice11},
        {lfUltraFlat, ebsUltraFlat, btsUltraFlat},
    };
    int expectedChanges = 0;
    for (const auto& c : cases) {
        e.Style().LookAndFeel().setKind(c.kind);
        EXPECT_EQ(e.changes, ++expectedChanges);
        EXPECT_EQ(e.Style().BorderStyle(), c.border);
        EXPECT_EQ(e.Style().resolvedButtonStyle(), c.button);
        // All states share the normal style's look-and-feel object.
        EXPECT_EQ(&e.StyleFocused().LookAndFeel(), &e.Style().LookAndFeel());
    }
    // The root reaches the style through its look-and-feel as well.
    e.Style().LookAndFeel().setAssignedValues({});
    const int before = e.changes;
    TcxLookAndFeel::RootLookAndFeel()->setKind(lfStandard);
    EXPECT_EQ(e.Style().BorderStyle(), ebs3D);
    EXPECT_EQ(e.changes, before + 1);
}

// Precedence: disabled, then focused, then hot (which needs both hot tracking and mouse over),
// then normal.
TEST_F(StylesTest, ActiveStyleByEditorState) {
    const struct {
        bool enabled, focused, hotTrack, mouseOver;
        int state;
    } cases[] = {
        {false, true, true, true, csDisabled}, {true, true, true, true, csFocused},
        {true, false, true, true, csHot},      {true, false, false, true, csNormal},
        {true, false, true, false, csNormal},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            TcxContainerStyles::activeStyleState(c.enabled, c.focused, c.hotTrack, c.mouseOver),
            c.state);
    TestEditor e;
    EXPECT_EQ(&e.styles->activeStyle(false, true, false), &e.StyleDisabled());
}

// Nested brackets defer the notice until the outermost EndUpdate, and two changes give one notice.
TEST_F(StylesTest, UpdateBracketBatchesChangesAndSameValuesAreSilent) {
    TestEditor e;
    e.Style().BeginUpdate();
    e.Style().setColor(clYellow);
    e.Style().BeginUpdate();
    e.Style().setBorderColor(clRed);
    e.Style().EndUpdate();
    EXPECT_EQ(e.changes, 0);
    e.Style().EndUpdate();
    EXPECT_EQ(e.changes, 1);

    // Setting an assigned value to the same value, or reassigning the same set, sends nothing.
    e.Style().setColor(clYellow); // already assigned, same value
    e.Style().setAssignedValues(e.Style().AssignedValues());
    EXPECT_EQ(e.changes, 1);
    e.Style().BeginUpdate();
    e.Style().EndUpdate(); // nothing changed inside
    EXPECT_EQ(e.changes, 1);

    // Assigning a value equal to the default still assigns it.
    e.Style().setHotTrack(true);
    EXPECT_EQ(e.changes, 2);
    EXPECT_TRUE(e.Style().isValueAssigned(csvHotTrack));

    // Clearing all assigned values notifies once and brings back the default clWindow.
    e.Style().setAssignedValues({});
    EXPECT_EQ(e.changes, 3);
    EXPECT_EQ(e.Style().Color(), clWindow);
}

// Lookup order: the editor's own value, then the controller's value for that state, then the
// default. Each controller setter notifies once, three here.
TEST_F(StylesTest, ControllerValuesComeBetweenOwnAndDefault) {
    TestEditor e;
    auto controller = std::make_unique<TcxEditStyleController>();
    int controllerNotices = 0;
    controller->OnStyleChanged = [&](TcxStyleController*) { ++controllerNotices; };
    controller->Style().setColor(clRed);
    controller->StyleDisabled().setTextColor(clYellow);
    static_cast<TcxEditStyle&>(controller->StyleFocused()).setButtonStyle(btsFlat);
    EXPECT_EQ(controllerNotices, 3);

    e.Style().setStyleController(controller.get());
    // Attaching a controller sends one notice to the editor.
    EXPECT_EQ(e.changes, 1);
    EXPECT_EQ(e.Style().Color(), clRed);
    EXPECT_EQ(e.StyleFocused().Color(), clRed);
    // The controller's normal colour does not reach disabled, but its disabled text colour does.
    EXPECT_EQ(e.StyleDisabled().Color(), clBtnFace);
    EXPECT_EQ(e.StyleDisabled().TextColor(), clYellow);
    EXPECT_EQ(e.StyleFocused().ButtonStyle(), btsFlat);
    EXPECT_EQ(e.Style().ButtonStyle(), btsDefault);

    e.Style().setColor(clYellow);
    EXPECT_EQ(e.Style().Color(), clYellow);

    // A change in the controller reaches the editor once.
    const int before = e.changes;
    controller->Style().setBorderColor(clYellow);
    EXPECT_EQ(e.changes, before + 1);
    EXPECT_EQ(e.StyleHot().BorderColor(), clYellow);

    // Destroying the controller returns the style to the default controller and its defaults.
    controller.reset();
    EXPECT_EQ(e.Style().StyleController(), TcxEditStyleController::defaultController());
    EXPECT_EQ(e.StyleDisabled().TextColor(), clBtnShadow);
    EXPECT_EQ(e.Style().BorderColor(), clWindowFrame);
}

// In-place editors get no controller at all, not even the default one.
TEST_F(StylesTest, InplaceEditorsUseNoDefaultController) {
    TestEditor e(/*inplaceEditor=*/true);
    EXPECT_EQ(e.Style().StyleController(), nullptr);
    // In place, the button style follows the kind rather than the border.
    e.Style().setBorderStyle(ebsSingle);
    // ebsSingle would decide the button style outside an in-place editor. In place, the ultra-flat
    // kind gives btsUltraFlat.
    EXPECT_EQ(e.Style().resolvedButtonStyle(), btsUltraFlat);
}

// Controller font first, and each state's visible font adds that state's text colour and style.
TEST_F(StylesTest, FontFromControllerParentOrDefaultAndTheVisibleFont) {
    TestEditor e;
    auto controller = std::make_unique<TcxEditStyleController>();
    TFont big = TFont::defaultFont();
    big.font.setPointSize(31);
    big.Color = clRed;
    controller->Style().setFont(big);
    e.Style().setStyleController(controller.get());
    EXPECT_EQ(e.Style().Font().font.pointSize(), 31);
    EXPECT_EQ(e.Style().TextColor(), clRed);

    // The visible font of a state applies that state's colour and style.
    e.StyleFocused().setTextStyle({fsBold, fsUnderline});
    const TFont focused = e.StyleFocused().VisibleFont();
    EXPECT_TRUE(focused.font.bold());
    EXPECT_TRUE(focused.font.underline());
    EXPECT_EQ(focused.Color, clRed);
    // Disabled keeps the controller's size but not the focused bold, and takes its own shadow text
    // colour.
    const TFont disabled = e.StyleDisabled().VisibleFont();
    EXPECT_FALSE(disabled.font.bold());
    EXPECT_EQ(disabled.Color, clBtnShadow);
    EXPECT_EQ(disabled.font.pointSize(), 31);

    // Following the parent's font: the font is left as the parent set it.
    e.followParentFont = true;
    controller.reset();
    EXPECT_EQ(e.Style().Font().font.pointSize(), 31);
    e.followParentFont = false;
    // Once the editor stops following the parent and the assigned values are reset, the font
    // returns to the default.
    e.Style().setAssignedValues({csvColor});
    EXPECT_EQ(e.Style().Font().font, TFont::defaultFont().font);

    // An own font wins and is copied by value.
    TFont own = TFont::defaultFont();
    own.font.setItalic(true);
    // The font is a base-only value: setting it on hot marks it assigned on the normal style.
    e.StyleHot().setFont(own);
    EXPECT_TRUE(e.Style().isValueAssigned(csvFont));
    EXPECT_TRUE(e.Style().VisibleFont().font.italic());
}

// An offered parent colour beats the style's own colour for normal and focused, but not for
// disabled.
TEST_F(StylesTest, ParentColourComesFirstForTheNormalStyle) {
    TestEditor e;
    e.parent = clYellow;
    e.Style().setColor(clRed);
    EXPECT_EQ(e.Style().Color(), clYellow);
    EXPECT_EQ(e.StyleFocused().Color(), clYellow);
    EXPECT_EQ(e.StyleDisabled().Color(), clBtnFace);
    e.parentColorOn = false;
    EXPECT_EQ(e.Style().Color(), clRed);
}

// For such containers the normal colour defaults to clBtnFace, and an own colour reaches the
// disabled style too.
TEST_F(StylesTest, ContainersThatDefaultToTheParentColour) {
    TestEditor e(false, /*parentColourDefault=*/true);
    EXPECT_EQ(e.Style().Color(), clBtnFace);
    e.Style().setColor(clYellow);
    EXPECT_EQ(e.StyleDisabled().Color(), clYellow);
}

// One notice. Style and look-and-feel assignments are cleared, and the owner is told to drop the
// parent colour and follow the parent font.
TEST_F(StylesTest, RevertToDefaultsClearsStyleAndLookAndFeel) {
    TestEditor e;
    e.Style().setColor(clRed);
    e.Style().setShadow(true);
    e.Style().LookAndFeel().setKind(lfFlat);
    const int before = e.changes;
    e.Style().RevertToDefaults();
    EXPECT_EQ(e.changes, before + 1);
    EXPECT_TRUE(e.Style().AssignedValues().empty());
    EXPECT_TRUE(e.Style().LookAndFeel().AssignedValues().empty());
    EXPECT_EQ(e.Style().BorderStyle(), ebsUltraFlat);
    EXPECT_FALSE(e.parentColorOn);
    EXPECT_TRUE(e.followParentFont);
}

// One notice. Values, the assigned set, the controller and the look-and-feel kind are all taken
// from the source.
TEST_F(StylesTest, CopyFromTakesValuesControllerAndLookAndFeel) {
    TestEditor source;
    TcxEditStyleController controller;
    source.Style().setStyleController(&controller);
    source.Style().setColor(clRed);
    source.Style().setButtonStyle(btsHotFlat);
    source.Style().LookAndFeel().setKind(lfStandard);
    TestEditor copy;
    copy.Style().CopyFrom(source.Style());
    EXPECT_EQ(copy.changes, 1);
    EXPECT_EQ(copy.Style().Color(), clRed);
    EXPECT_EQ(copy.Style().ButtonStyle(), btsHotFlat);
    EXPECT_EQ(copy.Style().AssignedValues(), (TcxContainerStyleValues{csvColor, svButtonStyle}));
    EXPECT_EQ(copy.Style().StyleController(), &controller);
    EXPECT_EQ(copy.Style().LookAndFeel().Kind(), lfStandard);
}

// Value names come from their identifiers, and 16 has no name, so it gives an empty string.
TEST_F(StylesTest, ValueNamesAndStoredForm) {
    TestEditor e;
    EXPECT_EQ(e.Style().StyleValueName(csvTransparentBorder), QStringLiteral("TransparentBorder"));
    EXPECT_EQ(e.Style().StyleValueName(svGradientDirection), QStringLiteral("GradientDirection"));
    EXPECT_EQ(e.Style().StyleValueName(16), QString());
    e.Style().setShadow(true);
    e.StyleFocused().setColor(clRed);
    // A base-only value is stored on the normal style. A colour assigned only on focused is stored
    // there and not on normal.
    EXPECT_TRUE(e.Style().isValueStored(csvShadow));
    EXPECT_FALSE(e.Style().isValueStored(csvColor));
    EXPECT_TRUE(e.StyleFocused().isValueStored(csvColor));
    // A state style never stores a base-style value, even when assigned.
    e.StyleFocused().setAssignedValues({csvColor, csvShadow});
    EXPECT_FALSE(e.StyleFocused().isValueStored(csvShadow));
}

// Given hot tracking or a border, and not in place, the border picks the style. Otherwise the kind
// does.
TEST(StyleMappings, DefaultButtonStyleFromBorderOrKind) {
    const struct {
        bool inplace;
        TcxEditBorderStyle border;
        bool hotTrack;
        TcxLookAndFeelKind kind;
        TcxEditButtonStyle expected;
    } cases[] = {
        {false, ebsNone, true, lfUltraFlat, btsSimple},
        {false, ebsSingle, false, lfUltraFlat, btsHotFlat},
        {false, ebsThick, false, lfFlat, bts3D},
        {false, ebs3D, false, lfFlat, bts3D},
        {false, ebsFlat, false, lfStandard, btsFlat},
        {false, ebsUltraFlat, false, lfStandard, btsUltraFlat},
        {false, ebsOffice11, false, lfStandard, btsOffice11},
        // No border and no hot-tracking, or in place: by the kind.
        {false, ebsNone, false, lfFlat, btsFlat},
        {true, ebsSingle, true, lfStandard, bts3D},
        {true, ebsSingle, true, lfUltraFlat, btsUltraFlat},
        {true, ebsSingle, true, lfOffice11, btsOffice11},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolveButtonStyle(btsDefault, c.inplace, c.border, c.hotTrack, c.kind),
                  c.expected)
            << c.border << " " << c.kind;
    // A non-default button style passes through unchanged.
    EXPECT_EQ(resolveButtonStyle(btsSimple, false, ebsUltraFlat, true, lfUltraFlat), btsSimple);
    // Ultra-flat and Office 11 borders show as single in the view.
    EXPECT_EQ(viewBorderStyle(ebsUltraFlat), ebsSingle);
    EXPECT_EQ(viewBorderStyle(ebsOffice11), ebsSingle);
    EXPECT_EQ(viewBorderStyle(ebsFlat), ebsFlat);
}

// Each button style maps to a kind when the third argument is true. With it false, btsFlat gives
// lfStandard; with the first true, the kind passed in is returned.
TEST_F(StylesTest, PopupLookAndFeelFollowsTheEditor) {
    const struct {
        TcxEditButtonStyle button;
        TcxLookAndFeelKind kind;
    } cases[] = {
        {btsDefault, lfStandard},  {bts3D, lfStandard},  {btsFlat, lfFlat},
        {btsSimple, lfFlat},       {btsHotFlat, lfFlat}, {btsUltraFlat, lfUltraFlat},
        {btsOffice11, lfOffice11},
    };
    for (const auto& c : cases)
        EXPECT_EQ(popupLookAndFeelKind(false, lfFlat, true, c.button), c.kind);
    EXPECT_EQ(popupLookAndFeelKind(false, lfFlat, false, btsFlat), lfStandard);
    EXPECT_EQ(popupLookAndFeelKind(true, lfOffice11, true, btsFlat), lfOffice11);

    TestEditor e;
    // The callback is read again on editorChanged, so changing info and calling that updates the
    // kind and the painter.
    TcxEditPopupControlLookAndFeel::EditorInfo info{false, true, btsUltraFlat};
    TcxEditPopupControlLookAndFeel popup(e.Style(), [&] { return info; });
    EXPECT_EQ(popup.Kind(), lfUltraFlat);
    // Native style is read through from the editor style's look-and-feel.
    e.Style().LookAndFeel().setNativeStyle(true);
    EXPECT_TRUE(popup.NativeStyle());
    info.firstButtonStyle = btsHotFlat;
    popup.editorChanged();
    EXPECT_EQ(popup.Kind(), lfFlat);
    EXPECT_EQ(popup.Painter(), painterForKind(lfFlat));
}

} // namespace
