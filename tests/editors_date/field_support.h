// Small helpers shared by the date field's and the calendar's tests.
#pragma once

#include "lookandfeel/rect.h"
#include "platform/locale.h"

#include <QPoint>
#include <QString>

namespace field_test {

// Makes the named ICU locale the current one (format settings, masks and the
// locale's change notice follow it).
inline void useLocale(const QString& icuLocale) {
    platform::setCurrentLocale(platform::LocaleSettings::fromIcu(icuLocale));
}

// The middle of a rectangle, where a click lands.
inline QPoint centre(const lookandfeel::TRect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

} // namespace field_test
