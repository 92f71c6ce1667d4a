// The shown form of a field's text. Covered by tests/platform/shownform_test.cpp.
#include "platform/shownform.h"

#include "platform/locale.h"

#include <algorithm>

namespace platform {

namespace {

constexpr char16_t kLeftToRightMark = 0x200E;
constexpr char16_t kRightToLeftMark = 0x200F;

bool needsLeftToRightMark(const QString& text) {
    for (QChar c : text) {
        const QChar::Direction d = c.direction();
        if (d == QChar::DirR || d == QChar::DirAL || d == QChar::DirAN)
            return true;
    }
    return false;
}

} // namespace

QString withDigits(const QString& text, const QString& digits) {
    if (digits.size() != 10)
        return text;
    QString out = text;
    for (QChar& c : out) {
        if (const char16_t u = c.unicode(); u >= u'0' && u <= u'9')
            c = digits.at(u - u'0');
    }
    return out;
}

ShownForm::ShownForm(const QString& digits, bool rightToLeft)
    : m_rightToLeft(rightToLeft), m_ofLocale(true) {
    if (digits.size() == 10 && digits != QLatin1String("0123456789"))
        m_digits = digits;
}

ShownForm ShownForm::ofLocale(const LocaleSettings& locale) {
    return {locale.digits, locale.rightToLeft};
}

QString ShownForm::shown(const QString& text) const {
    if (!m_ofLocale || (isPlain() && !needsLeftToRightMark(text)))
        return text;
    QString out = withDigits(text, m_digits);
    if (m_rightToLeft ? !out.isEmpty() : needsLeftToRightMark(out))
        out.prepend(QChar(m_rightToLeft ? kRightToLeftMark : kLeftToRightMark));
    return out;
}

QString ShownForm::text(const QString& shown) const {
    if (!m_ofLocale)
        return shown;
    QString out = shown;
    if (leadsWithMark(out))
        out.remove(0, 1);
    if (!m_digits.isEmpty()) {
        for (QChar& c : out) {
            if (const qsizetype value = m_digits.indexOf(c); value >= 0)
                c = QChar(char16_t(u'0' + value));
        }
    }
    return out;
}

bool ShownForm::leadsWithMark(const QString& shown) const {
    return m_ofLocale && !shown.isEmpty() &&
           (shown.at(0) == QChar(kLeftToRightMark) || shown.at(0) == QChar(kRightToLeftMark));
}

int ShownForm::shownPosition(const QString& shown, int p) const {
    return leadsWithMark(shown) ? p + 1 : p;
}

int ShownForm::textPosition(const QString& shown, int p) const {
    return leadsWithMark(shown) ? std::max(0, p - 1) : p;
}

} // namespace platform
