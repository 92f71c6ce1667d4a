// The position items of a classic edit mask: a literal holds one fixed
// character; the editable items each accept one class of characters, with a
// case control and an optional flag. Character classes look at the 8-bit value
// only, so a character above code 255 is never a letter or digit here.
// Covered by tests/editors_mask/mask_standard_test.cpp.
#pragma once

#include <QChar>

enum class TcxStandardMaskCase { None, Upper, Lower };

class TcxStandardMaskItem {
public:
    virtual ~TcxStandardMaskItem() = default;
    virtual bool isLiteral() const { return false; }
    virtual bool isOptional() const { return false; }
    // Whether c may stand at this position; on success c is in the position's case.
    virtual bool accepts(QChar& c) const = 0;
    // The fixed character, or a null character for an editable position.
    virtual QChar literal() const { return QChar(); }

protected:
    static bool isLetter(QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
    }
    static bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
};

class TcxStandardMaskLiteralItem : public TcxStandardMaskItem {
public:
    explicit TcxStandardMaskLiteralItem(QChar c) : m_char(c) {}
    bool isLiteral() const override { return true; }
    bool accepts(QChar& c) const override { return c == m_char; }
    QChar literal() const override { return m_char; }

private:
    QChar m_char;
};

class TcxStandardMaskManyItem : public TcxStandardMaskItem {
public:
    TcxStandardMaskManyItem(TcxStandardMaskCase charCase, bool optional)
        : m_case(charCase), m_optional(optional) {}
    bool isOptional() const override { return m_optional; }
    bool accepts(QChar& c) const override {
        if (!inClass(c))
            return false;
        if (m_case == TcxStandardMaskCase::Upper)
            c = c.toUpper();
        else if (m_case == TcxStandardMaskCase::Lower)
            c = c.toLower();
        return true;
    }

protected:
    virtual bool inClass(QChar c) const = 0;

private:
    TcxStandardMaskCase m_case;
    bool m_optional;
};

class TcxStandardMaskAlphaItem : public TcxStandardMaskManyItem {
public:
    using TcxStandardMaskManyItem::TcxStandardMaskManyItem;

protected:
    bool inClass(QChar c) const override { return isLetter(c); }
};

class TcxStandardMaskAlphaNumericItem : public TcxStandardMaskManyItem {
public:
    using TcxStandardMaskManyItem::TcxStandardMaskManyItem;

protected:
    bool inClass(QChar c) const override { return isLetter(c) || isDigit(c); }
};

class TcxStandardMaskASCIIItem : public TcxStandardMaskManyItem {
public:
    using TcxStandardMaskManyItem::TcxStandardMaskManyItem;

protected:
    bool inClass(QChar) const override { return true; }
};

class TcxStandardMaskNumericItem : public TcxStandardMaskManyItem {
public:
    using TcxStandardMaskManyItem::TcxStandardMaskManyItem;

protected:
    bool inClass(QChar c) const override { return isDigit(c); }
};

class TcxStandardMaskNumericSymbolItem : public TcxStandardMaskManyItem {
public:
    using TcxStandardMaskManyItem::TcxStandardMaskManyItem;

protected:
    bool inClass(QChar c) const override { return isDigit(c) || c == u'+' || c == u'-'; }
};
