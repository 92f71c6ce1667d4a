// Loading the built-in translations. Covered by tests/i18n/translations_test.cpp.
#include "platform/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

#include <memory>

// Outside any namespace, as Q_INIT_RESOURCE requires; the compiled catalogues
// live in a static library, where nothing else would pull them in.
static void initTranslationResources() {
    Q_INIT_RESOURCE(transtalvon_i18n);
}

namespace platform {

QString installTranslations(const QLocale& locale) {
    static bool resourcesReady = false;
    if (!resourcesReady) {
        initTranslationResources();
        resourcesReady = true;
    }
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("transtalvon"), QStringLiteral("_"),
                          QStringLiteral(":/i18n")))
        return {};
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return installed->language();
}

} // namespace platform
