#pragma once

#include <string>

#include "platform/json/OrderedMap.h"
#include "platform/json/Value.h"

namespace tobrins::common {

// One error report for analytics.
struct ErrorData {
    // The kind of error; reports with the same group are counted together.
    std::string Group;
    std::string Reason;
    std::string StackTrace;
    // Filled by the analytics hub with the fields it sends with every event.
    platform::json::OrderedMap<std::string, platform::json::Value> CommonFields;

    friend bool operator==(const ErrorData&, const ErrorData&) = default;
};

}  // namespace tobrins::common
