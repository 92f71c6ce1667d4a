// Private posted messages over Qt's posted-event queue. Covered by tests/platform.
#include "platform/messages.h"

#include <QCoreApplication>

namespace platform {

QEvent::Type registerPrivateMessage() {
    return QEvent::Type(QEvent::registerEventType());
}

void postPrivateMessage(QObject* receiver, QEvent::Type type, QVariant argument) {
    QCoreApplication::postEvent(receiver, new PrivateMessage(type, std::move(argument)));
}

void removePostedMessages(QObject* receiver, QEvent::Type type) {
    QCoreApplication::removePostedEvents(receiver, type);
}

} // namespace platform
