/*
 * Stands between the survey SDK's text callback and the stream of credited payouts. RewardCallback
 * parses the text, drops what is not a usable amount and hands the rest to the verifier; only a
 * positive answer puts the amount on the stream, so subscribers never see an unconfirmed payout.
 */
#include "ads/BitLabsSdkBridge.h"

#include <string>

#include "ads/IOfferwallRewardVerifier.h"
#include "ads/OfferwallPayout.h"
#include "platform/log/Logger.h"

namespace tobrins::ads {
namespace {

const platform::log::FeatureLog& BitLabsSdkBridgeLog() {
    static const platform::log::FeatureLog log("BitLabs SDK Bridge");
    return log;
}

}  // namespace

BitLabsSdkBridge::BitLabsSdkBridge(IOfferwallRewardVerifier& verifier) : verifier_(verifier) {}

void BitLabsSdkBridge::Initialize(std::int32_t /*userId*/) {
    // The user id would go to the SDK only; it stays out of the log.
    notice_.Report("Initialize");
}

void BitLabsSdkBridge::TryShow() {
    notice_.Report("TryShow");
}

void BitLabsSdkBridge::RewardCallback(std::string_view payout) {
    const OfferwallPayout parsed = OfferwallPayout::Parse(payout);
    switch (parsed.status) {
        case OfferwallPayout::Status::NotANumber:
            // The text comes from outside, so at most its first 64 characters reach the log;
            // shorter or empty text is logged whole.
            BitLabsSdkBridgeLog().Error("Error parsing payout: {}", payout.substr(0, 64));
            return;
        case OfferwallPayout::Status::NotPositive:
            BitLabsSdkBridgeLog().Log("No reward given. Amount: {}", parsed.amount);
            return;
        case OfferwallPayout::Status::TooLarge:
            BitLabsSdkBridgeLog().Error("Payout out of bounds, not credited: {}", payout.substr(0, 64));
            return;
        case OfferwallPayout::Status::Ok:
            break;
    }
    BitLabsSdkBridgeLog().Log("Reward of {} announced; waiting for its confirmation", parsed.amount);
    const float amount = parsed.amount;
    // The answer may come after this call has returned, so the lambda holds the parsed number and
    // not the text view. It must test alive before it uses this, which the weak pointer does not
    // keep alive.
    verifier_.Verify(OfferwallRewardClaim{"BitLabs", amount}, [this, alive = std::weak_ptr<bool>(alive_),
                                                               amount](bool confirmed) {
        if (alive.expired()) {
            return;
        }
        if (!confirmed) {
            BitLabsSdkBridgeLog().Warning("Reward of {} was not confirmed; nothing is credited", amount);
            return;
        }
        rewarded_.OnNext(amount);
    });
}

}  // namespace tobrins::ads
