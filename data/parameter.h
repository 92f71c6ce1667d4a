// One named parameter of a command: its kind, direction, size and value.
// Setting a value applies the conversion and the size rule.
// Covered by tests/data/data_parameters_test.cpp.
#pragma once

#include "data/fieldtype.h"
#include "data/parametervalue.h"

#include <string>

namespace data {

class TParameter {
public:
    explicit TParameter(std::string name = {}, TFieldType dataType = TFieldType::ftUnknown,
                        TParameterDirection direction = TParameterDirection::pdInput, int size = 0);

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    TFieldType dataType() const { return m_dataType; }
    void setDataType(TFieldType type) { m_dataType = type; }
    TParameterDirection direction() const { return m_direction; }
    void setDirection(TParameterDirection direction) { m_direction = direction; }
    int size() const { return m_size; }
    void setSize(int size) { m_size = size; }
    int precision() const { return m_precision; }
    void setPrecision(int precision) { m_precision = precision; }
    int numericScale() const { return m_numericScale; }
    void setNumericScale(int scale) { m_numericScale = scale; }
    int attributes() const { return m_attributes; }
    void setAttributes(int attributes) { m_attributes = attributes; }

    const ParameterValue& value() const { return m_value; }
    // A value of a kind-less parameter gives it its kind; for the kinds whose
    // size follows the value, Size grows to the value's length and never
    // shrinks. Running nothing, sending nothing.
    void setValue(ParameterValue value);

private:
    std::string m_name;
    TFieldType m_dataType;
    TParameterDirection m_direction;
    int m_size;
    int m_precision = 0;
    int m_numericScale = 0;
    int m_attributes = 0;
    ParameterValue m_value;
};

} // namespace data
