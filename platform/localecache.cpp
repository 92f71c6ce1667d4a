// Locale readings kept on disk between runs. Covered by
// tests/platform/localecache_test.cpp.
#include "platform/localecache.h"

#include "platform/clock.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <unicode/uvernum.h>

namespace platform {

namespace {

constexpr quint32 kMagic = 0x54544C43; // "TTLC"
// Raised whenever the file's layout changes (the reader's name below catches
// every change of what is read). 2: the reader's name is kept.
constexpr quint32 kFormat = 2;

template <class Array> void writeArray(QDataStream& out, const Array& a) {
    for (const QString& s : a)
        out << s;
}

template <class Array> void readArray(QDataStream& in, Array& a) {
    for (QString& s : a)
        in >> s;
}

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
    out << s.language << s.shortDatePattern << s.longDatePattern << s.shortTimePattern
        << s.longTimePattern << s.yearMonthPattern << s.dateSeparator << s.timeSeparator
        << s.decimalSeparator << s.amDesignator << s.pmDesignator << s.hourLeadingZero << s.hour24
        << s.ampmPrecedesTime;
    writeArray(out, s.shortMonthNames);
    writeArray(out, s.longMonthNames);
    writeArray(out, s.shortMonthNamesLeap);
    writeArray(out, s.longMonthNamesLeap);
    writeArray(out, s.shortDayNames);
    writeArray(out, s.longDayNames);
    writeArray(out, s.shortestDayNames);
    out << qint32(s.firstDayOfWeek) << qint32(s.firstWeekOfYear) << qint32(s.calendarType);
    out << quint32(s.twoDigitYearMax.size());
    for (const auto& [calendar, year] : s.twoDigitYearMax)
        out << qint32(calendar) << qint32(year);
    out << s.eraNames << s.eraYearOffsets;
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
    in >> s.language >> s.shortDatePattern >> s.longDatePattern >> s.shortTimePattern >>
        s.longTimePattern >> s.yearMonthPattern >> s.dateSeparator >> s.timeSeparator >>
        s.decimalSeparator >> s.amDesignator >> s.pmDesignator >> s.hourLeadingZero >> s.hour24 >>
        s.ampmPrecedesTime;
    readArray(in, s.shortMonthNames);
    readArray(in, s.longMonthNames);
    readArray(in, s.shortMonthNamesLeap);
    readArray(in, s.longMonthNamesLeap);
    readArray(in, s.shortDayNames);
    readArray(in, s.longDayNames);
    readArray(in, s.shortestDayNames);
    qint32 firstDay = 0;
    qint32 firstWeek = 0;
    qint32 calendarType = 0;
    quint32 windows = 0;
    in >> firstDay >> firstWeek >> calendarType >> windows;
    if (in.status() != QDataStream::Ok || windows > 64)
        return std::nullopt;
    s.firstDayOfWeek = firstDay;
    s.firstWeekOfYear = firstWeek;
    s.calendarType = calendarType;
    s.twoDigitYearMax.clear();
    for (quint32 i = 0; i < windows; ++i) {
        qint32 calendar = 0;
        qint32 year = 0;
        in >> calendar >> year;
        s.twoDigitYearMax[calendar] = year;
    }
    in >> s.eraNames >> s.eraYearOffsets;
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
        // A file of this format is a few kilobytes; a larger one is not ours.
        if (auto kept = decodeLocaleSettings(file.read(1 << 20), icuLocaleId, today))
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
