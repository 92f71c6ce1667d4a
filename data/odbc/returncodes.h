// The driver return codes that the data components put into their own
// errors, named without the driver headers, which stay inside data/odbc/.
// check.cpp holds them to the driver's values.
#pragma once

namespace odbc {

constexpr int kReturnError = -1;         // SQL_ERROR
constexpr int kReturnInvalidHandle = -2; // SQL_INVALID_HANDLE

} // namespace odbc
