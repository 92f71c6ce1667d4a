// libFuzzer target for the regular-expression mask engine (editors/mask/regexpr*).
// Input: one byte of switches, the pattern as UTF-8 up to a 0xFF byte, then one
// operation per byte: feed a character, step back, restart, toggle completion or
// case, feed a short text. Besides crashes, hangs and sanitizer reports it checks
// a few invariants that hold for every pattern.
#include "editors/mask/regexpr.h"
#include "platform/locale.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition) {
    if (!condition)
        std::abort();
}

void setLocale(std::uint8_t switches) {
    platform::LocaleSettings s;
    if (switches & 4) {
        s.name = QStringLiteral("tr_TR");
        s.language = QStringLiteral("tr");
    }
    s.dateSeparator = (switches & 8) ? QString() : QStringLiteral(".");
    s.timeSeparator = QStringLiteral(":");
    s.decimalSeparator = QStringLiteral(",");
    platform::setCurrentLocale(s);
}

// Bytes below 0x80 are themselves; the others reach Latin-1, Cyrillic and a
// lone surrogate, so that upper-casing and code-unit matching are exercised.
QChar typed(std::uint8_t b) {
    if (b < 0x80)
        return QChar(char16_t(b));
    if (b < 0xA0)
        return QChar(char16_t(0x400 + (b - 0x80)));
    if (b == 0xA0)
        return QChar(char16_t(0xD800));
    return QChar(char16_t(b));
}

// At most this many operations per input: a user types a few dozen characters,
// and each step keeps a state set on the history.
constexpr std::size_t kMaxOperations = 512;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t switches = data[0];
    setLocale(switches);
    std::size_t end = 1;
    while (end < size && data[end] != 0xFF)
        ++end;
    const QString pattern =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(end - 1));

    TcxRegExpr engine;
    engine.SetCaseInsensitive(switches & 1);
    engine.SetCompletionEnabled(switches & 2);
    int added = 0;
    int removed = 0;
    engine.OnLiteralAdded = [&added](QChar) { ++added; };
    engine.OnLiteralRemoved = [&removed] { ++removed; };
    try {
        engine.CompilePattern(pattern);
    } catch (const EcxRegExprError& e) {
        require(!engine.PatternReady());
        require(!e.errors().isEmpty());
        return 0;
    }
    require(engine.PatternReady());

    // A second engine compiled from the source accepts the same first text.
    if (switches & 16) {
        TcxRegExpr copy;
        copy.SetCaseInsensitive(engine.CaseInsensitive());
        copy.CompilePattern(engine.source());
        const QString probe = QStringLiteral("12.31:ab");
        engine.Restart();
        require(copy.FeedText(probe) == engine.FeedText(probe));
        engine.Restart();
    }

    std::size_t operations = 0;
    for (std::size_t i = end + 1; i < size && operations < kMaxOperations; ++i, ++operations) {
        const std::uint8_t b = data[i];
        switch (b) {
        case 0xF0: {
            const bool atStart = engine.AtStart();
            const bool stepped = engine.StepBack();
            if (atStart)
                require(!stepped && engine.AtStart());
            break;
        }
        case 0xF1:
            engine.Restart();
            require(engine.AtStart());
            break;
        case 0xF2:
            engine.SetCompletionEnabled(!engine.CompletionEnabled());
            break;
        case 0xF3:
            engine.SetCaseInsensitive(!engine.CaseInsensitive());
            break;
        case 0xF4: {
            QString text;
            for (std::size_t j = i + 1; j < size && j <= i + 8; ++j)
                text += typed(data[j]);
            i += std::size_t(text.size());
            const QString accepted = engine.FeedText(text);
            require(accepted.size() <= text.size());
            break;
        }
        default: {
            QChar c = typed(b);
            const bool complete = engine.IsComplete();
            if (!engine.FeedChar(c))
                require(engine.IsComplete() == complete); // a refusal moves nothing
            break;
        }
        }
    }
    require(removed >= 0 && added >= 0);
    return 0;
}
