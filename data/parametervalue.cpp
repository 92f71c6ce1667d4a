// The value of a command parameter.
#include "data/parametervalue.h"

#include "data/odbc/wide.h"

namespace data {

ParameterValue ParameterValue::text(std::string_view utf8) {
    return ParameterValue(Storage(odbc::toUtf16(utf8)));
}

int ParameterValue::dataSize() const {
    switch (kind()) {
    case Kind::Null:
        return -1;
    case Kind::Text:
        return asText().empty() ? -1 : static_cast<int>(asText().size());
    case Kind::Date:
        break;
    }
    return 16;
}

} // namespace data
