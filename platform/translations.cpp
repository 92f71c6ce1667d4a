// Loading the built-in translations and the platform's own. Covered by
// tests/i18n/translations_test.cpp.
#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <unicode/locid.h>
#include <unicode/reldatefmt.h>

#include <memory>

// Outside any namespace, as Q_INIT_RESOURCE requires; the compiled catalogues
// live in a static library, where nothing else would pull them in.
static void initTranslationResources() {
    Q_INIT_RESOURCE(transtalvon_i18n);
}

namespace platform {

namespace {

struct Installed {
    std::unique_ptr<QTranslator> qt;  // Qt's catalogue of its own texts
    std::unique_ptr<QTranslator> own; // ours
    QString uiLanguage;               // BCP 47 tag of the first user-interface language
};

Installed& installed() {
    // The installed catalogues; user-interface thread only.
    static Installed state;
    return state;
}

void removeTranslator(std::unique_ptr<QTranslator>& translator) {
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

// "today" or "now" as CLDR words them for the language, capitalised as a
// caption starts ("Aujourd’hui", "Jetzt"); empty when ICU cannot say.
QString relativeWord(const QString& languageTag, UDateDirection direction, UDateAbsoluteUnit unit) {
    if (languageTag.isEmpty())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(languageTag.toStdString(), status);
    if (U_FAILURE(status) || locale.isBogus())
        return {};
    icu::RelativeDateTimeFormatter formatter(locale, nullptr, UDAT_STYLE_LONG,
                                             UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE,
                                             status);
    icu::UnicodeString word;
    formatter.format(direction, unit, word, status);
    if (U_FAILURE(status))
        return {};
    return QString::fromUtf16(word.getBuffer(), word.length());
}

} // namespace

QString installTranslations(const QLocale& locale) {
    // Called on the user-interface thread only.
    static bool resourcesReady = false;
    if (!resourcesReady) {
        initTranslationResources();
        resourcesReady = true;
    }
    Installed& state = installed();
    removeTranslator(state.own);
    removeTranslator(state.qt);
    const QStringList languages = locale.uiLanguages();
    state.uiLanguage = languages.isEmpty() ? QString() : languages.front();

    // Qt's catalogue first: the translator installed last is asked first, so
    // our own texts win where both have one. Without Qt's catalogue for the
    // language (none is shipped for Romanian) its texts stay English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        state.qt = std::move(qt);
    }
    auto own = std::make_unique<QTranslator>();
    if (!own->load(locale, QStringLiteral("transtalvon"), QStringLiteral("_"),
                   QStringLiteral(":/i18n")))
        return {};
    QCoreApplication::installTranslator(own.get());
    state.own = std::move(own);
    return state.own->language();
}

QString qtTranslationLanguage() {
    const Installed& state = installed();
    return state.qt ? state.qt->language() : QString();
}

QString ownTranslation(const char* context, const char* source) {
    const Installed& state = installed();
    return state.own ? state.own->translate(context, source) : QString();
}

QString platformText(PlatformText text) {
    const QString& language = installed().uiLanguage;
    switch (text) {
    case PlatformText::Today:
        return relativeWord(language, UDAT_DIRECTION_THIS, UDAT_ABSOLUTE_DAY);
    case PlatformText::Now:
        return relativeWord(language, UDAT_DIRECTION_PLAIN, UDAT_ABSOLUTE_NOW);
    case PlatformText::Clear:
        // The name Qt gives the Clear key, a verb in every catalogue.
        return QCoreApplication::translate("QShortcut", "Clear");
    case PlatformText::Ok:
        return QCoreApplication::translate("QPlatformTheme", "OK");
    }
    return {};
}

} // namespace platform
