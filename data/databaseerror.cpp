// Failures of the dataset framework.
#include "data/databaseerror.h"

namespace data {

EDatabaseError EDatabaseError::forComponent(std::string_view componentName,
                                            std::string_view message) {
    if (componentName.empty())
        return EDatabaseError(std::string(message));
    std::string text(componentName);
    text += ": ";
    text += message;
    return EDatabaseError(std::move(text));
}

} // namespace data
