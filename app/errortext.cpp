// Error texts. The throw-site hook that records where an error was raised lives
// in platform/throwhook. Covered by tests/app/errortext_test.cpp.
#include "app/errortext.h"

#include "platform/abort.h"
#include "platform/throwhook.h"

#include <QFileInfo>
#include <cxxabi.h>
#include <dlfcn.h>
#include <memory>
#include <typeinfo>

namespace app {
namespace {
// Walks std::nested_exception links to the innermost error and reports its
// message; an outer message stands when the inner one is empty.
void innermost(std::exception_ptr error, QString& message, bool& silent) {
    // An EAbort is caught before the general case, so an abort nested inside a wrapper still makes
    // the whole error silent.
    try {
        std::rethrow_exception(error);
    } catch (const platform::EAbort&) {
        silent = true;
    } catch (const std::exception& e) {
        const QString own = QString::fromUtf8(e.what());
        // Example: an outer "Cannot connect" wrapping an inner "timeout" gives "timeout". An inner
        // error with an empty what() leaves "Cannot connect" standing.
        if (!own.isEmpty() || message.isEmpty())
            message = own;
        if (const auto* nested = dynamic_cast<const std::nested_exception*>(&e))
            if (nested->nested_ptr())
                innermost(nested->nested_ptr(), message, silent);
    } catch (...) {
        // "Unknown error" is used only for a non-standard exception with nothing said about it
        // before; a wrapped one keeps the outer message.
        if (message.isEmpty())
            message = QStringLiteral("Unknown error");
    }
}
} // namespace

QString applicationTitleFromPath(const QString& programPath) {
    // Example: "/opt/bin/MYAPP.bin" gives "Myapp". The name is cut at its first dot, and a
    // one-letter name is left as it is.
    QString name = QFileInfo(programPath).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString withFinalDot(const QString& text) {
    // A text ending in a letter or a digit gets a dot appended. An empty text stays empty.
    if (!text.isEmpty() && text.back().unicode() > u'.')
        return text + u'.';
    return text;
}

QString exceptionMessage(std::exception_ptr error, bool* silent) {
    QString message;
    bool isSilent = false;
    innermost(error, message, isSilent);
    // `silent` may be null for a caller that wants only the text.
    if (silent)
        *silent = isSilent;
    return message;
}

QString exceptionClassName(std::exception_ptr error) {
    const std::type_info* type = nullptr;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        type = &typeid(e);
    } catch (...) {
        return QStringLiteral("Exception");
    }
    int status = 0;
    // The demangled name is allocated with malloc by the C++ ABI and freed by std::free. If
    // demangling fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), std::free);
    QString name = QString::fromUtf8(status == 0 ? demangled.get() : type->name());
    // Only the part after the last "::" is kept. Example: "app::ESettingsError" gives
    // "ESettingsError".
    const qsizetype colons = name.lastIndexOf(QStringLiteral("::"));
    return colons >= 0 ? name.mid(colons + 2) : name;
}

QString startupFailureText(std::exception_ptr error) {
    QString module = QStringLiteral("unknown");
    // The offset from the module's load base stays the same wherever the module is loaded.
    quintptr offset = 0;
    Dl_info info{};
    // The address comes from the throw hook, and dladdr maps it to the file that holds the code.
    // Without either, the module is reported as "unknown" with offset 0.
    if (const void* at = platform::lastThrowAddress(); at && dladdr(at, &info) && info.dli_fname) {
        module = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName();
        offset = quintptr(at) - quintptr(info.dli_fbase);
    }
    const QString message = exceptionMessage(error);
    // Unlike withFinalDot, any message that does not end in '.' gets one here.
    const bool dot = !message.isEmpty() && !message.endsWith(u'.');
    // Lines end in "\r\n", the same in the box and on stderr.
    return QString::asprintf("Exception %s in module %s at %p.\r\n%s%s\r\n",
                             exceptionClassName(error).toUtf8().constData(),
                             module.toUtf8().constData(), reinterpret_cast<void*>(offset),
                             message.toUtf8().constData(), dot ? "." : "");
}

} // namespace app
