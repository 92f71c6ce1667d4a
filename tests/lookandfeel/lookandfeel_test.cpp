// Look-and-feel objects: inheritance from master and root, the painter
// choice, batched change announcements, controllers and system colours.
#include "lookandfeel/flatpainter.h"
#include "lookandfeel/lookandfeel.h"
#include "lookandfeel/lookandfeelcontroller.h"
#include "lookandfeel/office11painter.h"
#include "lookandfeel/office11palette.h"
#include "lookandfeel/standardpainter.h"
#include "lookandfeel/systemcolornotifier.h"
#include "lookandfeel/ultraflatpainter.h"
#include "lookandfeel/visualthemes.h"
#include "lookandfeel/winxppainter.h"
#include "testpalette.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace lookandfeel;

namespace {

using Calls = std::vector<TcxLookAndFeelValues>;

// Records what a look-and-feel object announces.
struct Recorder {
    // Values in the order they were announced, one entry per call.
    Calls calls;
    // Replaces OnChanged, so each object has one handler. A later assignment, as in
    // SystemColourChangeAnnouncesNativeStyleEverywhere, takes over the recording.
    void attach(TcxLookAndFeel& l) {
        l.OnChanged = [this](TcxLookAndFeel*, TcxLookAndFeelValues c) { calls.push_back(c); };
    }
};

// Records updates and freeing senders. onUpdated lets a test act during a notification, for
// example by removing the listener itself.
struct Listener : IcxLookAndFeelNotificationListener {
    Calls updated;
    std::vector<TcxLookAndFeel*> freeing;
    std::function<void(TcxLookAndFeel*)> onUpdated;
    void LookAndFeelUpdated(TcxLookAndFeel* sender, TcxLookAndFeelValues c) override {
        updated.push_back(c);
        if (onUpdated)
            onUpdated(sender);
    }
    void LookAndFeelFreeing(TcxLookAndFeel* sender) override { freeing.push_back(sender); }
};

class LookAndFeelTest : public ::testing::Test {
protected:
    void SetUp() override { pinTestPalette(); }
    // The root is one shared object, so its assigned values must be cleared here, or later tests
    // would inherit this test's kind or style. Themes and the palette are reset for the same
    // reason.
    void TearDown() override {
        TcxLookAndFeel::RootLookAndFeel()->setAssignedValues({});
        setVisualThemesForTesting({});
        platform::resetSystemPalette();
    }
    TcxLookAndFeel* root() { return TcxLookAndFeel::RootLookAndFeel(); }
};

// Nothing is assigned, so every value comes from the root: ultra-flat, not native, no skin. The
// kind counts as not stored.
TEST_F(LookAndFeelTest, FreshObjectInheritsTheRootsFixedValues) {
    TcxLookAndFeel l;
    EXPECT_EQ(l.Kind(), lfUltraFlat);
    EXPECT_FALSE(l.NativeStyle());
    EXPECT_TRUE(l.SkinName().isEmpty());
    EXPECT_TRUE(l.AssignedValues().empty());
    EXPECT_EQ(l.Painter(), TcxUltraFlatLookAndFeelPainter::instance());
    EXPECT_EQ(l.SkinPainter(), nullptr);
    EXPECT_FALSE(l.isKindStored());
    EXPECT_TRUE(root()->isRoot());
    EXPECT_FALSE(l.isRoot());
}

TEST_F(LookAndFeelTest, PainterFollowsTheKind) {
    const struct {
        TcxLookAndFeelKind kind;
        TcxLookAndFeelPainterClass painter;
    } cases[] = {
        {lfFlat, TcxFlatLookAndFeelPainter::instance()},
        {lfStandard, TcxStandardLookAndFeelPainter::instance()},
        {lfUltraFlat, TcxUltraFlatLookAndFeelPainter::instance()},
        {lfOffice11, TcxOffice11LookAndFeelPainter::instance()},
    };
    TcxLookAndFeel l;
    for (const auto& c : cases) {
        // The same object goes through every kind; each kind maps to one painter instance.
        l.setKind(c.kind);
        EXPECT_EQ(l.Kind(), c.kind);
        EXPECT_EQ(l.Painter(), c.painter) << c.kind;
    }
}

TEST_F(LookAndFeelTest, RootChangeReachesUnassignedDescendantsOnce) {
    Recorder rc, rg, ro;
    TcxLookAndFeel child;
    TcxLookAndFeel grandChild;
    grandChild.setMaster(&child);
    TcxLookAndFeel own;
    own.setKind(lfFlat);
    rc.attach(child);
    rg.attach(grandChild);
    ro.attach(own);

    // child inherits from the root and grandChild through child. Each hears {lfvKind} exactly
    // once. own assigned its kind, so it hears nothing and stays flat.
    root()->setKind(lfStandard);

    EXPECT_EQ(child.Kind(), lfStandard);
    EXPECT_EQ(grandChild.Kind(), lfStandard);
    EXPECT_EQ(grandChild.Painter(), TcxStandardLookAndFeelPainter::instance());
    EXPECT_EQ(rc.calls, Calls{TcxLookAndFeelValues{lfvKind}});
    EXPECT_EQ(rg.calls, Calls{TcxLookAndFeelValues{lfvKind}});
    EXPECT_TRUE(ro.calls.empty());
    EXPECT_EQ(own.Kind(), lfFlat);
}

TEST_F(LookAndFeelTest, SettingTheEffectiveValueAssignsWithoutAnnouncing) {
    Recorder r;
    TcxLookAndFeel l;
    r.attach(l);
    // Setting a value equal to the inherited one marks it assigned. No effective value changes, so
    // nothing is announced.
    l.setKind(lfUltraFlat);
    l.setNativeStyle(false);
    EXPECT_EQ(l.AssignedValues(), (TcxLookAndFeelValues{lfvKind, lfvNativeStyle}));
    EXPECT_TRUE(r.calls.empty());
    // Now assigned, a root change no longer reaches it.
    root()->setKind(lfFlat);
    EXPECT_EQ(l.Kind(), lfUltraFlat);
    EXPECT_TRUE(r.calls.empty());
}

TEST_F(LookAndFeelTest, NativeStyleChoosesTheThemedPainterOnlyWithActiveThemes) {
    Recorder r;
    TcxLookAndFeel l;
    l.setKind(lfFlat);
    r.attach(l);
    // The change is announced, but with themes inactive the painter stays the kind's own.
    l.setNativeStyle(true);
    EXPECT_EQ(r.calls, Calls{TcxLookAndFeelValues{lfvNativeStyle}});
    EXPECT_EQ(l.Painter(), TcxFlatLookAndFeelPainter::instance());
    EXPECT_FALSE(l.isThemedPainterActive());

    setVisualThemesForTesting({.active = true});
    // Set off and then on again, so the painter choice is made again with themes active.
    l.setNativeStyle(false);
    l.setNativeStyle(true);
    EXPECT_EQ(l.Painter(), TcxWinXPLookAndFeelPainter::instance());
    // The static form reports active only with both flags set.
    EXPECT_TRUE(TcxLookAndFeel::isThemedPainterActive(true, true));
    EXPECT_FALSE(TcxLookAndFeel::isThemedPainterActive(true, false));
}

TEST_F(LookAndFeelTest, AssignedValuesAnnounceOnlyWhatChanged) {
    root()->setKind(lfStandard);
    Recorder r;
    TcxLookAndFeel l;
    l.setKind(lfFlat);
    l.setSkinName(QStringLiteral("Blue"));
    r.attach(l);

    // Re-assigning the same set changes no effective value, so no call is made.
    l.setAssignedValues(l.AssignedValues()); // same set: nothing
    EXPECT_TRUE(r.calls.empty());

    // Dropping the kind falls back to the root's Standard; the skin name drops
    // back to empty. NativeStyle was never different.
    l.setAssignedValues({lfvNativeStyle});
    // Kind and skin name both change value, so one call carries both. NativeStyle becomes assigned
    // at an unchanged value and is not announced.
    EXPECT_EQ(r.calls, Calls{(TcxLookAndFeelValues{lfvKind, lfvSkinName})});
    EXPECT_EQ(l.Kind(), lfStandard);
    EXPECT_TRUE(l.SkinName().isEmpty());
}

TEST_F(LookAndFeelTest, MasterLinksAndFallsBackToTheRootWhenFreed) {
    Recorder r;
    TcxLookAndFeel child;
    r.attach(child);
    {
        TcxLookAndFeel master;
        master.setKind(lfOffice11);
        master.setSkinName(QStringLiteral("Lilian"));
        // Linking changes kind and skin at once. Native style is equal on both sides, so one call
        // carries just those two.
        child.setMaster(&master);
        EXPECT_EQ(child.Master(), &master);
        EXPECT_EQ(child.Kind(), lfOffice11);
        EXPECT_EQ(child.SkinName(), QStringLiteral("Lilian"));
        ASSERT_EQ(r.calls.size(), 1u);
        EXPECT_EQ(r.calls[0], (TcxLookAndFeelValues{lfvKind, lfvSkinName}));

        master.setKind(lfFlat);
        EXPECT_EQ(child.Kind(), lfFlat);
        ASSERT_EQ(r.calls.size(), 2u);
        EXPECT_EQ(r.calls[1], TcxLookAndFeelValues{lfvKind});
    }
    // The master's destruction unlinks child, which returns to the root's values. That is one more
    // call with kind and skin.
    EXPECT_EQ(child.Master(), nullptr);
    EXPECT_EQ(child.Kind(), lfUltraFlat);
    ASSERT_EQ(r.calls.size(), 3u);
    EXPECT_EQ(r.calls[2], (TcxLookAndFeelValues{lfvKind, lfvSkinName}));
    // Linked to the root again.
    root()->setKind(lfStandard);
    EXPECT_EQ(child.Kind(), lfStandard);
}

TEST_F(LookAndFeelTest, RefusedMastersChangeNothing) {
    Recorder r;
    TcxLookAndFeel a;
    TcxLookAndFeel b;
    b.setKind(lfFlat);
    a.setMaster(&b);
    r.attach(a);

    // Each of these attempts is refused: a self link, the current master, the root as master, a
    // loop back through b, and a master for the root. None announces anything.
    a.setMaster(&a);
    a.setMaster(&b);       // the current master
    a.setMaster(root());   // the root is never a master
    b.setMaster(&a);       // would close a loop
    root()->setMaster(&a); // the root has no master
    EXPECT_EQ(a.Master(), &b);
    EXPECT_EQ(b.Master(), nullptr);
    EXPECT_EQ(root()->Master(), nullptr);
    EXPECT_TRUE(r.calls.empty());

    // A change still travels without looping.
    b.setKind(lfStandard);
    EXPECT_EQ(r.calls, Calls{TcxLookAndFeelValues{lfvKind}});
}

TEST_F(LookAndFeelTest, CopyFromTakesValuesAndTheEffectiveMaster) {
    TcxLookAndFeel master;
    master.setNativeStyle(true);
    TcxLookAndFeel source;
    source.setMaster(&master);
    source.setKind(lfFlat);
    Recorder r;
    TcxLookAndFeel copy;
    r.attach(copy);
    // copy takes source's assigned set (only the kind) and source's master. Native style then
    // arrives through that master, so one call carries kind and native style.
    copy.CopyFrom(source);
    EXPECT_EQ(copy.Master(), &master);
    EXPECT_EQ(copy.AssignedValues(), TcxLookAndFeelValues{lfvKind});
    EXPECT_EQ(copy.Kind(), lfFlat);
    EXPECT_TRUE(copy.NativeStyle());
    EXPECT_EQ(r.calls, Calls{(TcxLookAndFeelValues{lfvKind, lfvNativeStyle})});

    TcxLookAndFeel plain;
    // A source with no master leaves copy linked to the root, so it takes the root's values.
    copy.CopyFrom(plain); // no master: the root
    EXPECT_EQ(copy.Master(), nullptr);
    EXPECT_FALSE(copy.NativeStyle());
    EXPECT_EQ(copy.Kind(), lfUltraFlat);
}

TEST_F(LookAndFeelTest, ListenersAreToldInOrderAndOneLeavingSkipsNoOther) {
    TcxLookAndFeel l;
    std::vector<int> order;
    Listener first, second, third;
    first.onUpdated = [&](TcxLookAndFeel* s) {
        order.push_back(1);
        s->RemoveChangeListener(&first);
    };
    second.onUpdated = [&](TcxLookAndFeel*) { order.push_back(2); };
    third.onUpdated = [&](TcxLookAndFeel*) { order.push_back(3); };
    l.AddChangeListener(&first);
    l.AddChangeListener(&second);
    // A repeated add is ignored, so second hears each change once.
    l.AddChangeListener(&second); // once only
    l.AddChangeListener(&third);
    l.setKind(lfFlat);
    // first removes itself during the call, yet second and third are still told in the same pass.
    // The next change skips first.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    l.setKind(lfStandard);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 2, 3}));
    // The listeners are destroyed before l, and l tells its listeners when freed, so these
    // removals keep l from calling destroyed objects.
    l.RemoveChangeListener(&second);
    l.RemoveChangeListener(&third);
}

TEST_F(LookAndFeelTest, ListenersHearTheObjectBeingFreed) {
    Listener listener;
    auto l = std::make_unique<TcxLookAndFeel>();
    TcxLookAndFeel* const raw = l.get();
    l->AddChangeListener(&listener);
    // Destroying the object passes its own pointer to each listener.
    l.reset();
    EXPECT_EQ(listener.freeing, std::vector<TcxLookAndFeel*>{raw});
}

TEST_F(LookAndFeelTest, ControllersHoldTheRootsValuesUntilTheLastGoes) {
    Recorder r;
    TcxLookAndFeel child;
    r.attach(child);
    auto first = std::make_unique<TcxLookAndFeelController>();
    auto second = std::make_unique<TcxLookAndFeelController>();
    EXPECT_EQ(first->Kind(), lfUltraFlat);
    // Both controllers write to the root, so second reads the kind first set.
    first->setKind(lfStandard);
    second->setNativeStyle(true);
    EXPECT_EQ(child.Kind(), lfStandard);
    EXPECT_TRUE(child.NativeStyle());
    EXPECT_EQ(second->Kind(), lfStandard);
    EXPECT_EQ(root()->AssignedValues(), (TcxLookAndFeelValues{lfvKind, lfvNativeStyle}));

    // Removing one controller leaves the root's values in place, so child hears nothing new.
    first.reset();
    EXPECT_EQ(child.Kind(), lfStandard);
    EXPECT_EQ(r.calls.size(), 2u);

    // Removing the last controller clears the root's assigned set. child returns to the defaults
    // with one call for both values.
    second.reset();
    EXPECT_TRUE(root()->AssignedValues().empty());
    EXPECT_EQ(child.Kind(), lfUltraFlat);
    EXPECT_FALSE(child.NativeStyle());
    ASSERT_EQ(r.calls.size(), 3u);
    EXPECT_EQ(r.calls[2], (TcxLookAndFeelValues{lfvKind, lfvNativeStyle}));
}

TEST_F(LookAndFeelTest, ControllerCannotRegisterWithAnOrdinaryObject) {
    TcxLookAndFeelController controller;
    TcxLookAndFeel l;
    // Added to an ordinary object, the controller is not counted. Removing it leaves l's assigned
    // kind, and the controller still drives the root.
    l.AddChangeListener(&controller);
    // Had it been counted there, removing it would reset l's values.
    l.setKind(lfFlat);
    l.RemoveChangeListener(&controller);
    EXPECT_EQ(l.AssignedValues(), TcxLookAndFeelValues{lfvKind});
    controller.setKind(lfOffice11);
    EXPECT_EQ(root()->Kind(), lfOffice11);
}

TEST_F(LookAndFeelTest, SystemColourChangeAnnouncesNativeStyleEverywhere) {
    Recorder rc, rg, ra;
    // Set inside child's handler, so it records the Office 11 border colour as it stood when child
    // was told.
    platform::TColor borderSeen = 0;
    TcxLookAndFeel child;
    TcxLookAndFeel grandChild;
    grandChild.setMaster(&child);
    TcxLookAndFeel assigned;
    assigned.setNativeStyle(false);
    rc.attach(child);
    rg.attach(grandChild);
    ra.attach(assigned);

    // The Office 11 palette is up to date before any object hears of it.
    QPalette changedPalette = testPalette();
    changedPalette.setColor(QPalette::Highlight, QColor(200, 10, 10));
    platform::pinSystemPalette(changedPalette);
    // Replaces rc's recorder handler, so this one pushes to rc.calls itself.
    child.OnChanged = [&](TcxLookAndFeel*, TcxLookAndFeelValues c) {
        rc.calls.push_back(c);
        borderSeen = office11Palette().borderColor;
    };

    TcxSystemColorChangeNotifier::notifySystemColorsChanged();
    // Every object, the one with native style assigned included, hears only {lfvNativeStyle}.
    for (const Recorder* r : {&rc, &rg, &ra}) {
        ASSERT_FALSE(r->calls.empty());
        for (const auto& c : r->calls)
            EXPECT_EQ(c, TcxLookAndFeelValues{lfvNativeStyle});
    }
    // The highlight was changed to (200, 10, 10). Seeing it already as the border colour inside
    // the handler shows the palette was recomputed before objects were told.
    EXPECT_EQ(borderSeen, platform::rgbColor(200, 10, 10));
}

TEST_F(LookAndFeelTest, ApplicationPaletteChangeDrivesTheNotifiers) {
    Recorder r;
    TcxLookAndFeel l;
    r.attach(l);
    EXPECT_TRUE(TcxSystemColorChangeNotifier::listenerInstalled());
    const QPalette before = QApplication::palette();
    QPalette p = before;
    p.setColor(QPalette::Button, QColor(1, 2, 3));
    // The palette is changed and then put back. At least one change reaches the object, but the
    // exact count is not pinned.
    QApplication::setPalette(p);
    QApplication::setPalette(before);
    EXPECT_GE(r.calls.size(), 1u);
}

TEST(SystemColorNotifier, PrimaryNotifiersFirstEachLastRegisteredFirst) {
    std::vector<int> order;
    TcxSystemColorChangeNotifier a(false), b(true), c(false), d(true);
    a.OnSystemColorChanged = [&] { order.push_back(1); };
    b.OnSystemColorChanged = [&] { order.push_back(2); };
    c.OnSystemColorChanged = [&] { order.push_back(3); };
    d.OnSystemColorChanged = [&] { order.push_back(4); };
    TcxSystemColorChangeNotifier::notifySystemColorsChanged();
    // Notifiers constructed with true are called first. Within each group the last registered goes
    // first: d and b, then c and a.
    EXPECT_EQ(order, (std::vector<int>{4, 2, 3, 1}));
}

TEST(SystemColorNotifier, NotifierFreedByAnEarlierHandlerIsNotCalled) {
    int calls = 0;
    auto victim = std::make_unique<TcxSystemColorChangeNotifier>(false);
    victim->OnSystemColorChanged = [&] { ++calls; };
    TcxSystemColorChangeNotifier killer(false);
    // killer was registered after victim, so it runs first. It destroys victim, whose handler is
    // then skipped.
    killer.OnSystemColorChanged = [&] { victim.reset(); };
    TcxSystemColorChangeNotifier::notifySystemColorsChanged();
    EXPECT_EQ(calls, 0);
}

} // namespace
