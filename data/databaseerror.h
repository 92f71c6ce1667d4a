// Failures of the dataset framework itself (unknown parameter, missing
// command text, no result set), with the component's name in front.
// Covered by tests/data/db_dataset_test.cpp and data_parameters_test.cpp.
#pragma once

#include "data/dataerror.h"

#include <string_view>

namespace data {

class EDatabaseError : public EDataError {
public:
    explicit EDatabaseError(std::string message) : EDataError(std::move(message)) {}

    // "<component>: <message>", or the message alone for an unnamed component.
    static EDatabaseError forComponent(std::string_view componentName, std::string_view message);
};

} // namespace data
