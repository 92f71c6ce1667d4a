// How a field shows a text that the program keeps with ASCII digits: in the
// digits of the locale's own number formatter, and in one direction whatever
// is typed. A line edit takes its paragraph direction from the first strong
// character of its text, so a date-and-time text of a right-to-left locale
// would turn round when its AM/PM marker arrives; the shown text starts with a
// mark that fixes the locale's direction instead. The digits stand one for one,
// so only that mark moves positions. Covered by tests/platform/shownform_test.cpp.
#pragma once

#include <QString>

namespace platform {

struct LocaleSettings;

// The text with its ASCII digits written in `digits` (zero to nine, one UTF-16
// unit each); the text as it is for any other set.
QString withDigits(const QString& text, const QString& digits);

class ShownForm {
public:
    // Shows the text as it is, and reads it back as it is: the form of every
    // editor that is not a date or time field.
    ShownForm() = default;
    // digits: zero to nine, one UTF-16 unit each (anything else shows ASCII).
    ShownForm(const QString& digits, bool rightToLeft);
    static ShownForm ofLocale(const LocaleSettings& locale);

    // Writes ASCII digits and leaves the direction to the text's letters.
    bool isPlain() const { return m_digits.isEmpty() && !m_rightToLeft; }

    // The shown form of a text: ASCII digits in the locale's digits, behind a
    // right-to-left mark for a right-to-left locale; a left-to-right locale
    // marks only a text that holds right-to-left letters or Arabic digits.
    QString shown(const QString& text) const;
    // The text a shown form stands for: the leading mark dropped, the locale's
    // digits (and only those) back in ASCII. Anything else a person typed into
    // a plain line edit stays as typed.
    QString text(const QString& shown) const;
    // Position p of text in its shown form `shown`, and back.
    int shownPosition(const QString& shown, int p) const;
    int textPosition(const QString& shown, int p) const;

    bool operator==(const ShownForm&) const = default;

private:
    bool leadsWithMark(const QString& shown) const;

    QString m_digits; // empty: ASCII
    bool m_rightToLeft = false;
    bool m_ofLocale = false; // false: the text as it is, both ways
};

} // namespace platform
