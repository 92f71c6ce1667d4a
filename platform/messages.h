// Private posted messages: work that must wait until the current handler has
// returned (showing or closing a drop-down, delivering a typed character) is
// posted to the program's own objects and handled by the event loop later.
// Covered by tests/platform.
#pragma once

#include <QEvent>
#include <QVariant>

class QObject;

namespace platform {

// A posted private message: its registered type plus one argument.
class PrivateMessage : public QEvent {
public:
    PrivateMessage(QEvent::Type type, QVariant argument)
        : QEvent(type), m_argument(std::move(argument)) {}
    const QVariant& argument() const { return m_argument; }

private:
    QVariant m_argument;
};

// Registers a new private message type; call once per kind and keep the result.
QEvent::Type registerPrivateMessage();

// Queues the message for `receiver`; it is delivered after the current handler returns.
void postPrivateMessage(QObject* receiver, QEvent::Type type, QVariant argument = {});

// Drops the waiting messages of `type` for `receiver` (none waiting: nothing happens).
void removePostedMessages(QObject* receiver, QEvent::Type type);

} // namespace platform
