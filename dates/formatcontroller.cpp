// Format analysis and the derived edit masks. Covered by tests/dates/fmt_*.cpp.
#include "dates/formatcontroller.h"

#include "dates/formatsettings.h"
#include "dates/runtimepattern.h"
#include "dates/smartwords.h"
#include "platform/locale.h"
#include "platform/localenotifier.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using dates::RuntimePatternToken;

// One analysis: the scan of a format and the formats it names, into one info.
class Analyser {
public:
    // Keeps a reference to the info it fills, so that info must outlive the analyser;
    // AnalyseFormat clears the info before it builds one.
    explicit Analyser(TcxDateTimeFormatInfo& info) : m_info(info) {}

    // False when the format (or one it names) holds an era.
    bool scan(const QString& text, bool nested);

private:
    // Turns one token into items. It answers false only through addField, that is for an era field
    // in the format or in a format it names.
    bool addToken(const RuntimePatternToken& token, bool nested);
    // Maps a field letter and its run length to one item. C, T and D runs of five or more expand
    // to the named runtime formats instead: "DDDDD" reads shortDateFormat, "DDDDDD" reads
    // longDateFormat, and "DDD" stays a day item.
    bool addField(const RuntimePatternToken& token, bool nested);
    // A format of the runtime settings analysed in place; nothing inside a
    // nested one, since nesting goes one level deep.
    bool scanNamed(const QString& format, bool nested) { return nested || scan(format, true); }

    // Year through AM/PM are taken once each, so "dd/mm/yyyy dd" keeps only its first day item.
    // Kinds outside that range, such as the separators, are appended every time. DefinedItems
    // records each kind that is present.
    void addItem(quint8 kind, const QString& data) {
        // Only the first year, month, day, ... counts; separators may repeat.
        if (kind >= dtikYear && kind <= dtikAmPm && m_info.DefinedItems[kind])
            return;
        m_info.Items.push_back({kind, data});
        m_info.DefinedItems[kind] = true;
    }

    // Adjacent literal text is merged into the last item, so widths and masks see one run: "at"
    // followed by " " becomes "at ". Empty text is dropped, so no zero-width literal appears.
    void addLiteral(const QString& text) {
        if (text.isEmpty())
            return;
        if (!m_info.Items.empty() && m_info.Items.back().Kind == dtikLiteral) {
            m_info.Items.back().Data += text;
            return;
        }
        m_info.Items.push_back({dtikLiteral, text});
        m_info.DefinedItems[dtikLiteral] = true;
    }

    TcxDateTimeFormatInfo& m_info;
};

// Stops at the first token that fails. Items added before the failure remain in the info until
// AnalyseFormat resets it.
bool Analyser::scan(const QString& text, bool nested) {
    for (const RuntimePatternToken& token :
         dates::tokenizeRuntimePattern(text, dates::RunCase::Exact))
        if (!addToken(token, nested))
            return false;
    return true;
}

bool Analyser::addToken(const RuntimePatternToken& token, bool nested) {
    switch (token.kind) {
    case RuntimePatternToken::Literal:
        addLiteral(token.text);
        return true;
    case RuntimePatternToken::DateSeparator:
        addItem(dtikDateSeparator, {});
        return true;
    case RuntimePatternToken::TimeSeparator:
        addItem(dtikTimeSeparator, {});
        return true;
    case RuntimePatternToken::AmPm:
        addItem(dtikAmPm, token.text);
        return true;
    case RuntimePatternToken::Field:
        return addField(token, nested);
    }
    // Reached only for a token kind outside the listed ones, which adds nothing and does not fail.
    return true;
}

bool Analyser::addField(const RuntimePatternToken& token, bool nested) {
    const FormatSettings& settings = formatSettings();
    const int run = token.length;
    const int run2 = std::min(run, 2);
    switch (token.letter) {
    case u'C':
        // In a nested scan a C adds nothing at all, because scanNamed returns true without
        // scanning. The joining space is also left out, so it never sits alone between empty
        // parts.
        if (!scanNamed(settings.shortDateFormat, nested))
            return false;
        if (!nested)
            addLiteral(QStringLiteral(" "));
        return scanNamed(settings.longTimeFormat, nested);
    case u'D':
        if (run <= 4) {
            addItem(dtikDay, QString(run, u'D'));
            return true;
        }
        return scanNamed(run == 5 ? settings.shortDateFormat : settings.longDateFormat, nested);
    case u'E':
    case u'Y':
        // A run of three or more letters gives a four-digit year, and a run of one or two gives a
        // two-digit year: "Y" gives "YY", "YYY" gives "YYYY".
        addItem(dtikYear, run > 2 ? QStringLiteral("YYYY") : QStringLiteral("YY"));
        return true;
    case u'G':
        // An era fails the whole analysis. AnalyseFormat then empties the info, and the derived
        // masks fall back to the smart words alone.
        return false;
    case u'H':
        // Hours, minutes and seconds keep at most two letters, so "HHH" becomes "HH". Months keep
        // up to four letters and milliseconds up to three.
        addItem(dtikHour, QString(run2, u'H'));
        return true;
    case u'M':
        addItem(dtikMonth, QString(std::min(run, 4), u'M'));
        return true;
    case u'N':
        addItem(dtikMinute, QString(run2, u'N'));
        return true;
    case u'S':
        addItem(dtikSecond, QString(run2, u'S'));
        return true;
    case u'T':
        return scanNamed(run == 1 ? settings.shortTimeFormat : settings.longTimeFormat, nested);
    case u'Z':
        addItem(dtikMillisecond, QString(std::min(run, 3), u'Z'));
        return true;
    default:
        // Any other letter adds no item.
        return true;
    }
}

// 0 "A/P", 1 "AM/PM", 2 the locale's designators.
int amPmStyle(const QString& data) {
    // Compared without regard to case, so "am/pm" gives 1. Any other text, such as "AMPM", gives
    // the locale style 2.
    const QString upper = data.toUpper();
    if (upper == QLatin1String("A/P"))
        return 0;
    if (upper == QLatin1String("AM/PM"))
        return 1;
    return 2;
}

int longerDesignatorLength() {
    const FormatSettings& settings = formatSettings();
    // The width reserved for the locale's designators is the longer of the two, counted in UTF-16
    // units. For example, "AM" and "PM." give 3.
    return int(std::max(settings.timeAMString.size(), settings.timePMString.size()));
}

QString separatorRegExpr(QChar separator) {
    // A null separator gives no expression, so the mask requires no character there. A space is
    // written quoted as ' ', and any other character is escaped, so "." becomes "\.".
    if (separator.isNull())
        return {};
    if (separator == u' ')
        return QStringLiteral("' '");
    return QStringLiteral("\\") + separator;
}

bool isTimeKind(quint8 kind) {
    return (kind >= dtikHour && kind <= dtikAmPm) || kind == dtikTimeSeparator;
}

bool isDateKind(quint8 kind) {
    return (kind >= dtikYear && kind <= dtikDay) || kind == dtikDateSeparator;
}

} // namespace

TcxFormatController::TcxFormatController() {
    // The caches are filled at once. The NoRefresh form leaves them unset until refresh runs.
    refresh();
}

TcxFormatController::TcxFormatController(NoRefresh) {}

TcxFormatController::~TcxFormatController() {
    // Disconnects first, so neither notifier lambda, which both capture this, can run on a
    // destroyed controller.
    stopWatching();
    m_listeners.clear();
}

void TcxFormatController::AddListener(IcxFormatControllerListener* listener) {
    // A null or already registered listener is ignored. The first listener connects to the
    // notifier, so a controller with no listeners receives no notices.
    if (!listener ||
        std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
        return;
    if (m_listeners.empty())
        startWatching();
    m_listeners.push_back(listener);
}

void TcxFormatController::RemoveListener(IcxFormatControllerListener* listener) {
    const auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    // Removing an unregistered listener does nothing. Removing the last one disconnects from the
    // notifier.
    if (it == m_listeners.end())
        return;
    m_listeners.erase(it);
    if (m_listeners.empty())
        stopWatching();
}

void TcxFormatController::startWatching() {
    auto& notifier = platform::LocaleNotifier::instance();
    // Both lambdas capture this. That is why the destructor and the removal of the last listener
    // must disconnect them.
    m_localeConnection = QObject::connect(&notifier, &platform::LocaleNotifier::localeChanged,
                                          [this] { dispatch(Notice::SettingsChanged); });
    m_timeConnection = QObject::connect(&notifier, &platform::LocaleNotifier::timeChanged,
                                        [this] { dispatch(Notice::TimeChanged); });
    m_watching = true;
}

void TcxFormatController::stopWatching() {
    QObject::disconnect(m_localeConnection);
    QObject::disconnect(m_timeConnection);
    m_watching = false;
}

void TcxFormatController::dispatch(Notice notice) {
    // Runs inside Qt's event delivery, which no exception may cross.
    try {
        handlePlatformNotice(notice);
    } catch (...) {
        // Exceptions are handed to the notifier's reporter rather than left to propagate.
        platform::LocaleNotifier::reportException(std::current_exception());
    }
}

void TcxFormatController::handlePlatformNotice(Notice notice) {
    // When updateFormatSettings answers false for a settings change, nothing is re-read and no
    // listener is told. Time changes skip this step and always reach the listeners.
    if (notice == Notice::SettingsChanged && !updateFormatSettings())
        return;
    if (notice == Notice::SettingsChanged) {
        // The settings are read again before refresh, because refresh analyses the formats that
        // formatSettings returns.
        readFormatSettings();
        refresh();
    }
    // A listener may remove itself or others while being told; those removed
    // meanwhile are skipped.
    const std::vector<IcxFormatControllerListener*> snapshot = m_listeners;
    for (IcxFormatControllerListener* listener : snapshot) {
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
            continue;
        // Settings changes reach every listener. Clock changes reach only listeners that also
        // implement IcxFormatControllerListener2.
        if (notice == Notice::SettingsChanged)
            listener->FormatChanged();
        else if (auto* clockListener = dynamic_cast<IcxFormatControllerListener2*>(listener))
            clockListener->TimeChanged();
    }
}

quint8 TcxFormatController::LocaleWeekStartDay() {
    int day = platform::currentLocale().firstDayOfWeek; // 0 Monday .. 6 Sunday
    if (day < 0 || day > 6)
        day = 0;
    // Converts the platform's Monday-first numbering to 0 Sunday .. 6 Saturday. Monday 0 becomes
    // 1, Saturday 5 becomes 6 and Sunday 6 becomes 0. An out-of-range value counts as Monday.
    return quint8(day + 1 <= 6 ? day + 1 : 0);
}

int TcxFormatController::DayIndexInWeek(double x) const {
    if (!std::isfinite(x))
        return 0;
    const quint8 weekStartDay = WeekStartDay();
    // The day is the integral part: -1.25 is 29 December 1899, 06:00. Day 0,
    // 30 December 1899, was a Saturday.
    double fromSaturday = std::fmod(std::trunc(x), 7.0); // (-7, 7)
    if (fromSaturday < 0)
        fromSaturday += 7.0;                             // [0, 6]
    // Trace for x = -1.25: trunc gives -1, fmod gives -1, adding 7 gives 6, and (6 + 6) % 7 + 1 =
    // 6, which is Friday.
    const int weekday = (int(fromSaturday) + 6) % 7 + 1; // Sunday 1 .. Saturday 7
    const int index = weekday - int(weekStartDay) - 1;   // [-7, 6]
    // With a Monday week start, that is WeekStartDay 1, the Saturday x = 0 has weekday 7 and index
    // 7 - 1 - 1 = 5. A non-finite x gives 0.
    return index < 0 ? index + 7 : index;
}

void TcxFormatController::AnalyseFormat(const QString& text, TcxDateTimeFormatInfo& info) {
    info = {};
    Analyser analyser(info);
    // Empty text means "C", which is the short date, a space and the long time. When the scan
    // fails, the info is emptied, so callers see isEmpty() rather than a partial list.
    if (!analyser.scan(text.isEmpty() ? QStringLiteral("C") : text, false)) {
        info = {};
        return;
    }
    // Each hour item gets a "12" prefix when the format has an AM/PM item anywhere, and "24"
    // otherwise; "HH" next to "AM/PM" becomes "12HH". timeRegExpr reads this prefix to choose the
    // hour range.
    if (info.DefinedItems[dtikHour]) {
        for (TcxDateTimeFormatItem& item : info.Items)
            if (item.Kind == dtikHour)
                item.Data.prepend(info.DefinedItems[dtikAmPm] ? QStringLiteral("12")
                                                              : QStringLiteral("24"));
    } else if (info.DefinedItems[dtikAmPm]) {
        // A marker without an hour has nothing to qualify.
        std::erase_if(info.Items,
                      [](const TcxDateTimeFormatItem& item) { return item.Kind == dtikAmPm; });
        info.DefinedItems[dtikAmPm] = false;
    }
}

int TcxFormatController::ItemTextLength(const TcxDateTimeFormatItem& item) {
    // The width in characters of each item's text. Months and days of one or two letters take 2
    // (padded), and named ones take 3. Years take 2 or 4, and the locale AM/PM style takes the
    // longer designator. Unknown kinds take 0.
    switch (item.Kind) {
    case dtikLiteral:
        return int(item.Data.size());
    case dtikYear:
        return item.Data == QLatin1String("YY") ? 2 : 4;
    case dtikMonth:
    case dtikDay:
        return item.Data.size() < 3 ? 2 : 3;
    case dtikHour:
    case dtikMinute:
    case dtikSecond:
        return 2;
    case dtikAmPm:
        switch (amPmStyle(item.Data)) {
        case 0:
            return 1;
        case 1:
            return 2;
        default:
            return longerDesignatorLength();
        }
    case dtikDateSeparator:
    case dtikTimeSeparator:
        return 1;
    default:
        return 0;
    }
}

int TcxFormatController::FormatTextLength(const TcxDateTimeFormatInfo& info) {
    int length = 0;
    for (const TcxDateTimeFormatItem& item : info.Items)
        length += ItemTextLength(item);
    return length;
}

bool TcxFormatController::ItemAtPosition(const TcxDateTimeFormatInfo& info, int position,
                                         TcxDateTimeFormatItemPosition& result) {
    // Positions are 1-based. For "dd/mm/yyyy" the widths are 2, 1, 2, 1 and 4, so position 3 is
    // the first separator, with Start 3 and Length 1. Position 11, which is past the end, gives
    // false, and a zero-width item never matches.
    if (position < 1 || info.isEmpty())
        return false;
    int start = 1;
    for (const TcxDateTimeFormatItem& item : info.Items) {
        const int width = ItemTextLength(item);
        if (position >= start && position < start + width) {
            result.Kind = item.Kind;
            result.Start = start;
            result.Length = width;
            result.AmPmStyle = item.Kind == dtikAmPm ? amPmStyle(item.Data) : 0;
            return true;
        }
        start += width;
    }
    return false;
}

const TcxFormatController& TcxFormatController::current() const {
    // Re-analyses lazily once the settings generation has moved past the one last recorded. The
    // const_cast lets the caches update behind the const interface.
    if (m_settingsGeneration != formatSettingsGeneration())
        const_cast<TcxFormatController*>(this)->refresh();
    return *this;
}

void TcxFormatController::refresh() {
    const FormatSettings& settings = formatSettings();
    // The generation is stored first. The three infos must be analysed before the masks, which are
    // all derived from them.
    m_settingsGeneration = formatSettingsGeneration();
    m_weekStartDay = LocaleWeekStartDay();
    AnalyseFormat(settings.shortDateFormat, m_dateInfo);
    AnalyseFormat(settings.longTimeFormat, m_timeInfo);
    AnalyseFormat(settings.shortDateFormat + u' ' + settings.longTimeFormat, m_dateTimeInfo);
    m_standardDateMask = classicMask(m_dateInfo, cmmDate);
    const QString dateExpr = dateRegExpr(m_dateInfo);
    m_regExprDateMask = withSmartWords(dateExpr, false);
    // Without a date part there is nothing for a time to follow.
    m_regExprDateTimeMask =
        withSmartWords(dateExpr.isEmpty() ? QString()
                                          : dateExpr + QStringLiteral(" ' '(") +
                                                timeRegExpr(m_timeInfo) + QStringLiteral(")?"),
                       true);
    m_standardDateTimeMask = classicMask(m_dateTimeInfo, cmmDateTime);
    m_dateEditTextFormat = editTextFormat(m_dateInfo);
    m_dateTimeEditTextFormat = editTextFormat(m_dateTimeInfo);
}

QString TcxFormatController::classicMask(const TcxDateTimeFormatInfo& info, ClassicMaskMode mode) {
    // An empty info, after an era or a format with no items, gives no mask.
    if (info.isEmpty())
        return {};
    QString mask = mode == cmmTime ? QString() : QStringLiteral("!");
    const QString twoDigits = mode == cmmTime ? QStringLiteral("00") : QStringLiteral("99");
    for (const TcxDateTimeFormatItem& item : info.Items) {
        // Date mode skips time items and time mode skips date items, while date-time mode keeps
        // every item. For "dd/mm/yyyy" in date mode the result is "!99/99/9999;1; ".
        if ((mode == cmmDate && isTimeKind(item.Kind)) ||
            (mode == cmmTime && isDateKind(item.Kind)))
            continue;
        switch (item.Kind) {
        case dtikLiteral:
            // Each literal character is escaped on its own, so mask letters in a literal stay
            // literal.
            for (QChar c : item.Data)
                mask += QStringLiteral("\\") + c;
            break;
        case dtikYear:
            mask +=
                item.Data == QLatin1String("YY") ? QStringLiteral("99") : QStringLiteral("9999");
            break;
        case dtikMonth:
        case dtikDay:
            mask += item.Data.size() < 3 ? QStringLiteral("99") : QStringLiteral("lll");
            break;
        case dtikHour:
        case dtikMinute:
        case dtikSecond:
            mask += twoDigits;
            break;
        case dtikAmPm:
            switch (amPmStyle(item.Data)) {
            case 0:
                mask += u'c';
                break;
            case 1:
                mask += QStringLiteral("cc");
                break;
            default:
                mask += QString(longerDesignatorLength(), u'c');
                break;
            }
            break;
        case dtikDateSeparator:
            mask += u'/';
            break;
        case dtikTimeSeparator:
            mask += u':';
            break;
        default:
            break;
        }
    }
    // Literals are saved with the text; the blank is a space (time-only: "0").
    mask += mode == cmmTime ? QStringLiteral(";1;0") : QStringLiteral(";1; ");
    return mask;
}

QString TcxFormatController::dateRegExpr(const TcxDateTimeFormatInfo& info) {
    const FormatSettings& settings = formatSettings();
    QString expr;
    for (const TcxDateTimeFormatItem& item : info.Items) {
        switch (item.Kind) {
        case dtikLiteral:
            expr += quotedForRegExpr(item.Data);
            break;
        case dtikYear:
            expr += item.Data == QLatin1String("YY") ? QStringLiteral("\\d\\d")
                                                     : QStringLiteral("\\d\\d\\d\\d");
            break;
        case dtikMonth: {
            // "MMMM" offers the long month names and every other month run offers the short ones.
            // A number 1 to 12, with or without a leading zero, is always accepted as well.
            const auto& names = item.Data == QLatin1String("MMMM") ? settings.longMonthNames
                                                                   : settings.shortMonthNames;
            QStringList quoted;
            for (const QString& name : names)
                quoted << quotedForRegExpr(name);
            expr +=
                QStringLiteral("((0?[1-9]|1[012])|(") + quoted.join(u'|') + QStringLiteral("))");
            break;
        }
        case dtikDay:
            // Accepts 1 to 31 with an optional leading digit. Ranges are not checked per month, so
            // "31" is accepted for any month.
            expr += QStringLiteral("([012]?[1-9]|[123]0|31)");
            break;
        case dtikDateSeparator:
            expr += separatorRegExpr(settings.dateSeparator);
            break;
        default:
            break;
        }
    }
    return expr;
}

QString TcxFormatController::timeRegExpr(const TcxDateTimeFormatInfo& info) {
    const FormatSettings& settings = formatSettings();
    QString expr;
    for (const TcxDateTimeFormatItem& item : info.Items) {
        switch (item.Kind) {
        case dtikLiteral:
            expr += quotedForRegExpr(item.Data);
            break;
        case dtikHour:
            // A "12" hour accepts 1 to 12, and a "24" hour accepts 0 to 23; both allow a leading
            // zero.
            expr += item.Data.startsWith(QLatin1String("12")) ? QStringLiteral("(0?[1-9]|1[012])")
                                                              : QStringLiteral("([01]?\\d|2[0-3])");
            break;
        case dtikMinute:
        case dtikSecond:
            expr += QStringLiteral("[0-5]?\\d");
            break;
        case dtikAmPm:
            switch (amPmStyle(item.Data)) {
            case 0:
                expr += QStringLiteral("(A|P)?");
                break;
            case 1:
                expr += QStringLiteral("(AM|PM)?");
                break;
            default: {
                QStringList designators;
                // Empty designators are left out. If both are empty, no AM/PM group is added at
                // all, since an empty alternative would match anything.
                for (const QString& d : {settings.timeAMString, settings.timePMString})
                    if (!d.isEmpty())
                        designators << quotedForRegExpr(d);
                if (!designators.isEmpty())
                    expr += u'(' + designators.join(u'|') + QStringLiteral(")?");
                break;
            }
            }
            break;
        case dtikTimeSeparator:
            expr += separatorRegExpr(settings.timeSeparator);
            break;
        default:
            break;
        }
    }
    return expr;
}

QString TcxFormatController::editTextFormat(const TcxDateTimeFormatInfo& info) {
    QString format;
    for (const TcxDateTimeFormatItem& item : info.Items) {
        switch (item.Kind) {
        case dtikLiteral:
            // Single quotes cannot hold an apostrophe; double quotes can.
            if (item.Data.contains(u'\''))
                format += u'"' + item.Data + u'"';
            else
                format += u'\'' + item.Data + u'\'';
            break;
        case dtikYear:
            format +=
                item.Data == QLatin1String("YY") ? QStringLiteral("yy") : QStringLiteral("yyyy");
            break;
        case dtikMonth:
            format += item.Data.size() >= 3 ? QStringLiteral("mmm") : QStringLiteral("mm");
            break;
        case dtikDay:
            format += item.Data.size() >= 3 ? QStringLiteral("ddd") : QStringLiteral("dd");
            break;
        case dtikHour:
            format += QStringLiteral("hh");
            break;
        case dtikMinute:
            format += QStringLiteral("nn");
            break;
        case dtikSecond:
            format += QStringLiteral("ss");
            break;
        case dtikAmPm:
            format += item.Data.toLower();
            break;
        case dtikDateSeparator:
            format += u'/';
            break;
        case dtikTimeSeparator:
            format += u':';
            break;
        default:
            break;
        }
    }
    return format;
}

QString TcxFormatController::quotedForRegExpr(const QString& text) {
    QString quoted;
    qsizetype i = 0;
    while (i < text.size()) {
        // Each apostrophe becomes \' and every other run is wrapped in single quotes. For example,
        // "o'clock" becomes 'o'\''clock'. Empty text gives an empty result.
        if (text[i] == u'\'') {
            quoted += QStringLiteral("\\'");
            ++i;
            continue;
        }
        qsizetype end = text.indexOf(u'\'', i);
        if (end < 0)
            end = text.size();
        quoted += u'\'' + text.mid(i, end - i) + u'\'';
        i = end;
    }
    return quoted;
}

QString TcxFormatController::withSmartWords(const QString& mask, bool includeNow) {
    const auto words = cxSmartWords();
    QStringList quoted;
    // The now word is included only when includeNow is set, which refresh passes for the date-time
    // mask.
    for (int i = 0; i < cxSmartWordCount; ++i)
        // An empty translation would be an empty alternative, matching any text.
        if ((includeNow || i != cxSDateNow) && !words[i].isEmpty())
            quoted << quotedForRegExpr(words[i]);
    // The words may be followed by a signed offset of one to four digits, such as "today+365".
    const QString wordsWithOffset =
        u'(' + quoted.join(u'|') + QStringLiteral(")((\\+|-)\\d(\\d(\\d\\d?)?)?)?");
    // A format that failed analysis (an era in the short date) leaves the words
    // alone: an empty alternative "()" is no valid mask.
    if (mask.isEmpty())
        return wordsWithOffset;
    return u'(' + mask + QStringLiteral(")|") + wordsWithOffset;
}

// The controller is created lazily on first use; the NoRefresh form defers filling its caches
// until it has been stored.
TcxFormatController* GlobalFormatController() {
    // Made at the first use on the user-interface thread, its only user.
    static std::unique_ptr<TcxFormatController> controller;
    if (!controller) {
        // Published before the refresh, so code the refresh reaches sees it.
        controller.reset(new TcxFormatController(TcxFormatController::NoRefresh{}));
        controller->refresh();
    }
    return controller.get();
}
