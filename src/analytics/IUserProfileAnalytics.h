#pragma once

#include <string>

namespace tobrins::userdata {
class IAnalyticsUserProfileSource;
}

namespace tobrins::analytics {

// A back end that keeps a profile of the player.
class IUserProfileAnalytics {
public:
    virtual ~IUserProfileAnalytics() = default;
    virtual void SetUserProfile(const userdata::IAnalyticsUserProfileSource& source) = 0;
    virtual void SetProfileId(const std::string& id) = 0;
};

}  // namespace tobrins::analytics
