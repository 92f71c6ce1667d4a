// The classic edit mask's parser and text fitting. Covered by
// tests/editors_mask/mask_standard_test.cpp.
#include "editors/mask/standardmask.h"

#include "dates/formatsettings.h"

namespace {

// The control suffix ";0", ";1", ";0;x" or ";1;x" that starts at `at`.
bool isControlSuffix(const QString& mask, int at) {
    const int rest = int(mask.size()) - at - 1;
    if (rest != 1 && rest != 3)
        return false;
    const QChar flag = mask.at(at + 1);
    if (flag != u'0' && flag != u'1')
        return false;
    return rest == 1 || mask.at(at + 2) == u';';
}

} // namespace

void TcxStandardMask::parse(const QString& mask) {
    m_items.clear();
    m_leading = false;
    m_saveLiterals = true;
    m_blank = u'_';
    const QChar dateSeparator = formatSettings().dateSeparator;
    const QChar timeSeparator = formatSettings().timeSeparator;
    auto charCase = TcxStandardMaskCase::None;
    auto literal = [this](QChar c) {
        m_items.push_back(std::make_unique<TcxStandardMaskLiteralItem>(c));
    };
    int i = 0;
    if (mask.startsWith(u'!')) {
        m_leading = true;
        i = 1;
    }
    for (; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        switch (c.unicode()) {
        case u'>':
            charCase = TcxStandardMaskCase::Upper;
            break;
        case u'<':
            if (i + 1 < mask.size() && mask.at(i + 1) == u'>') {
                charCase = TcxStandardMaskCase::None;
                ++i;
            } else {
                charCase = TcxStandardMaskCase::Lower;
            }
            break;
        case u'\\':
            if (i + 1 < mask.size())
                literal(mask.at(++i));
            break;
        case u'L':
        case u'l':
            m_items.push_back(std::make_unique<TcxStandardMaskAlphaItem>(charCase, c == u'l'));
            break;
        case u'A':
        case u'a':
            m_items.push_back(
                std::make_unique<TcxStandardMaskAlphaNumericItem>(charCase, c == u'a'));
            break;
        case u'C':
        case u'c':
            m_items.push_back(std::make_unique<TcxStandardMaskASCIIItem>(charCase, c == u'c'));
            break;
        case u'0':
        case u'9':
            m_items.push_back(std::make_unique<TcxStandardMaskNumericItem>(charCase, c == u'9'));
            break;
        case u'#':
            m_items.push_back(std::make_unique<TcxStandardMaskNumericSymbolItem>(charCase, true));
            break;
        case u'/':
            literal(dateSeparator);
            break;
        case u':':
            literal(timeSeparator);
            break;
        case u';':
            if (isControlSuffix(mask, i)) {
                m_saveLiterals = mask.at(i + 1) == u'1';
                // The short forms ";0" and ";1" keep the default blank: their last
                // character is the flag, and a digit blank could not be told
                // from a typed digit (typed zeros would be lost as blanks).
                if (i + 4 == mask.size())
                    m_blank = mask.back();
                return;
            }
            literal(c);
            break;
        default:
            literal(c);
            break;
        }
    }
}

int TcxStandardMask::editableCount() const {
    int n = 0;
    for (const auto& item : m_items)
        n += item->isLiteral() ? 0 : 1;
    return n;
}

QString TcxStandardMask::templateText() const {
    QString text;
    text.reserve(count());
    for (const auto& item : m_items)
        text += item->isLiteral() ? item->literal() : m_blank;
    return text;
}

QString TcxStandardMask::apply(const QString& text, bool storedForm) const {
    QString result = templateText();
    const int n = count();
    const bool skipLiterals = storedForm && !m_saveLiterals;
    const int step = m_leading ? -1 : 1;
    // The next position to try, walking in the fill direction.
    int next = m_leading ? n - 1 : 0;
    const int length = int(text.size());
    for (int k = 0; k < length; ++k) {
        const QChar original = text.at(m_leading ? length - 1 - k : k);
        for (int p = next; p >= 0 && p < n; p += step) {
            const TcxStandardMaskItem& it = item(p);
            if (it.isLiteral() && skipLiterals)
                continue;
            QChar c = original;
            if (it.accepts(c)) {
                result[p] = c;
                next = p + step;
                break;
            }
            if (!it.isLiteral() && (original == m_blank || original == u' ')) {
                next = p + step;
                break;
            }
        }
    }
    return result;
}
