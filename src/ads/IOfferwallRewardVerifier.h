#pragma once

#include <functional>
#include <string>

namespace tobrins::ads {

// A reward an offerwall callback announced, before anyone has confirmed it.
struct OfferwallRewardClaim {
    std::string Offerwall;
    float Amount = 0.0f;
};

// Confirms offerwall rewards with a party the player cannot forge (the offerwall's server or
// ours). A bridge credits a reward only after its claim is confirmed.
class IOfferwallRewardVerifier {
public:
    virtual ~IOfferwallRewardVerifier() = default;

    // Calls done exactly once, now or later, with whether the reward is real.
    virtual void Verify(const OfferwallRewardClaim& claim, std::function<void(bool confirmed)> done) = 0;
};

}  // namespace tobrins::ads
