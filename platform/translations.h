// The translations of the controls' fixed texts (calendar buttons, editor error
// messages, the field's context menu), chosen by the user's message locale.
// Romanian and German are built in; any other language keeps the English texts.
// Covered by tests/i18n/translations_test.cpp.
#pragma once

#include <QLocale>
#include <QString>

namespace platform {

// Replaces the translator installed by an earlier call with the one for
// `locale`'s user-interface languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG for
// the default). Returns the language code loaded, empty when none matched.
QString installTranslations(const QLocale& locale = QLocale::system());

} // namespace platform
