// Look-and-feel objects: effective values, the painter choice and change
// announcements down the master chain.
#include "lookandfeel/lookandfeel.h"

#include "lookandfeel/flatpainter.h"
#include "lookandfeel/office11painter.h"
#include "lookandfeel/standardpainter.h"
#include "lookandfeel/systemcolornotifier.h"
#include "lookandfeel/visualthemes.h"
#include "lookandfeel/winxppainter.h"

#include <algorithm>

namespace lookandfeel {
namespace {
// The program-wide skin switch: on, and it never changes.
constexpr bool kUseSkins = true;

// The root look-and-feel while it lives; user-interface thread only.
TcxLookAndFeel*& rootRef() {
    // Set by the root's constructor and cleared by its destructor. It is nullptr before the first
    // RootLookAndFeel call and after program teardown.
    static TcxLookAndFeel* root = nullptr;
    return root;
}
} // namespace

// lfUltraFlat and any value not listed both fall through to the ultra-flat painter.
TcxLookAndFeelPainterClass painterForKind(TcxLookAndFeelKind kind) {
    switch (kind) {
    case lfFlat:
        return TcxFlatLookAndFeelPainter::instance();
    case lfStandard:
        return TcxStandardLookAndFeelPainter::instance();
    case lfOffice11:
        return TcxOffice11LookAndFeelPainter::instance();
    case lfUltraFlat:
        break;
    }
    return TcxUltraFlatLookAndFeelPainter::instance();
}

TcxLookAndFeel* TcxLookAndFeel::RootLookAndFeel() {
    // Created at the first use; after its destruction at the end of the
    // program the reference is empty again.
    static const std::unique_ptr<TcxLookAndFeel> holder(new TcxLookAndFeel(RootTag{}));
    // The holder's construction sets the reference inside the root constructor. After static
    // destruction this returns nullptr, so callers test it.
    return rootRef();
}

TcxLookAndFeel::TcxLookAndFeel(RootTag) {
    // m_isRoot must be set before refreshState, because the effective* methods use it to return
    // fixed values instead of asking a master.
    m_isRoot = true;
    rootRef() = this;
    init();
    refreshState();
    choosePainter();
}

TcxLookAndFeel::TcxLookAndFeel() {
    init();
    // Calling RootLookAndFeel may create the root. With no master yet, the root is the effective
    // master, so this object listens to it.
    if (TcxLookAndFeel* root = RootLookAndFeel())
        root->AddChangeListener(this);
    refreshState();
    choosePainter();
}

void TcxLookAndFeel::init() {
    m_data.Kind = lfUltraFlat;
    m_data.NativeStyle = false;
    m_current = m_data;
    m_notifier = std::make_unique<TcxSystemColorChangeNotifier>(false);
    // A system colour change is announced as a NativeStyle change, which refreshes the state and
    // re-chooses the painter.
    m_notifier->OnSystemColorChanged = [this] { systemColorChanged(); };
}

TcxLookAndFeel::~TcxLookAndFeel() {
    // Dropped first, so no colour callback runs on a half-destroyed object.
    m_notifier.reset();
    // While this is set, changed() does nothing. So a listener that reacts to LookAndFeelFreeing
    // by calling back into this object triggers no announcements.
    m_destroying = true;
    // The snapshot lets listeners remove themselves during the walk; the find check skips any that
    // were already removed.
    const auto snapshot = m_listeners;
    for (IcxLookAndFeelNotificationListener* l : snapshot) {
        if (std::find(m_listeners.begin(), m_listeners.end(), l) != m_listeners.end())
            l->LookAndFeelFreeing(this);
    }
    m_destroying = false;
    m_listeners.clear();
    if (m_isRoot) {
        rootRef() = nullptr;
        return;
    }
    // A non-root object unregisters from its master, or from the root when it has none.
    if (TcxLookAndFeel* master = effectiveMaster())
        master->RemoveChangeListener(this);
}

TcxLookAndFeel* TcxLookAndFeel::effectiveMaster() const {
    if (m_isRoot)
        return nullptr;
    return m_master ? m_master : rootRef();
}

// An assigned value wins. Otherwise the value is the master's current value, which was already
// resolved down its own chain, so a chain of masters resolves one step at a time.
TcxLookAndFeelKind TcxLookAndFeel::effectiveKind() const {
    if (m_assignedValues.contains(lfvKind))
        return m_data.Kind;
    if (m_isRoot)
        return lfUltraFlat;
    const TcxLookAndFeel* master = effectiveMaster();
    return master ? master->Kind() : lfUltraFlat;
}

bool TcxLookAndFeel::effectiveNativeStyle() const {
    if (m_assignedValues.contains(lfvNativeStyle))
        return m_data.NativeStyle;
    if (m_isRoot)
        return false;
    const TcxLookAndFeel* master = effectiveMaster();
    return master ? master->NativeStyle() : false;
}

TdxSkinName TcxLookAndFeel::effectiveSkinName() const {
    if (m_assignedValues.contains(lfvSkinName))
        return m_data.SkinName;
    if (m_isRoot)
        return {};
    const TcxLookAndFeel* master = effectiveMaster();
    return master ? master->SkinName() : TdxSkinName();
}

TcxLookAndFeelPainterClass TcxLookAndFeel::effectiveSkinPainter() const {
    // This reads m_current.NativeStyle, so refreshState must set NativeStyle before it calls this.
    if (m_current.NativeStyle)
        return nullptr;
    if (m_assignedValues.contains(lfvSkinName))
        return skinPainterByName(m_data.SkinName);
    const TcxLookAndFeel* master = effectiveMaster();
    return skinPainterByName(master ? master->SkinName() : TdxSkinName());
}

// With this base version the skin painter stays nullptr, so the painter comes from the theme or
// the kind.
TcxLookAndFeelPainterClass TcxLookAndFeel::skinPainterByName(const TdxSkinName&) const {
    // No skin painters are registered in this program.
    return nullptr;
}

void TcxLookAndFeel::refreshState() {
    m_current.Kind = effectiveKind();
    m_current.NativeStyle = effectiveNativeStyle();
    m_current.SkinName = effectiveSkinName();
    // UseSkins is always set to kUseSkins here, so it never differs from that constant after a
    // refresh.
    m_current.UseSkins = kUseSkins;
    m_skinPainter = effectiveSkinPainter();
}

bool TcxLookAndFeel::isThemedPainterActive() const {
    return m_current.NativeStyle && areVisualThemesActive();
}

bool TcxLookAndFeel::isThemedPainterActive(bool nativeStyle, bool themePartOpens) {
    return nativeStyle && areVisualThemesActive() && themePartOpens;
}

// Priority order: the themed painter first, then a skin painter, then the painter for the kind.
void TcxLookAndFeel::choosePainter() {
    if (isThemedPainterActive())
        m_current.Painter = TcxWinXPLookAndFeelPainter::instance();
    else if (m_skinPainter)
        m_current.Painter = m_skinPainter;
    else
        m_current.Painter = painterForKind(m_current.Kind);
}

// Compares the freshly resolved values with m_previous, which saveState must have captured before
// the change was made.
TcxLookAndFeelValues TcxLookAndFeel::changesSincePrevious() const {
    TcxLookAndFeelValues c;
    if (effectiveKind() != m_previous.Kind)
        c.include(lfvKind);
    if (effectiveNativeStyle() != m_previous.NativeStyle)
        c.include(lfvNativeStyle);
    if (effectiveSkinName() != m_previous.SkinName)
        c.include(lfvSkinName);
    return c;
}

void TcxLookAndFeel::changed(TcxLookAndFeelValues values) {
    // Because UseSkins always equals kUseSkins, an empty set announces nothing.
    if (values.empty() && m_current.UseSkins == kUseSkins)
        return;
    if (m_destroying)
        return;
    refreshState();
    choosePainter();
    // A listener may remove itself (or another) while it is told; the snapshot
    // keeps the walk in order and the check skips the ones already gone.
    const auto snapshot = m_listeners;
    for (IcxLookAndFeelNotificationListener* l : snapshot) {
        if (std::find(m_listeners.begin(), m_listeners.end(), l) != m_listeners.end())
            l->LookAndFeelUpdated(this, values);
    }
    // OnChanged runs after every listener has been told.
    if (OnChanged)
        OnChanged(this, values);
}

void TcxLookAndFeel::announceEffectiveChanges() {
    // m_current still holds the old state here, because changed() only refreshes it afterwards.
    saveState();
    changed(changesSincePrevious());
}

void TcxLookAndFeel::setKind(TcxLookAndFeelKind kind) {
    // Assigning marks the value as local even when nothing visible changes. For example, with
    // lfFlat inherited, setKind(lfFlat) stores it but announces nothing.
    const TcxLookAndFeelKind before = effectiveKind();
    m_assignedValues.include(lfvKind);
    m_data.Kind = kind;
    if (effectiveKind() != before)
        changed({lfvKind});
}

void TcxLookAndFeel::setNativeStyle(bool nativeStyle) {
    const bool before = effectiveNativeStyle();
    m_assignedValues.include(lfvNativeStyle);
    m_data.NativeStyle = nativeStyle;
    if (effectiveNativeStyle() != before)
        changed({lfvNativeStyle});
}

void TcxLookAndFeel::setSkinName(const TdxSkinName& skinName) {
    const TdxSkinName before = effectiveSkinName();
    m_assignedValues.include(lfvSkinName);
    m_data.SkinName = skinName;
    if (effectiveSkinName() != before)
        changed({lfvSkinName});
}

// Clearing a bit makes that value inherited again. The state saved beforehand lets only the values
// that actually differ be announced.
void TcxLookAndFeel::setAssignedValues(TcxLookAndFeelValues values) {
    if (values == m_assignedValues)
        return;
    saveState();
    m_assignedValues = values;
    changed(changesSincePrevious());
}

// Follows explicit masters only, not the root fallback.
bool TcxLookAndFeel::leadsTo(const TcxLookAndFeel* target) const {
    for (const TcxLookAndFeel* l = this; l; l = l->m_master) {
        if (l == target)
            return true;
    }
    return false;
}

void TcxLookAndFeel::setMaster(TcxLookAndFeel* master) {
    // The root never has a master. The root given as a master is refused because it is already the
    // fallback, so the effective master would not change.
    if (m_isRoot || master == this || master == m_master || (master && master == rootRef()))
        return;
    // A master chain that comes back here would pass every change round for
    // ever; such a master is refused like the object itself.
    if (master && master->leadsTo(this))
        return;
    saveState();
    if (TcxLookAndFeel* old = effectiveMaster())
        old->RemoveChangeListener(this);
    m_master = master;
    if (TcxLookAndFeel* now = effectiveMaster())
        now->AddChangeListener(this);
    changed(changesSincePrevious());
}

void TcxLookAndFeel::CopyFrom(const TcxLookAndFeel& source) {
    if (&source == this)
        return;
    saveState();
    m_data.Kind = source.m_data.Kind;
    m_data.NativeStyle = source.m_data.NativeStyle;
    m_data.SkinName = source.m_data.SkinName;
    m_assignedValues = source.m_assignedValues;
    // A source whose master is the root, or that is the root, leaves this object with no explicit
    // master. A master that would form a loop is dropped the same way.
    TcxLookAndFeel* master = source.m_isRoot ? nullptr : source.m_master;
    if (master && master->leadsTo(this))
        master = nullptr;
    if (!m_isRoot && master != m_master) {
        if (TcxLookAndFeel* old = effectiveMaster())
            old->RemoveChangeListener(this);
        m_master = master;
        if (TcxLookAndFeel* now = effectiveMaster())
            now->AddChangeListener(this);
    }
    changed(changesSincePrevious());
}

void TcxLookAndFeel::AddChangeListener(IcxLookAndFeelNotificationListener* listener) {
    // Duplicates are ignored, so each listener is told once per change.
    if (!listener ||
        std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
        return;
    // Only the root accepts controllers, and it counts them so it knows when the last one leaves.
    if (listener->isLookAndFeelController()) {
        if (!m_isRoot)
            return;
        ++m_controllerCount;
    }
    m_listeners.push_back(listener);
}

void TcxLookAndFeel::RemoveChangeListener(IcxLookAndFeelNotificationListener* listener) {
    const auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it == m_listeners.end())
        return;
    m_listeners.erase(it);
    // When the last controller leaves, the root's assigned values are cleared. It goes back to its
    // fixed values and announces any that differ.
    if (m_isRoot && listener->isLookAndFeelController() && --m_controllerCount == 0)
        setAssignedValues({});
}

void TcxLookAndFeel::LookAndFeelUpdated(TcxLookAndFeel*, TcxLookAndFeelValues values) {
    // Values assigned here are not affected by the master. For example, if the master's kind
    // changes and this object has its own kind, the set is empty and nothing is announced.
    changed(values - m_assignedValues);
}

void TcxLookAndFeel::LookAndFeelFreeing(TcxLookAndFeel* sender) {
    // When the master is destroyed, this object falls back to the root and announces whatever that
    // changes.
    if (sender == m_master)
        setMaster(nullptr);
}

void TcxLookAndFeel::systemColorChanged() {
    changed({lfvNativeStyle});
}

} // namespace lookandfeel
