// A parsed classic edit mask: one item per position of the text, the leading
// flag (the text fills from the right), the save-literals flag and the blank
// character, and the fitting of a text into the positions.
// Covered by tests/editors_mask/mask_standard_test.cpp.
#pragma once

#include "editors/mask/standardmaskitem.h"

#include <QString>

#include <memory>
#include <vector>

class TcxStandardMask {
public:
    // Reads the mask text; the date and time separators are taken from the
    // current format settings now and stay until the next parse. Never fails.
    void parse(const QString& mask);

    int count() const { return int(m_items.size()); }
    const TcxStandardMaskItem& item(int index) const { return *m_items[size_t(index)]; }
    // Positions beyond the mask count as literal: nothing can be typed there.
    bool isLiteral(int index) const {
        return index < 0 || index >= count() || m_items[size_t(index)]->isLiteral();
    }
    int editableCount() const;

    bool leading() const { return m_leading; }
    bool saveLiterals() const { return m_saveLiterals; }
    QChar blank() const { return m_blank; }

    // The literals, and the blank character at every editable position.
    QString templateText() const;
    // Fits a text into the positions. With `storedForm` (only when literals
    // are not saved) the text holds no literals and literal positions are
    // skipped.
    QString apply(const QString& text, bool storedForm) const;

private:
    std::vector<std::unique_ptr<TcxStandardMaskItem>> m_items;
    bool m_leading = false;
    bool m_saveLiterals = true;
    QChar m_blank = u'_';
};
