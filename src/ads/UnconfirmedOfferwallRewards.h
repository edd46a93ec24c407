#pragma once

#include "ads/IOfferwallRewardVerifier.h"

namespace tobrins::ads {

// Where no server confirms offerwall rewards: every claim is refused, so nothing a callback
// announces is ever credited.
class UnconfirmedOfferwallRewards final : public IOfferwallRewardVerifier {
public:
    void Verify(const OfferwallRewardClaim& claim, std::function<void(bool confirmed)> done) override;
};

}  // namespace tobrins::ads
