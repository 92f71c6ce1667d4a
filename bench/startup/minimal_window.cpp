// The peer of the start-up benchmark: a minimal Qt program showing the same
// plain widgets as the main window (two labels, a line edit, a button and a
// status bar), reporting its first paint the same way.
#include "platform/firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

namespace {
class Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        const bool result = QApplication::notify(receiver, event);
        platform::noteDelivered(receiver, event);
        return result;
    }
};
} // namespace

int main(int argc, char** argv) {
    Application app(argc, argv);
    QWidget w;
    w.setWindowTitle("minimal");
    (new QLabel("Se transfera datele de la: ", &w))->setGeometry(96, 35, 126, 13);
    (new QLabel("Ver. 2009.01.29", &w))->setGeometry(421, 5, 79, 13);
    (new QLineEdit("01.01.2008", &w))->setGeometry(255, 32, 121, 21);
    (new QPushButton("Transfera inregistrarile", &w))->setGeometry(175, 65, 130, 25);
    (new QStatusBar(&w))->setGeometry(0, 132, 508, 19);
    w.resize(508, 151);
    w.show();
    return app.exec();
}
