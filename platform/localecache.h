// The locale readings kept on disk between runs. Reading a locale from ICU
// costs the first start about 4 MB of resident memory and a few milliseconds
// of ICU data and formatter set-up; a later start in the same locale reads
// the same values back from a small file instead. The file names the locale,
// the ICU version, the code that read it (the program's version and a digest
// of the reading code, so a new release never takes an old reading) and the
// day it was read on (the two-digit-year windows follow the date), and is
// ignored and rewritten when any of these differs or it cannot be read. Covered by
// tests/platform/localecache_test.cpp.
#pragma once

#include "platform/locale.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

namespace platform {

// The program's version and a digest of the code that reads a locale.
QString localeReaderId();

// The readings and their key as the bytes of the file, and back; nothing when
// the bytes are not a complete file of this program's format for that key.
// `reader` names the code that read them; by default this program's.
QByteArray encodeLocaleSettings(const LocaleSettings& settings, const QDate& readOn,
                                const QString& reader = localeReaderId());
std::optional<LocaleSettings> decodeLocaleSettings(const QByteArray& bytes,
                                                   const QString& icuLocaleId, const QDate& readOn);

// LocaleSettings::fromIcu(icuLocaleId) through the file kept in `directory`
// (created when missing). A directory that cannot be written only costs the
// saving; an empty one turns the keeping off.
LocaleSettings cachedLocaleFromIcu(const QString& icuLocaleId, const QString& directory);

// Where the program keeps the file: $XDG_CACHE_HOME/transTalvon, else
// ~/.cache/transTalvon.
QString localeCacheDirectory();

} // namespace platform
