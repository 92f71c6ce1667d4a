// Cost of the regular-expression mask engine (editors/mask/regexpr*) per
// keystroke and per compile, against the peers an editor could use instead:
// QRegularExpressionValidator::validate of the whole text after each keystroke,
// and PCRE2 partial matching (PCRE2_PARTIAL_HARD) of the whole text, both
// interpreted and JIT-compiled. The engine keeps its state between keystrokes;
// the peers start again from the first character every time. The extended
// mask mode (editors/mask/maskeditregexprexmode.*) is timed the same way: each
// keystroke reads the shown text again from its start, as the field does.
//
// The main mask is the en_US date-and-time mask with the smart words. It is
// written out here the way the locale format controller builds it (short date
// M/d/yyyy, long time h:mm:ss tt, designators AM/PM, short month names, the
// twenty smart words): keep it in step with that generator.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include "editors/mask/maskeditregexprexmode.h"
#include "editors/mask/regexpr.h"
#include "platform/locale.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

QString quoted(const QStringList& words) {
    QStringList q;
    for (const QString& w : words)
        q << QLatin1Char('\'') + w + QLatin1Char('\'');
    return q.join(QLatin1Char('|'));
}

// Mirrors the generated date-time mask: date regular expression + " ' '(" +
// time regular expression + ")?", wrapped with the smart words.
QString enUsDateTimeMask() {
    const QString months = quoted(
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});
    const QString date =
        "((0?[1-9]|1[012])|(" + months + "))\\/([012]?[1-9]|[123]0|31)\\/\\d\\d\\d\\d";
    const QString time = "(0?[1-9]|1[012])\\:[0-5]?\\d\\:[0-5]?\\d' '('AM'|'PM')?";
    const QString words =
        quoted({"today",    "yesterday", "tomorrow", "Sunday", "Monday", "Tuesday", "Wednesday",
                "Thursday", "Friday",    "Saturday", "first",  "second", "third",   "fourth",
                "fifth",    "sixth",     "seventh",  "bom",    "eom",    "now"});
    return "(" + date + " ' '(" + time + ")?)|(" + words + ")((\\+|-)\\d(\\d(\\d\\d?)?)?)?";
}

// The same language in PCRE syntax: quoted runs and escaped characters become
// \x{...} literals, white space outside quotes goes, class escapes stay.
QString toPcre(const QString& mask) {
    auto literal = [](QChar c) {
        return QStringLiteral("\\x{%1}").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    };
    QString out;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'\'') {
            for (++i; i < mask.size(); ++i) {
                if (mask[i] == u'\'') {
                    if (i + 1 < mask.size() && mask[i + 1] == u'\'') {
                        out += literal(mask[++i]);
                        continue;
                    }
                    break;
                }
                out += literal(mask[i]);
            }
        } else if (c == u'\\' && i + 1 < mask.size()) {
            const QChar e = mask[++i];
            out += QStringLiteral("dDwWsS").contains(e) ? QString(u'\\') + e : literal(e);
        } else if (!c.isSpace()) {
            out += c;
        }
    }
    return out;
}

const QString kDateTime = QStringLiteral("12/31/2008 11:59:59 PM");
const QString kWordOffset = QStringLiteral("tomorrow+12");

void setUsLocale() {
    platform::LocaleSettings s; // en_US defaults: "/", ":", "."
    s.name = QStringLiteral("en_US");
    platform::setCurrentLocale(s);
}

void reportPerKeystroke(benchmark::State& state, qsizetype keys) {
    state.counters["keystroke"] = benchmark::Counter(
        double(keys), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// ------------------------------------------------------------------ keystrokes

// Typing as the editor does: completion on, a typed character that completion
// already produced is refused and skipped.
void typeEngine(benchmark::State& state, const QString& mask, const QString& text,
                bool caseInsensitive) {
    setUsLocale();
    TcxRegExpr engine;
    engine.SetCaseInsensitive(caseInsensitive);
    engine.SetCompletionEnabled(true);
    engine.CompilePattern(mask);
    for (auto _ : state) {
        engine.Restart();
        int accepted = 0;
        for (QChar c : text)
            accepted += engine.FeedChar(c);
        if (!engine.IsComplete())
            state.SkipWithError("text not complete");
        benchmark::DoNotOptimize(accepted);
    }
    reportPerKeystroke(state, text.size());
}

void typeValidator(benchmark::State& state, const QString& mask, const QString& text,
                   bool caseInsensitive) {
    QRegularExpression re(toPcre(mask), caseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                                        : QRegularExpression::NoPatternOption);
    QRegularExpressionValidator validator(re);
    for (auto _ : state) {
        int acceptable = 0;
        for (qsizetype n = 1; n <= text.size(); ++n) {
            QString input = text.left(n);
            int pos = int(n);
            acceptable += validator.validate(input, pos) != QValidator::Invalid;
        }
        if (acceptable != text.size())
            state.SkipWithError("validator refused a prefix");
        benchmark::DoNotOptimize(acceptable);
    }
    reportPerKeystroke(state, text.size());
}

// A text control for the mode: text and selection only.
class Control : public IcxMaskTextTarget {
public:
    QString text() const override { return m_text; }
    int selStart() const override { return std::min(m_anchor, m_caret); }
    int selLength() const override { return std::abs(m_caret - m_anchor); }
    int caret() const override { return m_caret; }
    void setTextAndSelection(const QString& text, int anchor, int caret) override {
        m_text = text;
        setSelection(anchor, caret);
    }
    void setSelection(int anchor, int caret) override {
        m_anchor = std::clamp(anchor, 0, int(m_text.size()));
        m_caret = std::clamp(caret, 0, int(m_text.size()));
    }

private:
    QString m_text;
    int m_anchor = 0;
    int m_caret = 0;
};

// Typing into the extended mask mode from an empty field; characters that
// completion already produced are refused, as in the field.
void typeExMode(benchmark::State& state, const QString& mask, const QString& text) {
    setUsLocale();
    Control control;
    TcxMaskEditRegExprExMode mode(&control);
    mode.ModeSetMask(mask);
    for (auto _ : state) {
        control.setTextAndSelection({}, 0, 0);
        mode.SetModeText({});
        for (QChar c : text) {
            if (mode.KeyChar(c))
                TcxMaskEditCustomMode::applyChar(control, c);
        }
        if (control.text() != text)
            state.SkipWithError("the mode did not show the typed text");
        benchmark::DoNotOptimize(control);
    }
    reportPerKeystroke(state, text.size());
}

class Pcre {
public:
    Pcre(const QString& pattern, bool caseInsensitive, bool jit) {
        const QString anchored = "(?:" + pattern + ")\\z";
        int error = 0;
        PCRE2_SIZE offset = 0;
        m_code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(anchored.utf16()), anchored.size(),
                               PCRE2_ANCHORED | (caseInsensitive ? PCRE2_CASELESS : 0), &error,
                               &offset, nullptr);
        if (jit)
            pcre2_jit_compile(m_code, PCRE2_JIT_PARTIAL_HARD);
        m_data = pcre2_match_data_create_from_pattern(m_code, nullptr);
    }
    ~Pcre() {
        pcre2_match_data_free(m_data);
        pcre2_code_free(m_code);
    }
    bool prefix(const QString& text, qsizetype length) const {
        const int rc = pcre2_match(m_code, reinterpret_cast<PCRE2_SPTR>(text.utf16()),
                                   PCRE2_SIZE(length), 0, PCRE2_PARTIAL_HARD, m_data, nullptr);
        return rc >= 0 || rc == PCRE2_ERROR_PARTIAL;
    }

private:
    pcre2_code* m_code = nullptr;
    pcre2_match_data* m_data = nullptr;
};

void typePcre(benchmark::State& state, const QString& mask, const QString& text,
              bool caseInsensitive, bool jit) {
    Pcre pcre(toPcre(mask), caseInsensitive, jit);
    for (auto _ : state) {
        int acceptable = 0;
        for (qsizetype n = 1; n <= text.size(); ++n)
            acceptable += pcre.prefix(text, n);
        if (acceptable != text.size())
            state.SkipWithError("PCRE2 refused a prefix");
        benchmark::DoNotOptimize(acceptable);
    }
    reportPerKeystroke(state, text.size());
}

void BM_KeyDateTime_Engine(benchmark::State& s) {
    typeEngine(s, enUsDateTimeMask(), kDateTime, true);
}
void BM_KeyDateTime_QtValidator(benchmark::State& s) {
    typeValidator(s, enUsDateTimeMask(), kDateTime, true);
}
void BM_KeyDateTime_Pcre2(benchmark::State& s) {
    typePcre(s, enUsDateTimeMask(), kDateTime, true, false);
}
void BM_KeyDateTime_Pcre2Jit(benchmark::State& s) {
    typePcre(s, enUsDateTimeMask(), kDateTime, true, true);
}
void BM_KeyDateTime_ExMode(benchmark::State& s) {
    typeExMode(s, enUsDateTimeMask(), kDateTime);
}
void BM_KeyWord_Engine(benchmark::State& s) {
    typeEngine(s, enUsDateTimeMask(), kWordOffset, true);
}
void BM_KeyWord_QtValidator(benchmark::State& s) {
    typeValidator(s, enUsDateTimeMask(), kWordOffset, true);
}
void BM_KeyWord_Pcre2(benchmark::State& s) {
    typePcre(s, enUsDateTimeMask(), kWordOffset, true, false);
}
void BM_KeyWord_Pcre2Jit(benchmark::State& s) {
    typePcre(s, enUsDateTimeMask(), kWordOffset, true, true);
}

// x{1000}, typed to the end.
const QString kThousandX = QString(1000, u'x');
void BM_KeyX1000_Engine(benchmark::State& s) {
    typeEngine(s, "x{1000}", kThousandX, false);
}
void BM_KeyX1000_Pcre2(benchmark::State& s) {
    typePcre(s, "x{1000}", kThousandX, false, false);
}

// Nested alternatives (c0|(c1|(c2|...(cN)...)))+ with distinct characters: each
// keystroke walks out of and back into all N groups, so the engine's cost per
// keystroke grows linearly with N. Twenty keystrokes cycle through the characters.
QString nestedAlternatives(int n) {
    QString pattern;
    for (int i = 0; i < n; ++i)
        pattern += QStringLiteral("(%1|").arg(QChar(char16_t(0x4E00 + i)));
    pattern += QChar(char16_t(0x4E00 + n));
    pattern += QString(n, u')') + u'+';
    return pattern;
}
QString nestedText(int n) {
    QString text;
    for (int i = 0; i < 20; ++i)
        text += QChar(char16_t(0x4E00 + (i * 7) % (n + 1)));
    return text;
}
void BM_KeyNested_Engine(benchmark::State& s) {
    const int n = int(s.range(0));
    typeEngine(s, nestedAlternatives(n), nestedText(n), false);
}
void BM_KeyNested_Pcre2(benchmark::State& s) {
    const int n = int(s.range(0));
    typePcre(s, nestedAlternatives(n), nestedText(n), false, false);
}

// ------------------------------------------------------------------ compiling

void compileEngine(benchmark::State& state, const QString& mask) {
    setUsLocale();
    TcxRegExpr engine;
    engine.SetCaseInsensitive(true);
    for (auto _ : state) {
        engine.CompilePattern(mask);
        benchmark::DoNotOptimize(engine.PatternReady());
    }
}

void compilePcre(benchmark::State& state, const QString& mask) {
    const QString pattern = "(?:" + toPcre(mask) + ")\\z";
    for (auto _ : state) {
        int error = 0;
        PCRE2_SIZE offset = 0;
        pcre2_code* code =
            pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.utf16()), pattern.size(),
                          PCRE2_ANCHORED | PCRE2_CASELESS, &error, &offset, nullptr);
        if (!code)
            state.SkipWithError("PCRE2 refused the pattern");
        pcre2_code_free(code);
    }
}

void BM_CompileDateTime_Engine(benchmark::State& s) {
    compileEngine(s, enUsDateTimeMask());
}
void BM_CompileDateTime_Pcre2(benchmark::State& s) {
    compilePcre(s, enUsDateTimeMask());
}
void BM_CompileX1000_Engine(benchmark::State& s) {
    compileEngine(s, "x{1000}");
}
void BM_CompileX1000_Pcre2(benchmark::State& s) {
    compilePcre(s, "x{1000}");
}
void BM_CompileNested_Engine(benchmark::State& s) {
    compileEngine(s, nestedAlternatives(int(s.range(0))));
}
void BM_CompileNested_Pcre2(benchmark::State& s) {
    compilePcre(s, nestedAlternatives(int(s.range(0))));
}

} // namespace

BENCHMARK(BM_KeyDateTime_Engine);
BENCHMARK(BM_KeyDateTime_QtValidator);
BENCHMARK(BM_KeyDateTime_Pcre2);
BENCHMARK(BM_KeyDateTime_Pcre2Jit);
BENCHMARK(BM_KeyDateTime_ExMode);
BENCHMARK(BM_KeyWord_Engine);
BENCHMARK(BM_KeyWord_QtValidator);
BENCHMARK(BM_KeyWord_Pcre2);
BENCHMARK(BM_KeyWord_Pcre2Jit);
BENCHMARK(BM_KeyX1000_Engine);
BENCHMARK(BM_KeyX1000_Pcre2);
BENCHMARK(BM_KeyNested_Engine)->Arg(16)->Arg(64)->Arg(200);
BENCHMARK(BM_KeyNested_Pcre2)->Arg(16)->Arg(64)->Arg(200);
BENCHMARK(BM_CompileDateTime_Engine);
BENCHMARK(BM_CompileDateTime_Pcre2);
BENCHMARK(BM_CompileX1000_Engine);
BENCHMARK(BM_CompileX1000_Pcre2);
BENCHMARK(BM_CompileNested_Engine)->Arg(16)->Arg(64)->Arg(200);
BENCHMARK(BM_CompileNested_Pcre2)->Arg(16)->Arg(64)->Arg(200);

BENCHMARK_MAIN();
