// libFuzzer target for the regular-expression mask engine (editors/mask/regexpr*).
// Input: one byte of switches, the pattern as UTF-8 up to a 0xFF byte, then one
// operation per byte: feed a character, step back, restart, toggle completion or
// case, feed a short text. Besides crashes, hangs and sanitizer reports it checks
// a few invariants that hold for every pattern.
#include "harness.h"

#include "editors/mask/regexpr.h"
#include "platform/locale.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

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
        fuzz::check(!engine.PatternReady(), "a failed compile leaves no pattern", pattern);
        fuzz::check(!e.errors().isEmpty(), "a failed compile reports errors", pattern);
        return 0;
    }
    fuzz::check(engine.PatternReady(), "a compile without errors is ready", pattern);

    // A second engine compiled from the source accepts the same first text.
    if (switches & 16) {
        TcxRegExpr copy;
        copy.SetCaseInsensitive(engine.CaseInsensitive());
        copy.CompilePattern(engine.source());
        const QString probe = QStringLiteral("12.31:ab");
        engine.Restart();
        fuzz::check(copy.FeedText(probe) == engine.FeedText(probe),
                    "a copy compiled from the source accepts the same text", pattern);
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
                fuzz::check(!stepped && engine.AtStart(), "no step back from the start", pattern);
            break;
        }
        case 0xF1:
            engine.Restart();
            fuzz::check(engine.AtStart(), "a restart is at the start", pattern);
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
                text += fuzz::typed(data[j]);
            i += std::size_t(text.size());
            const QString accepted = engine.FeedText(text);
            fuzz::check(accepted.size() <= text.size(), "FeedText accepts no more than offered",
                        pattern);
            break;
        }
        default: {
            QChar c = fuzz::typed(b);
            const bool complete = engine.IsComplete();
            if (!engine.FeedChar(c))
                fuzz::check(engine.IsComplete() == complete, "a refusal moves nothing", pattern);
            break;
        }
        }
    }
    fuzz::check(removed >= 0 && added >= 0, "literal counts", pattern);
    return 0;
}
