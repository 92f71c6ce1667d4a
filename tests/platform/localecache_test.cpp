// The locale readings kept on disk: what a later start reads back equals what
// ICU gives, and a file that does not fit (another day, another locale, cut
// off, not ours) is read from ICU again and replaced.
#include "platform/clock.h"
#include "platform/localecache.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::LocaleSettings;

class LocaleCache : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        setDay(2026, 12, 13);
    }
    void TearDown() override { platform::setClock({}); }

    static void setDay(int y, int m, int d) {
        platform::setClock([=] { return platform::LocalDateTime{y, m, d, 10, 0, 0, 0}; });
    }
    // The one file the cache wrote.
    QString onlyFile() const {
        const QStringList files = QDir(dir.path()).entryList(QDir::Files);
        return files.size() == 1 ? dir.filePath(files.front()) : QString();
    }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QTemporaryDir dir;
};

TEST_F(LocaleCache, KeptReadingsEqualIcuInEveryCalendar) {
    for (const char* id : {"ro_RO", "en_US", "de_DE", "ja_JP@calendar=japanese",
                           "he_IL@calendar=hebrew", "ar_SA", "th_TH", "en_US_POSIX"}) {
        SCOPED_TRACE(id);
        const QString name = QString::fromLatin1(id);
        const LocaleSettings fromIcu = LocaleSettings::fromIcu(name);
        EXPECT_EQ(platform::cachedLocaleFromIcu(name, dir.path()), fromIcu); // writes
        EXPECT_EQ(platform::cachedLocaleFromIcu(name, dir.path()), fromIcu); // reads
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 8);
}

TEST_F(LocaleCache, ALaterStartReadsTheFile) {
    const QString name = QStringLiteral("ro_RO");
    platform::cachedLocaleFromIcu(name, dir.path());
    const QString path = onlyFile();
    ASSERT_FALSE(path.isEmpty());
    // A file whose key fits is taken as it stands, without asking ICU.
    LocaleSettings marked = LocaleSettings::fromIcu(name);
    marked.longMonthNames[0] = QStringLiteral("kept");
    write(path, platform::encodeLocaleSettings(marked, QDate(2026, 12, 13)));
    EXPECT_EQ(platform::cachedLocaleFromIcu(name, dir.path()).longMonthNames[0],
              QStringLiteral("kept"));
}

TEST_F(LocaleCache, AFileThatDoesNotFitIsReadAgainAndReplaced) {
    const QString name = QStringLiteral("de_DE");
    const LocaleSettings fromIcu = LocaleSettings::fromIcu(name);
    LocaleSettings marked = fromIcu;
    marked.shortDatePattern = QStringLiteral("stale");
    const QByteArray good = platform::encodeLocaleSettings(marked, QDate(2026, 12, 13));
    LocaleSettings otherLocale = marked;
    otherLocale.name = QStringLiteral("de_AT");
    // A file of the first format, which kept the two-letter short weekday
    // names where the narrow ones belong now.
    LocaleSettings firstFormat = fromIcu;
    firstFormat.shortestDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    QByteArray olderFile = platform::encodeLocaleSettings(firstFormat, QDate(2026, 12, 13));
    olderFile[7] = 1; // the format number after the four-byte magic, big-endian

    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"read on another day (the two-digit-year windows move)",
         platform::encodeLocaleSettings(marked, QDate(2026, 12, 12))},
        {"another locale's readings", platform::encodeLocaleSettings(otherLocale, {2026, 12, 13})},
        {"read by an earlier release",
         platform::encodeLocaleSettings(marked, QDate(2026, 12, 13), "0.9.0-0123456789abcdef")},
        {"an earlier format", olderFile},
        {"cut off", good.left(good.size() - 3)},
        {"one byte more", good + 'x'},
        {"empty", QByteArray()},
        {"not ours", QByteArray("#!/bin/sh\nrm -rf /\n")},
    };
    platform::cachedLocaleFromIcu(name, dir.path());
    const QString path = onlyFile();
    ASSERT_FALSE(path.isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(path, c.bytes);
        EXPECT_EQ(platform::cachedLocaleFromIcu(name, dir.path()), fromIcu);
        // Replaced: the next read takes the new file as it stands.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(platform::decodeLocaleSettings(f.readAll(), name, QDate(2026, 12, 13)), fromIcu);
    }

    // The next day the same file is read from ICU again.
    write(path, good);
    setDay(2026, 12, 14);
    EXPECT_EQ(platform::cachedLocaleFromIcu(name, dir.path()).shortDatePattern,
              fromIcu.shortDatePattern);
}

TEST_F(LocaleCache, NoPlaceToKeepItStillGivesTheReadings) {
    const QString name = QStringLiteral("ro_RO");
    const LocaleSettings fromIcu = LocaleSettings::fromIcu(name);
    // Keeping turned off: nothing written.
    EXPECT_EQ(platform::cachedLocaleFromIcu(name, QString()), fromIcu);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    // A directory that cannot be made (a file stands in its way).
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    write(blocker, "x");
    EXPECT_EQ(platform::cachedLocaleFromIcu(name, blocker + QStringLiteral("/sub")), fromIcu);
}

TEST_F(LocaleCache, DirectoryFollowsXdgCacheHome) {
    const QByteArray saved = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", "/var/tmp/cachehome");
    EXPECT_EQ(platform::localeCacheDirectory(), QStringLiteral("/var/tmp/cachehome/transTalvon"));
    // A relative value is not a base directory: the home's .cache is used.
    qputenv("XDG_CACHE_HOME", "relative/dir");
    EXPECT_EQ(platform::localeCacheDirectory(), QDir::homePath() + "/.cache/transTalvon");
    if (saved.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", saved);
}

} // namespace
