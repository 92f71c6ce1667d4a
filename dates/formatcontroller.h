// The program-wide format controller: analyses the runtime's short date and
// long time formats into item lists and derives from them the classic and
// regular-expression edit masks of date input, the edit text formats, and the
// first day of the week. It follows regional-settings and clock changes through
// platform::LocaleNotifier and tells its listeners.
// Covered by tests/dates/fmt_*.cpp.
#pragma once

#include <QMetaObject>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// Kinds of an analysed format item.
enum TcxDateTimeFormatItemKind : quint8 {
    dtikLiteral = 0,
    dtikYear = 1,
    dtikMonth = 2,
    dtikDay = 3,
    dtikHour = 4,
    dtikMinute = 5,
    dtikSecond = 6,
    dtikMillisecond = 7,
    dtikAmPm = 8,
    dtikDateSeparator = 9,
    dtikTimeSeparator = 10,
};

inline constexpr int cxDateTimeFormatItemKindCount = 11;

struct TcxDateTimeFormatItem {
    quint8 Kind = dtikLiteral;
    QString Data;

    bool operator==(const TcxDateTimeFormatItem&) const = default;
};

// An analysed format. No items and no flags: the format failed analysis.
struct TcxDateTimeFormatInfo {
    std::array<bool, cxDateTimeFormatItemKindCount> DefinedItems{};
    std::vector<TcxDateTimeFormatItem> Items;

    bool isEmpty() const { return Items.empty(); }
};

// Where ItemAtPosition found an item in classic-mask text.
struct TcxDateTimeFormatItemPosition {
    quint8 Kind = dtikLiteral;
    int Start = 0;     // 1-based
    int Length = 0;    // width in characters
    int AmPmStyle = 0; // AM/PM items: 0 "A/P", 1 "AM/PM", 2 "AMPM"
};

class IcxFormatControllerListener {
public:
    virtual ~IcxFormatControllerListener() = default;
    virtual void FormatChanged() = 0;
};

// The optional second interface of a listener, for clock changes.
class IcxFormatControllerListener2 {
public:
    virtual ~IcxFormatControllerListener2() = default;
    virtual void TimeChanged() = 0;
};

class TcxFormatController {
public:
    enum class Notice { SettingsChanged, TimeChanged };
    enum ClassicMaskMode { cmmDate = 0, cmmTime = 1, cmmDateTime = 2 };

    // A controller of its own (tests); the program uses GlobalFormatController().
    TcxFormatController();
    virtual ~TcxFormatController();
    TcxFormatController(const TcxFormatController&) = delete;
    TcxFormatController& operator=(const TcxFormatController&) = delete;

    // A listener already in the list is ignored. The first listener starts the
    // watch on the platform notices, removing the last one ends it.
    virtual void AddListener(IcxFormatControllerListener* listener);
    virtual void RemoveListener(IcxFormatControllerListener* listener);

    // What the controller derived from the runtime format settings. Each read
    // first re-derives everything when the settings were read again since the
    // last refresh (another locale made current), so no reader sees a stale mask.
    const TcxDateTimeFormatInfo& DateFormatInfo() const { return current().m_dateInfo; }
    const TcxDateTimeFormatInfo& TimeFormatInfo() const { return current().m_timeInfo; }
    const TcxDateTimeFormatInfo& DateTimeFormatInfo() const { return current().m_dateTimeInfo; }
    const QString& StandardDateMask() const { return current().m_standardDateMask; }
    const QString& StandardDateTimeMask() const { return current().m_standardDateTimeMask; }
    const QString& RegExprDateMask() const { return current().m_regExprDateMask; }
    const QString& RegExprDateTimeMask() const { return current().m_regExprDateTimeMask; }
    const QString& DateEditTextFormat() const { return current().m_dateEditTextFormat; }
    const QString& DateTimeEditTextFormat() const { return current().m_dateTimeEditTextFormat; }
    quint8 WeekStartDay() const { return current().m_weekStartDay; } // 0 Sunday .. 6 Saturday
    quint8 FirstWeekRule() const { return current().m_firstWeekRule; }

    // The locale's first day of the week, 0 Sunday .. 6 Saturday.
    static quint8 LocaleWeekStartDay();
    // Position 0..6 of date value x in its week, counted from WeekStartDay.
    int DayIndexInWeek(double x) const;

    // Analyses a format of the runtime's date pattern language ("C", "ddddd",
    // "t" expand to the runtime's formats). A format with an era fails: the
    // info is left empty.
    static void AnalyseFormat(const QString& text, TcxDateTimeFormatInfo& info);
    static int ItemTextLength(const TcxDateTimeFormatItem& item);
    static int FormatTextLength(const TcxDateTimeFormatInfo& info);
    // The first item whose span in classic-mask text covers the 1-based
    // position; false when none does.
    static bool ItemAtPosition(const TcxDateTimeFormatInfo& info, int position,
                               TcxDateTimeFormatItemPosition& result);

    // Re-derives everything from the runtime format settings and the locale.
    void refresh();
    // Whether the platform notices are watched, i.e. the list has entries.
    bool isWatchingPlatform() const { return m_watching; }
    int listenerCount() const { return int(m_listeners.size()); }

    // The builders behind the derived strings.
    static QString classicMask(const TcxDateTimeFormatInfo& info, ClassicMaskMode mode);
    static QString dateRegExpr(const TcxDateTimeFormatInfo& info);
    static QString timeRegExpr(const TcxDateTimeFormatInfo& info);
    static QString editTextFormat(const TcxDateTimeFormatInfo& info);
    // (mask)|(words)((\+|-)\d(\d(\d\d?)?)?)? with the smart words read now;
    // the words and their tail alone for an empty mask.
    static QString withSmartWords(const QString& mask, bool includeNow);
    // Text as the mask dialect's literal: apostrophe-free runs in single
    // quotes, each apostrophe as \'.
    static QString quotedForRegExpr(const QString& text);

protected:
    // What the desktop's hidden message window did: a settings change re-reads
    // the runtime settings, refreshes and calls FormatChanged on every listener
    // in list order; a clock change calls TimeChanged on the listeners that
    // offer it.
    virtual void handlePlatformNotice(Notice notice);

private:
    struct NoRefresh {};
    explicit TcxFormatController(NoRefresh);
    friend TcxFormatController* GlobalFormatController();

    const TcxFormatController& current() const;
    void startWatching();
    void stopWatching();
    void dispatch(Notice notice);

    TcxDateTimeFormatInfo m_dateInfo;
    TcxDateTimeFormatInfo m_timeInfo;
    TcxDateTimeFormatInfo m_dateTimeInfo;
    QString m_standardDateMask;
    QString m_standardDateTimeMask;
    QString m_regExprDateMask;
    QString m_regExprDateTimeMask;
    QString m_dateEditTextFormat;
    QString m_dateTimeEditTextFormat;
    quint8 m_weekStartDay = 0;
    quint8 m_firstWeekRule = 0;
    std::uint64_t m_settingsGeneration = 0; // of the runtime settings last derived from
    std::vector<IcxFormatControllerListener*> m_listeners; // not owned
    bool m_watching = false;
    QMetaObject::Connection m_localeConnection;
    QMetaObject::Connection m_timeConnection;
};

// The program-wide controller, created at the first call and freed at the end
// of the program.
TcxFormatController* GlobalFormatController();
