#pragma once

#include "userdata/IAbTestDataSource.h"

namespace tobrins::userdata {

// What the analytics user profile is filled from; for now only the AB tests.
class IAnalyticsUserProfileSource : public IAbTestDataSource {
protected:
    IAnalyticsUserProfileSource() = default;
    IAnalyticsUserProfileSource(const IAnalyticsUserProfileSource&) = default;
    IAnalyticsUserProfileSource& operator=(const IAnalyticsUserProfileSource&) = default;
};

}  // namespace tobrins::userdata
