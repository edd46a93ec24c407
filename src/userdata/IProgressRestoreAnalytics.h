#pragma once

#include <string>

namespace tobrins::userdata {

// Where the progress restore reports a restore it applied; the analytics side sends it on.
class IProgressRestoreAnalytics {
public:
    virtual ~IProgressRestoreAnalytics() = default;

    // The phase's prepared progress (its difficulty name) replaced the player's.
    virtual void ProgressRestored(const std::string& phase, const std::string& progress) = 0;
};

}  // namespace tobrins::userdata
