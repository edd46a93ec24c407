#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tobrins::analytics {

// The log messages that are known to repeat, and how often each is worth reporting in a run.
class LogErrorInfoProvider {
public:
    struct LogErrorInfo {
        std::int32_t Threshold = 0;
        std::string Category;
    };

    LogErrorInfoProvider();

    // Counts the known fragments the message holds; true once one of them is over its threshold.
    bool IsThresholdReached(const std::string& message);
    // The category of the first known fragment in the message, else the message itself.
    std::string GetLogCategory(const std::string& message) const;

private:
    std::vector<std::pair<std::string, LogErrorInfo>> table_;
    std::map<std::string, std::int32_t> counts_;
};

}  // namespace tobrins::analytics
