/*
 * Turns a format type into its member name for display as text.
 */
#include "common/ParamsFormatType.h"

namespace tobrins::common {

std::string ToString(ParamsFormatType type) {
    switch (type) {
        case ParamsFormatType::Default:
            return "Default";
        case ParamsFormatType::Time:
            return "Time";
        case ParamsFormatType::MoneyShort:
            return "MoneyShort";
        case ParamsFormatType::MoneyWithDelimiter:
            return "MoneyWithDelimiter";
    }
    // Reached only by values without a case, so a cast 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace tobrins::common
