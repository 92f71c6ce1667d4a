// The look-and-feel object: kind, native style and skin name, each either set
// locally or inherited from a master or from the one program-wide root, and
// the painter class chosen from the effective values. Changes travel down the
// chain to every listener, once per change. Covered by
// tests/lookandfeel/lookandfeel_test.cpp.
#pragma once

#include "lookandfeel/enumset.h"
#include "lookandfeel/lookandfeelpainter.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace lookandfeel {

enum TcxLookAndFeelKind { lfFlat, lfStandard, lfUltraFlat, lfOffice11 };
enum TcxLookAndFeelValue { lfvKind, lfvNativeStyle, lfvSkinName };
using TcxLookAndFeelValues = TEnumSet<TcxLookAndFeelValue>;
using TdxSkinName = QString;

struct TcxLookAndFeelData {
    TcxLookAndFeelKind Kind = lfUltraFlat;
    bool NativeStyle = false;
    TdxSkinName SkinName;
    TcxLookAndFeelPainterClass Painter = nullptr;
    bool UseSkins = true;
};

class TcxLookAndFeel;
class TcxSystemColorChangeNotifier;

class IcxLookAndFeelNotificationListener {
public:
    virtual ~IcxLookAndFeelNotificationListener() = default;
    // Stands for "its own object": the root counts the listeners that are
    // look-and-feel controllers.
    virtual bool isLookAndFeelController() const { return false; }
    virtual void LookAndFeelUpdated(TcxLookAndFeel* sender, TcxLookAndFeelValues changed) = 0;
    virtual void LookAndFeelFreeing(TcxLookAndFeel* sender) = 0;
};

class TcxLookAndFeel : public IcxLookAndFeelNotificationListener {
public:
    TcxLookAndFeel();
    ~TcxLookAndFeel() override;
    TcxLookAndFeel(const TcxLookAndFeel&) = delete;
    TcxLookAndFeel& operator=(const TcxLookAndFeel&) = delete;

    // The root, created at the first use and kept to the end of the program.
    static TcxLookAndFeel* RootLookAndFeel();

    TcxLookAndFeelValues AssignedValues() const { return m_assignedValues; }
    void setAssignedValues(TcxLookAndFeelValues values);

    TcxLookAndFeelKind Kind() const { return m_current.Kind; }
    void setKind(TcxLookAndFeelKind kind);
    bool NativeStyle() const { return m_current.NativeStyle; }
    void setNativeStyle(bool nativeStyle);
    TdxSkinName SkinName() const { return m_current.SkinName; }
    void setSkinName(const TdxSkinName& skinName);
    bool UseSkins() const { return m_current.UseSkins; }

    // Stored form: a value is written only when assigned.
    bool isKindStored() const { return m_assignedValues.contains(lfvKind); }
    bool isNativeStyleStored() const { return m_assignedValues.contains(lfvNativeStyle); }
    bool isSkinNameStored() const { return m_assignedValues.contains(lfvSkinName); }

    TcxLookAndFeel* Master() const { return m_master; }
    void setMaster(TcxLookAndFeel* master);
    bool isRoot() const { return m_isRoot; }

    void CopyFrom(const TcxLookAndFeel& source);

    void AddChangeListener(IcxLookAndFeelNotificationListener* listener);
    void RemoveChangeListener(IcxLookAndFeelNotificationListener* listener);

    TcxLookAndFeelPainterClass Painter() const { return m_current.Painter; }
    TcxLookAndFeelPainterClass SkinPainter() const { return m_skinPainter; }

    std::function<void(TcxLookAndFeel* sender, TcxLookAndFeelValues changed)> OnChanged;

    // As a listener of its master (or the root).
    void LookAndFeelUpdated(TcxLookAndFeel* sender, TcxLookAndFeelValues changed) override;
    void LookAndFeelFreeing(TcxLookAndFeel* sender) override;

    // Whether the painter to draw with is the themed one; the second form also
    // needs the given part of the theme to open.
    bool isThemedPainterActive() const;
    static bool isThemedPainterActive(bool nativeStyle, bool themePartOpens);

protected:
    // Overridable operations, in the order descendants replace them.
    virtual void refreshState();
    virtual TcxLookAndFeelKind effectiveKind() const;
    virtual bool effectiveNativeStyle() const;
    virtual TdxSkinName effectiveSkinName() const;
    virtual TcxLookAndFeelPainterClass effectiveSkinPainter() const;
    virtual TcxLookAndFeelPainterClass skinPainterByName(const TdxSkinName& name) const;
    virtual void systemColorChanged();

    void changed(TcxLookAndFeelValues values);
    // Re-reads the effective values and announces those that differ from the
    // current state (for descendants whose sources are not a master).
    void announceEffectiveChanges();
    // The master, or the root when there is none (none for the root itself).
    TcxLookAndFeel* effectiveMaster() const;

private:
    struct RootTag {};
    explicit TcxLookAndFeel(RootTag);
    void init();
    void choosePainter();
    void saveState() { m_previous = m_current; }
    TcxLookAndFeelValues changesSincePrevious() const;
    bool leadsTo(const TcxLookAndFeel* target) const;

    TcxLookAndFeelValues m_assignedValues;
    TcxLookAndFeelData m_data;
    TcxLookAndFeelData m_current;
    TcxLookAndFeelData m_previous;
    TcxLookAndFeel* m_master = nullptr;
    bool m_isRoot = false;
    TcxLookAndFeelPainterClass m_skinPainter = nullptr;
    std::vector<IcxLookAndFeelNotificationListener*> m_listeners;
    bool m_destroying = false;
    std::unique_ptr<TcxSystemColorChangeNotifier> m_notifier;
    int m_controllerCount = 0;
};

// The painter class for a kind, when neither a theme nor a skin applies.
TcxLookAndFeelPainterClass painterForKind(TcxLookAndFeelKind kind);

} // namespace lookandfeel
