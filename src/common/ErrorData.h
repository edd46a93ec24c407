#pragma once

#include <map>
#include <string>

namespace tobrins::common {

// One error report for analytics.
struct ErrorData {
    // The kind of error; reports with the same group are counted together.
    std::string Group;
    std::string Reason;
    std::string StackTrace;
    // Filled by the analytics hub with the fields it sends with every event.
    std::map<std::string, std::string> CommonFields;
};

}  // namespace tobrins::common
