// Loading Wine's Tahoma where the system has no Tahoma. Covered by
// tests/app/frmmain_test.cpp.
#include "platform/fonts.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QString>

#ifndef TT_WINE_FONT_DIR
#define TT_WINE_FONT_DIR "/usr/share/wine/fonts"
#endif

namespace platform {

bool ensureWindowFontFamily(const QString& family) {
    if (QFontDatabase::hasFamily(family))
        return true;
    const QString dir = QStringLiteral(TT_WINE_FONT_DIR);
    // The regular and the bold face; Wine names its files by the family.
    const QString base = family.toLower();
    for (const QString& file : {base + QStringLiteral(".ttf"), base + QStringLiteral("bd.ttf")}) {
        const QString path = dir + QLatin1Char('/') + file;
        if (QFileInfo::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
    return QFontDatabase::hasFamily(family);
}

} // namespace platform
