#pragma once

#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <utility>

#include "promotions/IPromotionParametersConfigProvider.h"
#include "promotions/MegaPromotionsBonusRewardsConfig.h"
#include "promotions/MegaPromotionsConfig.h"
#include "promotions/PromotionChainContentConfig.h"
#include "promotions/PromotionDelayedRewardsContentConfig.h"
#include "promotions/PromotionsContentConfig.h"
#include "promotions/PromotionsMultyContentConfig.h"
#include "promotions/PromotionsParametersConfig.h"
#include "promotions/PromotionsSegmentationConfig.h"
#include "promotions/RubyPromotionContentConfig.h"
#include "promotions/RubyPromotionRewardValuesConfig.h"

namespace tobrins::config {
class ConfigReloadSet;
class IServerRemoteConfigService;
}  // namespace tobrins::config

namespace tobrins::promotions {

// The promotions' configs of the mode that runs, as one part of the mode's configs.
class PromotionModeConfigs : public IPromotionParametersConfigProvider {
public:
    // Adds the loads of these configs to a reload of the mode's configs.
    void StageLoads(config::ConfigReloadSet& set);

    // Offers the parameters, contents and segmentation to the game server under `names`.
    void RegisterRemoteConfigs(config::IServerRemoteConfigService& service,
                               const std::map<std::type_index, std::string>& names);

    // Splits AllPromotionsParameters into the standard and the special promotions; of two entries
    // with one key, the first stays. A standard or special promotion started by the registration
    // and level trigger is logged, once per id: only the other kinds listen to that trigger, so it
    // would never start.
    void DistributePromotionsParameters();

    const PromotionsParametersConfig& PromotionParameters() const override { return promotionParameters_; }
    const PromotionsParametersConfig& SpecialPromotionParameters() const override {
        return specialPromotionParameters_;
    }
    const PromotionsParametersConfig& AllPromotionsParameters() const override {
        return allPromotionsParameters_;
    }
    void SetPromotionParameters(PromotionsParametersConfig config) {
        promotionParameters_ = std::move(config);
    }
    void SetSpecialPromotionParameters(PromotionsParametersConfig config) {
        specialPromotionParameters_ = std::move(config);
    }
    // The split tables follow only after DistributePromotionsParameters.
    void SetAllPromotionsParameters(PromotionsParametersConfig config) {
        allPromotionsParameters_ = std::move(config);
    }

    promotions::MegaPromotionsConfig MegaPromotions;
    promotions::PromotionsContentConfig PromotionContent;
    promotions::PromotionChainContentConfig PromotionChainContentConfig;
    promotions::PromotionDelayedRewardsContentConfig PromotionDelayedRewardsContentConfig;
    promotions::RubyPromotionContentConfig RubyPromotionContentConfig;
    promotions::RubyPromotionRewardValuesConfig RubyPromotionRewardValuesConfig;
    promotions::PromotionsMultyContentConfig PromotionsMultyContent;
    promotions::MegaPromotionsBonusRewardsConfig MegaPromotionBonusRewards;
    promotions::PromotionsSegmentationConfig PromotionsSegmentationConfig;

private:
    void ReportNeverStarting(const std::string& id, const PromotionParametersConfig& parameters);

    PromotionsParametersConfig allPromotionsParameters_;
    PromotionsParametersConfig promotionParameters_;
    PromotionsParametersConfig specialPromotionParameters_;
    std::set<std::string> reportedNeverStarting_;
};

}  // namespace tobrins::promotions
