// Loading Wine's Tahoma where the system has no Tahoma. Covered by
// tests/app/frmmain_test.cpp.
#include "platform/fonts.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

#ifndef TT_WINE_FONT_DIR
#define TT_WINE_FONT_DIR "/usr/share/wine/fonts"
#endif

namespace platform {

namespace {

void addFontFile(const QString& path) {
    if (QFileInfo::exists(path))
        QFontDatabase::addApplicationFont(path);
}

QString wineFontBase(const QString& family) {
    // Wine names its files by the family: "tahoma.ttf", bold "tahomabd.ttf".
    return QStringLiteral(TT_WINE_FONT_DIR) + QLatin1Char('/') + family.toLower();
}

// The families whose regular face came from Wine's files and whose bold face
// is still to come. User-interface thread only.
QStringList& boldFacesToLoad() {
    static QStringList families;
    return families;
}

} // namespace

bool ensureWindowFontFamily(const QString& family) {
    if (QFontDatabase::hasFamily(family))
        return true;
    addFontFile(wineFontBase(family) + QStringLiteral(".ttf"));
    if (QFontDatabase::hasFamily(family))
        boldFacesToLoad().append(family);
    return QFontDatabase::hasFamily(family);
}

void ensureWindowFontBoldFace(const QString& family) {
    if (boldFacesToLoad().removeAll(family) > 0)
        addFontFile(wineFontBase(family) + QStringLiteral("bd.ttf"));
}

} // namespace platform
