// Differential test of the regular-expression engine (editors/mask/regexpr*)
// against PCRE2. Random patterns are drawn from the part of the mask dialect
// that PCRE2 can express (literals, quoted and escaped characters, classes,
// \d \w \s and their inverses, ".", the separators, groups, alternatives, group
// copies as subroutine calls, ? * + and braces) and typed character by
// character: after each offered character, "FeedChar accepted" must equal "PCRE2
// partial match (PCRE2_PARTIAL_HARD) of the text so far succeeds", and
// IsComplete must equal a full match. Steps back are checked the same way. The
// seeds are fixed, so every run checks the same cases.
//
// Groups whose content may match nothing and that carry no quantifier are left
// out: there the engine deliberately does not let the items before such a group
// end the match (see PatternsAcceptAndCompleteTexts), which PCRE2 would.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include "editors/mask/regexpr.h"
#include "platform/locale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// One pattern written twice, in the mask dialect and in PCRE2 syntax; nullable is true when the
// pattern may match the empty text, and the generator uses it to decide which quantifiers an item
// may carry.
struct Fragment {
    std::u16string dialect;
    std::u16string pcre;
    bool nullable = false;
};

// Writes c as a PCRE2 hex escape with four digits, so any character, special or not, is taken
// literally: '.' (0x2E) becomes \x{002e}.
std::u16string pcreChar(char16_t c) {
    static const char16_t* hex = u"0123456789abcdef";
    std::u16string s = u"\\x{";
    for (int shift = 12; shift >= 0; shift -= 4)
        s += hex[(c >> shift) & 15];
    return s + u"}";
}

// Builds random patterns from one seed, so a seed always yields the same pattern. Group numbers
// count opening parentheses, as PCRE2 numbers them, and copies may only name groups already
// closed.
class PatternGenerator {
public:
    explicit PatternGenerator(std::uint32_t seed) : m_rng(seed) {}

    // Resets the group counter and the closed-group list, so each pattern numbers its groups from
    // 1.
    Fragment pattern() {
        m_opened = 0;
        m_closed.clear();
        return alternatives(0);
    }

private:
    // What a copy of a closed group needs: its number, whether its content alone may match
    // nothing, and the single quantifier it carried.
    struct Group {
        int number;
        bool contentNullable;
        char16_t quantifier; // 0 or ? * +
    };

    // A uniform number from 0 to n-1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    bool chance(int percent) { return pick(100) < percent; }

    // The top level takes one to three alternatives and deeper levels one or two; the whole
    // matches nothing if any alternative does.
    Fragment alternatives(int depth) {
        Fragment result;
        const int count = 1 + pick(depth == 0 ? 3 : 2);
        for (int i = 0; i < count; ++i) {
            Fragment alt = sequence(depth);
            if (i > 0) {
                result.dialect += u'|';
                result.pcre += u'|';
            }
            result.dialect += alt.dialect;
            result.pcre += alt.pcre;
            result.nullable = result.nullable || alt.nullable;
        }
        return result;
    }

    // One to three items; the sequence is nullable only when every item is.
    Fragment sequence(int depth) {
        Fragment result;
        result.nullable = true;
        const int count = 1 + pick(3);
        for (int i = 0; i < count; ++i) {
            Fragment it = item(depth);
            result.dialect += it.dialect;
            result.pcre += it.pcre;
            result.nullable = result.nullable && it.nullable;
        }
        return result;
    }

    // Plain characters go bare or quoted. Special characters are escaped or quoted, except the
    // backslash, which is only escaped. The quote itself is either a doubled quote inside quotes
    // or an escaped quote.
    Fragment literal() {
        static const std::u16string plain = u"abcA19_";
        static const std::u16string special = u".:/()[]{}*+?|\\-^,'";
        Fragment f;
        // A space keeps two quoted runs from joining into one with a quote inside.
        if (chance(60)) {
            const char16_t c = plain[pick(int(plain.size()))];
            f.dialect = chance(20) ? std::u16string{u' ', u'\'', c, u'\''} : std::u16string(1, c);
            f.pcre = pcreChar(c);
        } else {
            const char16_t c = special[pick(int(special.size()))];
            if (c == u'\'')
                f.dialect = chance(50) ? u" ''''" : u"\\'";
            else if (chance(30) && c != u'\\')
                f.dialect = std::u16string{u' ', u'\'', c, u'\''};
            else
                f.dialect = std::u16string{u'\\', c};
            f.pcre = pcreChar(c);
        }
        return f;
    }

    // A class of one to three members, negated in a quarter of the cases. A class never matches
    // the empty text, so nullable stays false.
    Fragment enumeration() {
        Fragment f;
        f.dialect = u"[";
        f.pcre = u"[";
        if (chance(25)) {
            f.dialect += u'^';
            f.pcre += u'^';
        }
        const int members = 1 + pick(3);
        for (int i = 0; i < members; ++i) {
            switch (pick(6)) {
            case 0:
                f.dialect += u"a-c";
                f.pcre += pcreChar(u'a') + u"-" + pcreChar(u'c');
                break;
            case 1:
                f.dialect += u"\\d";
                f.pcre += u"\\d";
                break;
            case 2:
                // In the dialect "/" is the date separator, which the fixture sets to ".", so
                // PCRE2 gets a literal dot.
                f.dialect += u"/";
                f.pcre += pcreChar(u'.');
                break;
            case 3:
                f.dialect += u" ' '";
                f.pcre += pcreChar(u' ');
                break;
            case 4:
                f.dialect += u"\\-";
                f.pcre += pcreChar(u'-');
                break;
            default: {
                static const std::u16string chars = u"abA_1.(";
                const char16_t c = chars[pick(int(chars.size()))];
                f.dialect += c;
                f.pcre += pcreChar(c);
                break;
            }
            }
        }
        f.dialect += u']';
        f.pcre += u']';
        return f;
    }

    // One atom; `group` receives the number of a group opened here (else 0).
    Fragment atom(int depth, int& group) {
        group = 0;
        // Kinds 7 and 8 open a group, offered only below depth 3 and while fewer than nine groups
        // exist, which keeps every group number, and so every copy such as \9, to one digit.
        const int kind = pick(depth < 3 && m_opened < 9 ? 9 : 7);
        switch (kind) {
        case 0:
        case 1:
            return literal();
        case 2:
            return enumeration();
        case 3: {
            static const char16_t* escapes[] = {u"\\d", u"\\D", u"\\w", u"\\W", u"\\s", u"\\S"};
            const std::u16string e = escapes[pick(6)];
            return {e, e, false};
        }
        case 4:
            return {u".", u".", false};
        case 5:
            return chance(50) ? Fragment{u"/", pcreChar(u'.'), false}
                              : Fragment{u":", pcreChar(u':'), false};
        // A copy repeats the group together with its own quantifier, so PCRE2 gets a subroutine
        // call wrapped with that same quantifier. Without a closed group a literal is drawn
        // instead.
        case 6: {
            if (m_closed.empty())
                return literal();
            const Group& g = m_closed[pick(int(m_closed.size()))];
            Fragment f;
            f.dialect = u"\\" + std::u16string(1, char16_t(u'0' + g.number));
            f.pcre = u"(?:(?" + std::u16string(1, char16_t(u'0' + g.number)) + u")";
            if (g.quantifier)
                f.pcre += g.quantifier;
            f.pcre += u")";
            f.nullable = g.contentNullable || g.quantifier == u'?' || g.quantifier == u'*';
            return f;
        }
        default: {
            // The number is taken before the content is generated, so an outer group gets a lower
            // number than the groups inside it.
            group = ++m_opened;
            Fragment inner = alternatives(depth + 1);
            return {u"(" + inner.dialect + u")", u"(" + inner.pcre + u")", inner.nullable};
        }
        }
    }

    // The (?:...) wrapper makes the quantifier apply to the whole fragment in PCRE2, not only to
    // its last character.
    void quantify(Fragment& f, char16_t q) {
        f.dialect += q;
        f.pcre = u"(?:" + f.pcre + u")" + q;
        if (q == u'?' || q == u'*')
            f.nullable = true;
    }

    Fragment item(int depth) {
        int group = 0;
        Fragment f = atom(depth, group);
        const bool contentNullable = f.nullable;
        char16_t own = 0; // the quantifier that the atom itself carries
        bool braced = false;
        // A group whose content may match nothing always gets '?', which keeps the groups
        // described at the top of the file out of the patterns.
        if (group && f.nullable) {
            own = u'?';
        } else {
            const int r = pick(100);
            if (r < 50)
                own = 0;
            else if (r < 62)
                own = u'?';
            else if (r < 72 && !f.nullable)
                own = u'*';
            else if (r < 82 && !f.nullable)
                own = u'+';
            else if (!f.nullable) {
                // Braces {n}, {n,} or {n,m} with n from 0 to 2 and m from n to n+2. Only a lower
                // bound of 0 lets the item match nothing: {0,2} is nullable, {1,} is not.
                const int n = pick(3);
                std::u16string brace = u"{" + std::u16string(1, char16_t(u'0' + n));
                bool absent = n == 0;
                switch (pick(3)) {
                case 0:
                    break;
                case 1:
                    brace += u",";
                    break;
                default:
                    brace += u"," + std::u16string(1, char16_t(u'0' + n + pick(3)));
                    break;
                }
                brace += u"}";
                f.dialect += brace;
                f.pcre = u"(?:" + f.pcre + u")" + brace;
                f.nullable = absent;
                braced = true;
            }
        }
        if (own)
            quantify(f, own);
        // In one case in ten a second quantifier follows the first. '*' and '+' are not applied to
        // a fragment that may match nothing.
        if (chance(10)) {
            static const char16_t second[] = {u'?', u'*', u'+'};
            const char16_t q = second[pick(3)];
            if (q == u'?' || !f.nullable) {
                quantify(f, q);
                // Without a quantifier or braces before it, this one is the atom's own.
                if (!own && !braced)
                    own = q;
            }
        }
        // The group is recorded only once the item is complete, so a copy of it can appear only
        // after it, never inside it.
        if (group)
            m_closed.push_back({group, contentNullable, own});
        return f;
    }

    std::mt19937 m_rng;
    int m_opened = 0;
    std::vector<Group> m_closed;
};

// PCRE2 backtracks, so a few generated patterns run into its match limit; such
// an answer is neither yes nor no and ends the walk.
enum class Answer { No, Yes, Unknown };

// Wraps one compiled PCRE2 pattern. The pattern is anchored at the start by PCRE2_ANCHORED and at
// the end by \z, so a match must cover the whole text. DOTALL lets "." match any character, tab
// included.
class Pcre {
public:
    explicit Pcre(const std::u16string& pattern) {
        const std::u16string anchored = u"(?:" + pattern + u")\\z";
        int error = 0;
        PCRE2_SIZE offset = 0;
        m_code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(anchored.c_str()), anchored.size(),
                               PCRE2_ANCHORED | PCRE2_DOTALL, &error, &offset, nullptr);
        if (m_code) {
            m_data = pcre2_match_data_create_from_pattern(m_code, nullptr);
            m_context = pcre2_match_context_create(nullptr);
            // Limits backtracking; a match that runs into the limit becomes Answer::Unknown.
            pcre2_set_match_limit(m_context, 200000);
        } else {
            // When compilation fails, the code stays null, ok() reports false, and the error code
            // is turned into a message for the report.
            PCRE2_UCHAR buffer[256];
            pcre2_get_error_message(error, buffer, 256);
            m_error = QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer));
        }
    }
    ~Pcre() {
        pcre2_match_context_free(m_context);
        pcre2_match_data_free(m_data);
        pcre2_code_free(m_code);
    }
    bool ok() const { return m_code; }
    const QString& error() const { return m_error; }

    // With PCRE2_PARTIAL_HARD a text that could still grow into a match reports partial, and that
    // counts as yes.
    Answer prefix(const QString& text) const { return run(text, PCRE2_PARTIAL_HARD); }
    Answer full(const QString& text) const { return run(text, 0); }

private:
    Answer run(const QString& text, uint32_t options) const {
        const int rc = pcre2_match(m_code, reinterpret_cast<PCRE2_SPTR>(text.utf16()), text.size(),
                                   0, options, m_data, m_context);
        // Any code that is neither a match, a partial match nor "no match" (the match limit among
        // them) is Unknown.
        if (rc >= 0 || rc == PCRE2_ERROR_PARTIAL)
            return Answer::Yes;
        return rc == PCRE2_ERROR_NOMATCH ? Answer::No : Answer::Unknown;
    }

    pcre2_code* m_code = nullptr;
    pcre2_match_data* m_data = nullptr;
    pcre2_match_context* m_context = nullptr;
    QString m_error;
};

class RegExprPcreTest : public ::testing::Test {
protected:
    // Sets the separators to ".", ":" to agree with the literals the generator writes for "/" and
    // ":" into the PCRE2 patterns.
    void SetUp() override {
        platform::LocaleSettings s;
        s.dateSeparator = QStringLiteral(".");
        s.timeSeparator = QStringLiteral(":");
        platform::setCurrentLocale(s);
    }
    void TearDown() override { platform::setCurrentLocale(platform::LocaleSettings{}); }
};

TEST_F(RegExprPcreTest, TypingAgreesWithPcrePartialMatching) {
    // Besides the pattern characters, the alphabet holds a tab, a quote, a parenthesis and an
    // accented letter, so refusals are checked as well as acceptances.
    const std::u16string alphabet = u"abcA19_ .:/-\t'(\u00e9";
    constexpr std::uint32_t kPatterns = 3000;
    long long comparisons = 0;
    int unknown = 0;
    int failures = 0;
    // Stops adding patterns after five disagreements, so a broken engine gives a short report.
    for (std::uint32_t seed = 1; seed <= kPatterns && failures < 5; ++seed) {
        PatternGenerator generator(seed);
        const Fragment f = generator.pattern();
        const QString dialect = QString::fromStdU16String(f.dialect);
        const std::string where = "seed " + std::to_string(seed) + ", pattern " +
                                  dialect.toStdString() + ", PCRE " +
                                  QString::fromStdU16String(f.pcre).toStdString();
        Pcre pcre(f.pcre);
        ASSERT_TRUE(pcre.ok()) << where << ": " << pcre.error().toStdString();
        TcxRegExpr engine;
        try {
            engine.CompilePattern(dialect);
        } catch (const EcxRegExprError& e) {
            FAIL() << where << ": " << e.what();
        }

        // False when the engine and PCRE2 disagree (reported) or PCRE2 gave up.
        auto same = [&](bool engineSays, Answer pcreSays, const std::string& what) {
            if (pcreSays == Answer::Unknown) {
                ++unknown;
                return false;
            }
            ++comparisons;
            if (engineSays == (pcreSays == Answer::Yes))
                return true;
            ++failures;
            ADD_FAILURE() << where << ": " << what << ": engine " << engineSays;
            return false;
        };

        // A second generator derived from the seed drives the walks, apart from the pattern
        // generator.
        std::mt19937 rng(seed * 7919u);
        auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        // Three walks per pattern, each restarting the engine from the empty text and taking at
        // most 14 steps.
        for (int walk = 0; walk < 3; ++walk) {
            engine.Restart();
            QString text;
            bool going = same(engine.IsComplete(), pcre.full(text), "empty text complete");
            for (int step = 0; step < 14 && going; ++step) {
                // One step in ten, when there is text, steps back one character, and completeness
                // is compared again for the shorter text.
                if (!text.isEmpty() && pick(10) == 0) {
                    EXPECT_TRUE(engine.StepBack()) << where;
                    text.chop(1);
                    going = same(engine.IsComplete(), pcre.full(text),
                                 "complete after stepping back to \"" + text.toStdString() + '"');
                    continue;
                }
                // Offer characters in random order until one is accepted; every
                // offer, refused or not, is compared.
                std::u16string order = alphabet;
                std::shuffle(order.begin(), order.end(), rng);
                bool moved = false;
                for (char16_t u : order) {
                    QChar c(u);
                    const bool accepted = engine.FeedChar(c);
                    going = same(accepted, pcre.prefix(text + QChar(u)),
                                 "after \"" + text.toStdString() + "\" offering '" +
                                     QString(QChar(u)).toStdString() + "' accepted");
                    if (!going)
                        break;
                    if (accepted) {
                        EXPECT_EQ(c, QChar(u)); // case-sensitive: never rewritten
                        text += QChar(u);
                        going = same(engine.IsComplete(), pcre.full(text),
                                     "\"" + text.toStdString() + "\" complete");
                        moved = true;
                        break;
                    }
                }
                // A walk also ends when no character of the alphabet was accepted, since the text
                // can grow no further.
                going = going && moved;
            }
        }
    }
    EXPECT_EQ(failures, 0);
    // The walks must exercise the engine, not stop at the first character, and
    // PCRE2's limit may cut off only a few of them.
    EXPECT_GT(comparisons, 100000);
    // With 3000 patterns, fewer than 30 Unknown answers are allowed.
    EXPECT_LT(unknown, int(kPatterns / 100));
    // Records the counts in the test report, so the amount of checking shows even when the test
    // passes.
    RecordProperty("comparisons", std::to_string(comparisons));
    RecordProperty("unknown", unknown);
}

} // namespace
