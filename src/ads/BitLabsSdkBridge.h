#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "ads/IBitLabsSdk.h"
#include "common/AbsentSdkNotice.h"
#include "platform/reactive/Subject.h"

namespace tobrins::ads {

class IOfferwallRewardVerifier;

// The BitLabs survey wall. Its SDK does not exist on this platform, so opening it does nothing
// but say so; a reward callback is still read and credited only once the verifier confirms it.
class BitLabsSdkBridge final : public IBitLabsSdk {
public:
    explicit BitLabsSdkBridge(IOfferwallRewardVerifier& verifier);

    platform::reactive::Observable<float> OnRewardedStream() const override { return rewarded_; }
    void Initialize(std::int32_t userId) override;
    void TryShow() override;

    // What the SDK calls with the payout of a finished survey.
    void RewardCallback(std::string_view payout);

private:
    IOfferwallRewardVerifier& verifier_;
    common::AbsentSdkNotice notice_{"BitLabs SDK Bridge"};
    platform::reactive::Subject<float> rewarded_;
    // A confirmation that arrives after the bridge is gone credits nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tobrins::ads
