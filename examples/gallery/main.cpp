// transtalvon-gallery [--only LABEL]: the date edit gallery. Event lines go to
// stdout; error boxes are captioned "transtalvon-gallery".
#include "app/application.h"
#include "examples/gallery/gallery.h"

#include <cstdio>

int main(int argc, char** argv) {
    app::TApplication application(argc, argv);
    const QString caption = QStringLiteral("transtalvon-gallery");
    app::installErrorDisplay(caption);
    QString only;
    const QStringList args = QCoreApplication::arguments();
    // Only the first "--only" counts. A trailing "--only" with no value after it is ignored, and
    // every row is shown.
    const qsizetype at = args.indexOf(QStringLiteral("--only"));
    if (at >= 0 && at + 1 < args.size()) {
        only = args.at(at + 1);
        // An unknown label exits with status 2 before any window exists.
        if (!gallery::rowLabels().contains(only)) {
            std::fprintf(stderr, "transtalvon-gallery: no row \"%s\"\n",
                         only.toLocal8Bit().constData());
            return 2;
        }
    }
    gallery::GalleryWindow window(only, [](const QString& line) {
        std::fputs(line.toUtf8().constData(), stdout);
        std::fputc('\n', stdout);
        // Each line is flushed as soon as it is written, so a process reading the pipe sees every
        // event as it happens rather than when the buffer fills.
        std::fflush(stdout);
    });
    window.show();
    window.activateWindow();
    return application.exec();
}
