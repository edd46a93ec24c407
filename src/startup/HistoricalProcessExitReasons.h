#pragma once

#include <functional>
#include <string>

#include "startup/ProcessExitReasonsData.h"

namespace tobrins::startup {

// Asks the platform why the last runs of the application ended. The platform side takes the number
// of runs wanted and answers with the JSON text of ProcessExitReasonsData. This platform keeps no
// such record, so its side answers with an empty list.
class HistoricalProcessExitReasons {
public:
    using PlatformQuery = std::function<std::string(int maxHistoryLength)>;

    HistoricalProcessExitReasons();
    explicit HistoricalProcessExitReasons(PlatformQuery query);

    // Never throws: any failure gives data with HasError set, the failure's message and no entries.
    ProcessExitReasonsData Get(int maxHistoryLength) const;

    // The platform side of this machine.
    static std::string QueryPlatform(int maxHistoryLength);

private:
    PlatformQuery query_;
};

}  // namespace tobrins::startup
