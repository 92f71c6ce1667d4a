// The texts of the error displays: the application title, the message shown
// for an exception (innermost wrapped message, the "." rule) and the start-up
// failure text. Plain functions so the tests can table them. Covered by tests/app.
#pragma once

#include <QString>
#include <exception>

namespace app {

// File name without directory, cut at its first ".", every character after
// the first in lower case.
QString applicationTitleFromPath(const QString& programPath);

// Appends one "." when the text is not empty and its last character's code is
// above that of "." (46).
QString withFinalDot(const QString& text);

// The message of an exception; for a wrapped error (std::nested_exception) the
// innermost non-empty message. The silent kind gives an empty optional result
// through `silent`.
QString exceptionMessage(std::exception_ptr error, bool* silent = nullptr);

// The class name of the exception, without namespaces ("EOleException").
QString exceptionClassName(std::exception_ptr error);

// "Exception %s in module %s at %p.\r\n%s%s\r\n" for a failed start.
QString startupFailureText(std::exception_ptr error);

} // namespace app
