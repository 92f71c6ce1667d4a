// Layout text height from the font's OS/2 and head tables. Covered by tests/platform.
#include "platform/textmetrics.h"

#include <QFont>
#include <QFontMetrics>
#include <QRawFont>
#include <cmath>
#include <cstdlib>

namespace platform {
namespace {
quint16 readU16(const QByteArray& table, int offset) {
    return quint16((quint8(table[offset]) << 8) | quint8(table[offset + 1]));
}
} // namespace

int mulDiv(int a, int b, int c) {
    if (c == 0)
        return -1;
    const long long p = 1LL * a * b;
    const long long q = (std::llabs(p) * 2 + std::llabs(c)) / (2 * std::llabs(c));
    return int((p < 0) != (c < 0) ? -q : q);
}

int layoutTextHeight(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    // usWinAscent at 74, usWinDescent at 76 of OS/2; unitsPerEm at 18 of head.
    if (raw.isValid() && os2.size() >= 78 && head.size() >= 20) {
        const int unitsPerEm = readU16(head, 18);
        const double pixels = raw.pixelSize();
        if (unitsPerEm > 0 && pixels > 0) {
            const int ascent = int(std::lround(readU16(os2, 74) * pixels / unitsPerEm));
            const int descent = int(std::lround(readU16(os2, 76) * pixels / unitsPerEm));
            return ascent + descent;
        }
    }
    const QFontMetrics metrics(font);
    return metrics.ascent() + metrics.descent();
}

} // namespace platform
