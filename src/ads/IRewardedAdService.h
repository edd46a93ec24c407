#pragma once

namespace tobrins::ads {

// The rewarded ads.
//
// Declared here with what the field reads; the service itself comes with the ads. Without ads no
// ad is ever running.
class IRewardedAdService {
public:
    virtual ~IRewardedAdService() = default;

    // True while a rewarded ad is being shown.
    virtual bool IsAdRunning() const = 0;

protected:
    IRewardedAdService() = default;
    IRewardedAdService(const IRewardedAdService&) = default;
    IRewardedAdService& operator=(const IRewardedAdService&) = default;
};

}  // namespace tobrins::ads
