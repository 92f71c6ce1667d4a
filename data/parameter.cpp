// One named parameter of a command.
#include "data/parameter.h"

namespace data {

TParameter::TParameter(std::string name, TFieldType dataType, TParameterDirection direction,
                       int size)
    : m_name(std::move(name)), m_dataType(dataType), m_direction(direction), m_size(size) {}

void TParameter::setValue(ParameterValue value) {
    if (!value.isNull() && m_dataType == TFieldType::ftUnknown)
        m_dataType = value.kind() == ParameterValue::Kind::Date ? TFieldType::ftDateTime
                                                                : TFieldType::ftWideString;
    if (sizeFollowsValue(m_dataType)) {
        const int dataSize = value.dataSize();
        if (m_size == 0 || m_size < dataSize)
            m_size = dataSize;
    }
    m_value = std::move(value);
}

} // namespace data
