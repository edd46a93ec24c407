/*
 * Matches log messages against a table of known fragments by substring, to count repeats and to
 * group variants of a message under one category.
 */
#include "analytics/LogErrorInfoProvider.h"

namespace tobrins::analytics {

LogErrorInfoProvider::LogErrorInfoProvider() {
    table_.emplace_back("Screen position out of view frustum",
                        LogErrorInfo{1, "Screen position out of view frustum"});
}

bool LogErrorInfoProvider::IsThresholdReached(const std::string& message) {
    for (const auto& [fragment, info] : table_) {
        if (message.find(fragment) == std::string::npos) {
            continue;
        }
        // The count rises before the comparison, so with a threshold of 1 the first matching
        // message gives false and the second gives true.
        if (++counts_[fragment] > info.Threshold) {
            return true;
        }
    }
    return false;
}

std::string LogErrorInfoProvider::GetLogCategory(const std::string& message) const {
    for (const auto& [fragment, info] : table_) {
        if (message.find(fragment) != std::string::npos) {
            return info.Category;
        }
    }
    return message;
}

}  // namespace tobrins::analytics
