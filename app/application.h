// The application object and program start: title and icon, the error display
// around every dispatch, the main window, the message loop and the exit code.
// Covered by tests/app and tests/e2e.
#pragma once

#include <QApplication>
#include <QIcon>
#include <exception>

namespace app {

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // The title derived from the program file's name; the caption of the error box.
    QString title() const { return m_title; }

    // Catches whatever a handler lets escape and shows it; the loop goes on.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    QString m_title;
};

// The default error display: the silent kind is dropped; otherwise the message
// (innermost of a wrapped error) with the "." rule, in the error box captioned
// `title` and owned by the active window.
void showException(std::exception_ptr error, const QString& title);

// Reads the locale named by LC_ALL, else LC_TIME, else LANG from ICU and makes
// it the current one.
void loadLocale();

// Makes showException the destination of every exception that leaves a handler.
void installErrorDisplay(const QString& title);

// Registers the resources built into the program (the icon "MAINICON").
void initResources();

// The program's icon: the pixels of "MAINICON", compiled in.
QIcon mainIcon();

// Runs the program: returns 0 after the window closed, 1 after a failed start.
int runApplication(int argc, char** argv);

} // namespace app
