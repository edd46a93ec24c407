#pragma once

namespace tobrins::analytics {

class IServerAnalyticsData;

// A back end that reports the game server's player id.
class IServerAnalytics {
public:
    virtual ~IServerAnalytics() = default;
    // The data outlives the back end.
    virtual void SetServerData(IServerAnalyticsData& data) = 0;
};

}  // namespace tobrins::analytics
