// Locale readings kept on disk between runs. Covered by
// tests/platform/localecache_test.cpp.
#include "platform/localecache.h"

#include "platform/clock.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <array>
#include <map>
#include <unicode/uvernum.h>

namespace platform {

namespace {

constexpr quint32 kMagic = 0x54544C43; // "TTLC"
// Raised whenever the file's layout changes (the reader's name below catches
// every change of what is read). 2: the reader's name is kept. 3: digits and
// direction.
constexpr quint32 kFormat = 3;

// The file's fields after its key, in file order, for writing and for reading:
// one list, so the two directions cannot drift apart. `io` is a FieldWriter or
// a FieldReader; `s` const or not to match.
template <class Io, class Settings> void visitFields(Io& io, Settings& s) {
    io(s.language);
    io(s.shortDatePattern);
    io(s.longDatePattern);
    io(s.shortTimePattern);
    io(s.longTimePattern);
    io(s.yearMonthPattern);
    io(s.dateSeparator);
    io(s.timeSeparator);
    io(s.decimalSeparator);
    io(s.digits);
    io(s.rightToLeft);
    io(s.amDesignator);
    io(s.pmDesignator);
    io(s.hourLeadingZero);
    io(s.hour24);
    io(s.ampmPrecedesTime);
    io(s.shortMonthNames);
    io(s.longMonthNames);
    io(s.shortMonthNamesLeap);
    io(s.longMonthNamesLeap);
    io(s.shortDayNames);
    io(s.longDayNames);
    io(s.shortestDayNames);
    io.int32(s.firstDayOfWeek);
    io.int32(s.firstWeekOfYear);
    io.int32(s.calendarType);
    io.yearWindows(s.twoDigitYearMax);
    io(s.eraNames);
    io(s.eraYearOffsets);
}

// More two-digit-year windows than calendars exist: not a file of ours.
constexpr quint32 kMaxYearWindows = 64;

class FieldWriter {
public:
    explicit FieldWriter(QDataStream& out) : m_out(out) {}
    template <class T> void operator()(const T& value) { m_out << value; }
    // A name array is its strings one after another; the length is the type's.
    template <std::size_t N> void operator()(const std::array<QString, N>& names) {
        for (const QString& name : names)
            m_out << name;
    }
    void int32(int value) { m_out << qint32(value); }
    // The count, then calendar and year for each window.
    void yearWindows(const std::map<int, int>& windows) {
        m_out << quint32(windows.size());
        for (const auto& [calendar, year] : windows)
            m_out << qint32(calendar) << qint32(year);
    }

private:
    QDataStream& m_out;
};

class FieldReader {
public:
    explicit FieldReader(QDataStream& in) : m_in(in) {}
    template <class T> void operator()(T& value) { m_in >> value; }
    template <std::size_t N> void operator()(std::array<QString, N>& names) {
        for (QString& name : names)
            m_in >> name;
    }
    void int32(int& value) {
        qint32 read = 0;
        m_in >> read;
        value = read;
    }
    void yearWindows(std::map<int, int>& windows) {
        quint32 count = 0;
        m_in >> count;
        windows.clear();
        if (count > kMaxYearWindows)
            m_in.setStatus(QDataStream::ReadCorruptData);
        if (m_in.status() != QDataStream::Ok)
            return;
        for (quint32 i = 0; i < count; ++i) {
            qint32 calendar = 0;
            qint32 year = 0;
            m_in >> calendar >> year;
            windows[calendar] = year;
        }
    }

private:
    QDataStream& m_in;
};

QString fileName(const QString& icuLocaleId) {
    // The id may hold "@", "=" and ";": name the file by its hex, which is
    // unique and safe in any file system.
    return QStringLiteral("locale-") + QString::fromLatin1(icuLocaleId.toUtf8().toHex()) +
           QStringLiteral(".bin");
}

} // namespace

QString localeReaderId() {
    // Set by the build from the project's version and the reading code's text.
    return QStringLiteral(TT_LOCALE_READER_ID);
}

QByteArray encodeLocaleSettings(const LocaleSettings& s, const QDate& readOn,
                                const QString& reader) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << kFormat << QStringLiteral(U_ICU_VERSION) << reader << readOn << s.name;
    FieldWriter fields(out);
    visitFields(fields, s);
    out << kMagic; // the end: a cut-off file lacks it
    return bytes;
}

std::optional<LocaleSettings>
decodeLocaleSettings(const QByteArray& bytes, const QString& icuLocaleId, const QDate& readOn) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint32 format = 0;
    QString icuVersion;
    QString reader;
    QDate date;
    LocaleSettings s;
    in >> magic >> format >> icuVersion >> reader >> date >> s.name;
    if (in.status() != QDataStream::Ok || magic != kMagic || format != kFormat ||
        icuVersion != QStringLiteral(U_ICU_VERSION) || reader != localeReaderId() ||
        date != readOn || s.name != icuLocaleId)
        return std::nullopt;
    FieldReader fields(in);
    visitFields(fields, s);
    quint32 end = 0;
    in >> end;
    if (in.status() != QDataStream::Ok || end != kMagic || !in.atEnd())
        return std::nullopt;
    return s;
}

LocaleSettings cachedLocaleFromIcu(const QString& icuLocaleId, const QString& directory) {
    const LocalDateTime t = now();
    const QDate today(t.year, t.month, t.day);
    if (directory.isEmpty())
        return LocaleSettings::fromIcu(icuLocaleId);
    const QString path = QDir(directory).filePath(fileName(icuLocaleId));
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        // A file of this format is a few kilobytes; a larger one is not ours
        // (and is not read in).
        constexpr qint64 kLargestKept = 1 << 20;
        if (file.size() <= kLargestKept)
            if (auto kept = decodeLocaleSettings(file.readAll(), icuLocaleId, today))
                return *kept;
        file.close();
    }
    LocaleSettings read = LocaleSettings::fromIcu(icuLocaleId);
    if (QDir().mkpath(directory)) {
        QSaveFile save(path);
        if (save.open(QIODevice::WriteOnly)) {
            save.write(encodeLocaleSettings(read, today));
            save.commit();
        }
    }
    return read;
}

QString localeCacheDirectory() {
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        const QString home = QDir::homePath();
        if (home.isEmpty() || home == QDir::rootPath())
            return {};
        base = home + QStringLiteral("/.cache");
    }
    return base + QStringLiteral("/transTalvon");
}

} // namespace platform
