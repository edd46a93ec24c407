/*
 * Shared helpers for promotion controllers: one picks the config a trigger starts, the other holds
 * on to coroutines that have not finished.
 */
#include "promotions/PromotionKindSupport.h"

#include <utility>

#include "common/TobrinsPlatformExtensions.h"
#include "promotions/BasePromotionController.h"
#include "promotions/IPromotionTrigger.h"
#include "promotions/PromotionModeConfigs.h"
#include "promotions/PromotionParametersConfig.h"

namespace tobrins::promotions {

const PromotionParametersConfig* PromotionKindSupport::FirstFitting(const BasePromotionController& controller,
                                                                    const PromotionModeConfigs& configs,
                                                                    PromotionType kind,
                                                                    common::PromotionTriggerType type,
                                                                    const IPromotionTrigger& trigger) {
    // The first fit in iteration order wins, and null means none fits. The result points into
    // configs, so a caller that waits should copy it first.
    for (const auto& [id, config] : configs.AllPromotionsParameters()) {
        if (config.Type == kind && common::TobrinsPlatformExtensions::IsCurrentPlatform(config.Platform) &&
            config.Trigger == type && trigger.IsTriggered(config) && controller.IsFitByCampaign(config)) {
            return &config;
        }
    }
    return nullptr;
}

void PromotionKindSupport::Keep(std::vector<platform::task::Task<>>& running, platform::task::Task<> task) {
    // Finished tasks are swept out at each call, which keeps the list from growing. With one
    // finished and one waiting task held, adding an unfinished one leaves two.
    std::erase_if(running, [](const platform::task::Task<>& each) { return each.IsCompleted(); });
    if (!task.IsCompleted()) {
        running.push_back(std::move(task));
    }
}

}  // namespace tobrins::promotions
