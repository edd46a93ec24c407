/*
 * Gives the outcomes of trying to start a subscription purchase, with their names as text.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace tobrins::shop {

// Whether a subscription plan's purchase could be started.
enum class SubscriptionInitializeBuyResult : std::int32_t {
    // The starting value before the check; CanBuyThisSubscription replaces it on every path.
    None = 0,
    FailedCauseAlreadyBoughtOrInProgress = 1,
    FailedCauseAnotherPlanAlreadyBoughtOrInProgress = 2,
    // The check passed and the purchase was handed on; it does not mean that the store has charged
    // anything.
    Success = 3,
};

constexpr std::string_view ToString(SubscriptionInitializeBuyResult result) {
    switch (result) {
        case SubscriptionInitializeBuyResult::None:
            return "None";
        case SubscriptionInitializeBuyResult::FailedCauseAlreadyBoughtOrInProgress:
            return "FailedCauseAlreadyBoughtOrInProgress";
        case SubscriptionInitializeBuyResult::FailedCauseAnotherPlanAlreadyBoughtOrInProgress:
            return "FailedCauseAnotherPlanAlreadyBoughtOrInProgress";
        case SubscriptionInitializeBuyResult::Success:
            return "Success";
    }
    // Reached only by a number outside the enumeration, such as a cast 7.
    return "Unknown";
}

}  // namespace tobrins::shop
