// Application object, error display and program start. Covered by tests/app
// and tests/e2e.
#include "app/application.h"

#include "app/backgroundcall.h"
#include "app/errortext.h"
#include "app/frmmain.h"
#include "platform/exceptions.h"
#include "platform/firstpaint.h"
#include "platform/locale.h"
#include "platform/localecache.h"
#include "platform/localenotifier.h"
#include "platform/messagebox.h"
#include "platform/translations.h"

#include <QFontDatabase>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "app/mainicon.xpm"

// Outside any namespace, as Q_INIT_RESOURCE requires. The resources live in a
// static library, where nothing else would pull them in.
static void initAppResources() {
    Q_INIT_RESOURCE(resources);
}

namespace app {

void loadLocale() {
    using platform::LocaleSettings;
    // The variables are read afresh on every call, so a call made from the locale notifier sees
    // the environment as it is then; getenv gives null for an unset variable.
    const QString name = LocaleSettings::localeNameFromEnvironment(
        std::getenv("LC_ALL"), std::getenv("LC_TIME"), std::getenv("LANG"));
    platform::setCurrentLocale(
        platform::cachedLocaleFromIcu(name, platform::localeCacheDirectory()));
}

void initResources() {
    initAppResources();
}

QIcon mainIcon() {
    return QIcon(QPixmap(mainicon_xpm));
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    initResources();
    // The title is set first because both the application name and the error display installed
    // below take it; the error display keeps its own copy.
    m_title = applicationTitleFromPath(QString::fromLocal8Bit(argv[0]));
    setApplicationName(m_title);
    setWindowIcon(mainIcon());
    installErrorDisplay(m_title);
    loadLocale();
    platform::installTranslations();
    platform::LocaleNotifier::setExceptionSink(platform::handleException);
    // Connected before any listener of the format controller, so a change is
    // read before the listeners hear of it.
    connect(&platform::LocaleNotifier::instance(), &platform::LocaleNotifier::localeChanged, this,
            &loadLocale);
}

TApplication::~TApplication() {
    // Hands setExceptionHandler an empty handler in place of the one that installErrorDisplay set
    // in the constructor.
    platform::setExceptionHandler({});
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        // An exception from any handler reached through this dispatch lands in the catch below.
        // noteDelivered runs only when the dispatch returned normally.
        const bool result = QApplication::notify(receiver, event);
        platform::noteDelivered(receiver, event);
        return result;
    } catch (...) {
        showException(std::current_exception(), m_title);
        // The event is reported as handled, so the event loop goes on once the error box is
        // closed.
        return true;
    }
}

void installErrorDisplay(const QString& title) {
    // The title is captured by value, so the handler keeps it whatever becomes of the caller's
    // string.
    platform::setExceptionHandler([title](std::exception_ptr e) { showException(e, title); });
}

void showException(std::exception_ptr error, const QString& title) {
    // A widget holding the mouse grab receives every mouse event, so the grab is let go before the
    // error box opens.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    bool silent = false;
    const QString message = exceptionMessage(error, &silent);
    // A platform::EAbort anywhere in the nested chain makes the whole error silent, and nothing is
    // shown.
    if (silent)
        return;
    platform::showErrorBox(QApplication::activeWindow(), title, withFinalDot(message));
}

namespace {
// Qt ends the process on fatal messages (no display, for one): say why on
// stderr and leave with the failed-start code instead of aborting.
void messageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Every message, whatever its type, goes to stderr.
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    // std::_Exit ends the process at once, without exit handlers, with the same code 1 that
    // runApplication returns after a failed start.
    if (type == QtFatalMsg)
        std::_Exit(1);
}

bool haveDisplay() {
    // Example: with QT_QPA_PLATFORM=offscreen no display variable is needed and the result is
    // true. When it is unset, xcb or wayland, DISPLAY or WAYLAND_DISPLAY decides.
    const QByteArray platformName = qgetenv("QT_QPA_PLATFORM");
    if (!platformName.isEmpty() && !platformName.startsWith("xcb") &&
        !platformName.startsWith("wayland"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
} // namespace

int runApplication(int argc, char** argv) {
    // It is installed before the application object is built, so a fatal message raised during
    // construction passes through messageHandler.
    qInstallMessageHandler(messageHandler);
    // The check comes before TApplication is built, so the run ends with this plain sentence
    // before Qt tries to open a display.
    if (!haveDisplay()) {
        std::fputs("transTalvon: no display (DISPLAY is not set); cannot open the window\n",
                   stderr);
        return 1;
    }
    TApplication application(argc, argv);
    // This needs the application object to exist. With no font families, the window could show no
    // text.
    if (QFontDatabase::families().isEmpty()) {
        std::fputs("transTalvon: no fonts are installed; cannot show the window\n", stderr);
        return 1;
    }
    std::unique_ptr<TfrmMain> frmMain;
    try {
        // Loading the settings and building the window may each throw. Either one ends the start,
        // with the text on stderr and in a modal box.
        DeploymentSettings settings = DeploymentSettings::load();
        // Warnings, such as a settings file every user can read, are printed, and the start goes
        // on.
        for (const std::string& warning : settings.warnings())
            std::fprintf(stderr, "transTalvon: %s\n", warning.c_str());
        frmMain = std::make_unique<TfrmMain>(std::move(settings));
    } catch (...) {
        const auto error = std::current_exception();
        const QString text = startupFailureText(error);
        std::fprintf(stderr, "%s", text.toLocal8Bit().constData());
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"), text,
                        QMessageBox::Ok);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
        return 1;
    }
    frmMain->show();
    frmMain->activateWindow();
    application.exec();
    // The window is destroyed while the application object still exists. The worker thread is then
    // ended before `application` goes out of scope.
    frmMain.reset();
    finishBackgroundCalls();
    return 0;
}

} // namespace app
