// The character tests of the regular-expression engine: one literal character,
// the locale's date and time separators, a code range, bracket classes, the
// digit, word and space classes, and "any character". Each automaton state that
// consumes a character holds one test. Covered by
// tests/editors_mask/regexpr_test.cpp and regexpr_pcre_test.cpp.
#pragma once

#include <QChar>
#include <memory>
#include <vector>

class TcxRegExprItem {
public:
    virtual ~TcxRegExprItem() = default;

    // Whether the test accepts c. A case-insensitive symbol that matches
    // rewrites c to the pattern's character; no other test changes c.
    virtual bool check(QChar& c, bool caseInsensitive) const = 0;
    virtual std::unique_ptr<TcxRegExprItem> clone() const = 0;

    // The one character a literal test stands for (symbols and separators);
    // false for every other test and for a separator the locale leaves empty.
    virtual bool literalChar(QChar& c) const {
        Q_UNUSED(c);
        return false;
    }
};

// Compares under the current locale's upper-casing. For the languages whose
// upper-casing of a single character has rules of its own (Turkish and
// Azerbaijani i, Lithuanian, Greek) both characters go through
// QLocale::toUpper, Qt's ICU-backed locale-aware mapping, so that in a Turkish
// locale "i" matches "İ" and not "I". For every other language that mapping
// equals Unicode's default one for a single character, which QChar::toUpper
// gives without allocating.
bool cxSameUpperCase(QChar a, QChar b);

class TcxRegExprSymbol : public TcxRegExprItem {
public:
    explicit TcxRegExprSymbol(QChar c) : m_char(c) {}
    bool check(QChar& c, bool caseInsensitive) const override;
    std::unique_ptr<TcxRegExprItem> clone() const override;
    bool literalChar(QChar& c) const override;
    QChar character() const { return m_char; }

private:
    QChar m_char;
};

// The separators are read from the current locale at every test, so a locale
// change reaches compiled patterns at once.
class TcxRegExprDateSeparator : public TcxRegExprItem {
public:
    bool check(QChar& c, bool caseInsensitive) const override;
    std::unique_ptr<TcxRegExprItem> clone() const override;
    bool literalChar(QChar& c) const override;
};

class TcxRegExprTimeSeparator : public TcxRegExprItem {
public:
    bool check(QChar& c, bool caseInsensitive) const override;
    std::unique_ptr<TcxRegExprItem> clone() const override;
    bool literalChar(QChar& c) const override;
};

// Code units from start to end, both included; never case-folded.
class TcxRegExprSubrange : public TcxRegExprItem {
public:
    TcxRegExprSubrange(QChar start, QChar end) : m_start(start), m_end(end) {}
    bool check(QChar& c, bool caseInsensitive) const override;
    std::unique_ptr<TcxRegExprItem> clone() const override;

private:
    QChar m_start;
    QChar m_end;
};

class TcxRegExprEnumeration : public TcxRegExprItem {
public:
    explicit TcxRegExprEnumeration(bool inverse) : m_inverse(inverse) {}
    bool inverse() const { return m_inverse; }
    void setInverse(bool inverse) { m_inverse = inverse; }

protected:
    bool m_inverse;
};

// A bracket class: the first member (in pattern order) that accepts decides.
class TcxRegExprUserEnumeration : public TcxRegExprEnumeration {
public:
    TcxRegExprUserEnumeration() : TcxRegExprEnumeration(false) {}
    bool check(QChar& c, bool caseInsensitive) const override;
    std::unique_ptr<TcxRegExprItem> clone() const override;
    void add(std::unique_ptr<TcxRegExprItem> item) { m_items.push_back(std::move(item)); }
    bool isEmpty() const { return m_items.empty(); }

private:
    std::vector<std::unique_ptr<TcxRegExprItem>> m_items;
};

class TcxRegExprDigit : public TcxRegExprEnumeration {
public:
    using TcxRegExprEnumeration::TcxRegExprEnumeration;
    bool check(QChar& c, bool caseInsensitive) const override;
    std::unique_ptr<TcxRegExprItem> clone() const override;
};

// ASCII letters, digits and the underscore.
class TcxRegExprIdLetter : public TcxRegExprEnumeration {
public:
    using TcxRegExprEnumeration::TcxRegExprEnumeration;
    bool check(QChar& c, bool caseInsensitive) const override;
    std::unique_ptr<TcxRegExprItem> clone() const override;
};

// Codes 32, 0, 9, 10, 12 and 13.
class TcxRegExprSpace : public TcxRegExprEnumeration {
public:
    using TcxRegExprEnumeration::TcxRegExprEnumeration;
    bool check(QChar& c, bool caseInsensitive) const override;
    std::unique_ptr<TcxRegExprItem> clone() const override;
};

class TcxRegExprAll : public TcxRegExprItem {
public:
    bool check(QChar& c, bool caseInsensitive) const override;
    std::unique_ptr<TcxRegExprItem> clone() const override;
};
