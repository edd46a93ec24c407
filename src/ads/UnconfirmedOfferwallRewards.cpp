/*
 * Logs the offerwall claim as uncredited and answers false before returning, without keeping the
 * callback.
 */
#include "ads/UnconfirmedOfferwallRewards.h"

#include "platform/log/Logger.h"

namespace tobrins::ads {

void UnconfirmedOfferwallRewards::Verify(const OfferwallRewardClaim& claim, std::function<void(bool)> done) {
    platform::log::Logger::Warning(
        "Offerwall> No server confirms rewards here; the {} reward of {} is not credited", claim.Offerwall,
        claim.Amount);
    // Calling an empty std::function would throw std::bad_function_call.
    if (done) {
        done(false);
    }
}

}  // namespace tobrins::ads
