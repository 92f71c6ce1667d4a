// What the fuzz targets share: a reader over the input bytes, the mapping of a
// byte to a typed UTF-16 code unit, and checks that name what failed and the
// text involved before aborting, so that a failing input in a long run says
// what it broke. Every target under fuzz/ includes it (tt_fuzz adds the path);
// scripts/fuzz runs them.
#pragma once

#include <QChar>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

[[noreturn]] inline void fail(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "check failed: %s", what);
    if (!detail.isEmpty())
        std::fprintf(stderr, ": '%s'", detail.toUtf8().constData());
    std::fputc('\n', stderr);
    std::abort();
}

inline void check(bool ok, const char* what, const QString& detail = {}) {
    if (!ok)
        fail(what, detail);
}

// Bytes below 0x80 are themselves; the others reach Latin-1, Cyrillic, a lone
// surrogate, Arabic-Indic digits, a right-to-left mark and no-break spaces, so
// that case conversion, the 8-bit classes, code-unit matching and the
// normalization of typed text are exercised.
inline QChar typed(std::uint8_t b) {
    if (b < 0x80)
        return QChar(char16_t(b));
    if (b < 0xA0)
        return QChar(char16_t(0x400 + (b - 0x80)));
    if (b == 0xA0)
        return QChar(char16_t(0xD800));
    if (b >= 0xE0 && b <= 0xE9)
        return QChar(char16_t(0x660 + (b - 0xE0)));
    if (b == 0xEA)
        return QChar(char16_t(0x200F));
    if (b == 0xEB)
        return QChar(char16_t(0x202F));
    return QChar(char16_t(b));
}

// The input bytes, read from the front.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_pos >= m_size; }
    std::size_t position() const { return m_pos; }
    // The next byte; 0 past the end.
    std::uint8_t byte() { return atEnd() ? 0 : m_data[m_pos++]; }
    // UTF-8 text up to a 0xFF byte (consumed) or the end; empty and `fits`
    // false when it is longer than `limit` bytes.
    QString textUntilFF(std::size_t limit, bool* fits = nullptr) {
        std::size_t end = m_pos;
        while (end < m_size && m_data[end] != 0xFF)
            ++end;
        const std::size_t length = end - m_pos;
        const QString text = length > limit
                                 ? QString()
                                 : QString::fromUtf8(reinterpret_cast<const char*>(m_data + m_pos),
                                                     qsizetype(length));
        if (fits)
            *fits = length <= limit;
        m_pos = end < m_size ? end + 1 : end;
        return text;
    }
    // Up to n typed characters.
    QString typedText(int n) {
        QString text;
        for (int k = 0; k < n && !atEnd(); ++k)
            text += typed(byte());
        return text;
    }
    // The rest as UTF-8 text.
    QString restAsUtf8() {
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(m_data + m_pos),
                                               qsizetype(m_size - m_pos));
        m_pos = m_size;
        return text;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

} // namespace fuzz
