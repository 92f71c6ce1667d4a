// The translations of the controls' fixed texts (calendar buttons, editor error
// messages, the field's context menu), chosen by the user's message locale.
// Romanian and German catalogues of our own are built in; Qt's own catalogue for
// the language is loaded beside them, and the words the platform translates
// (CLDR's "today" and "now", Qt's standard texts) serve every other language.
// Covered by tests/i18n/translations_test.cpp.
#pragma once

#include <QLocale>
#include <QString>

namespace platform {

// Replaces the translators installed by an earlier call with those for
// `locale`'s user-interface languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG for
// the default): Qt's own catalogue from the Qt installation, when there is one
// for the language, and ours. Returns the language code of our catalogue,
// empty when none matched.
QString installTranslations(const QLocale& locale = QLocale::system());

// The language of the Qt catalogue the last installTranslations loaded, empty
// when there was none.
QString qtTranslationLanguage();

// The translation our catalogue holds for the text, empty when it holds none.
QString ownTranslation(const char* context, const char* source);

// Words the platform translates in the user-interface language of the last
// installTranslations: "Today" and "Now" from CLDR through ICU, "Clear" and
// "OK" from Qt's catalogue (English without one). Empty when ICU has no word.
enum class PlatformText { Today, Now, Clear, Ok };
QString platformText(PlatformText text);

} // namespace platform
