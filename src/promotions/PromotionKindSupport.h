#pragma once

#include <vector>

#include "common/PromotionTriggerType.h"
#include "platform/task/Task.h"
#include "promotions/PromotionType.h"

namespace tobrins::promotions {

class BasePromotionController;
class IPromotionTrigger;
class PromotionModeConfigs;
struct PromotionParametersConfig;

// What the promotion kinds with a record of their own (delayed rewards, ruby pass) share.
struct PromotionKindSupport {
    // The first config of the kind, in the table of all promotion parameters, that runs on this
    // platform, starts on the trigger type, is triggered by the trigger and fits the player's
    // campaign; none when no config does.
    static const PromotionParametersConfig* FirstFitting(const BasePromotionController& controller,
                                                         const PromotionModeConfigs& configs,
                                                         PromotionType kind,
                                                         common::PromotionTriggerType type,
                                                         const IPromotionTrigger& trigger);

    // Keeps a step that runs on (an announcement, a payment); the finished ones are dropped, and
    // a failure nobody observed is logged as it goes. Destroying the list withdraws what runs.
    static void Keep(std::vector<platform::task::Task<>>& running, platform::task::Task<> task);

    // Marks a claim as running for as long as it lives, however the claim ends.
    class ClaimMark {
    public:
        explicit ClaimMark(bool& mark) : mark_(mark) { mark_ = true; }
        ~ClaimMark() { mark_ = false; }
        ClaimMark(const ClaimMark&) = delete;
        ClaimMark& operator=(const ClaimMark&) = delete;

    private:
        bool& mark_;
    };
};

}  // namespace tobrins::promotions
