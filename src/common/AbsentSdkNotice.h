#pragma once

#include <string>
#include <utility>

#include "platform/log/Logger.h"

namespace tobrins::common {

// What a bridge to a third-party SDK that this platform lacks says when it is used: one log line
// per bridge and run, so a caller that polls does not flood the log.
class AbsentSdkNotice {
public:
    explicit AbsentSdkNotice(std::string sdk) : sdk_(std::move(sdk)) {}

    // True the first time only.
    bool Report(const char* operation) {
        if (reported_) {
            return false;
        }
        reported_ = true;
        platform::log::Logger::Log("{}> not available on this platform ({} and every later call do nothing)",
                                   sdk_, operation);
        return true;
    }

    bool Reported() const { return reported_; }

private:
    std::string sdk_;
    bool reported_ = false;
};

}  // namespace tobrins::common
