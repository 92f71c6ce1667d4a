// A date value (days since 30 December 1899, time of day as the fraction; for
// a negative value the fraction's magnitude is the time of day) as a calendar
// timestamp for the driver. Covered by tests/data/data_datevalue_test.cpp.
#pragma once

#include "data/odbc/statement.h"

namespace data {

// Proleptic Gregorian, astronomical years, rounded to the millisecond.
// Throws EOleException for a value that is not a finite date.
odbc::Timestamp dateValueToTimestamp(double value);

} // namespace data
