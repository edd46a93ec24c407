/*
 * Brings in the promotion configs by two routes, a staged reload and the remote config service,
 * and derives the standard and special tables from the full parameter table. Both routes pair the
 * parameter table with a run of the distribution, because the derived tables are copies and would
 * otherwise keep the old entries. The other configs go straight into their members, as nothing
 * here is derived from them.
 */
#include "promotions/PromotionModeConfigs.h"

#include "config/ConfigReloadSet.h"
#include "config/ConfigType.h"
#include "config/IServerRemoteConfigService.h"
#include "config/ModeConfigLoad.h"
#include "platform/log/Logger.h"
#include "platform/reflect/ValueType.h"

namespace tobrins::promotions {

using Load = config::ModeConfigLoad;

void PromotionModeConfigs::StageLoads(config::ConfigReloadSet& set) {
    // The callback casts the untyped pointer back to the type named in ConfigType::Of, so the two
    // must change together. The config is moved out, and the split follows in the same step.
    set.Stage(Load::PromotionsParameters, config::ConfigType::Of<PromotionsParametersConfig>(),
              [this](void* config) {
                  SetAllPromotionsParameters(std::move(*static_cast<PromotionsParametersConfig*>(config)));
                  DistributePromotionsParameters();
              });
    set.StageInto(Load::PromotionContent, PromotionContent);
    set.StageInto(Load::PromotionChainContent, PromotionChainContentConfig);
    set.StageInto(Load::PromotionDelayedRewardsContent, PromotionDelayedRewardsContentConfig);
    set.StageInto(Load::RubyPromotionContent, RubyPromotionContentConfig);
    set.StageInto(Load::RubyPromotionRewardValues, RubyPromotionRewardValuesConfig);
    set.StageInto(Load::PromotionsMultyContent, PromotionsMultyContent);
    set.StageInto(Load::PromotionsSegmentation, PromotionsSegmentationConfig);
    set.StageInto(Load::MegaPromotions, MegaPromotions);
    set.StageInto(Load::MegaPromotionBonusRewards, MegaPromotionBonusRewards);
}

void PromotionModeConfigs::RegisterRemoteConfigs(config::IServerRemoteConfigService& service,
                                                 const std::map<std::type_index, std::string>& names) {
    service.AddAsServerRemote(allPromotionsParameters_, names, [this] { DistributePromotionsParameters(); });
    service.AddAsServerRemote(PromotionContent, names);
    service.AddAsServerRemote(PromotionsSegmentationConfig, names);
}

void PromotionModeConfigs::DistributePromotionsParameters() {
    // Both tables are rebuilt from empty, so an id that has left the full table leaves its split
    // table too.
    promotionParameters_.clear();
    specialPromotionParameters_.clear();
    for (const auto& [id, parameters] : allPromotionsParameters_) {
        auto& target = parameters.IsSpecial() ? specialPromotionParameters_ : promotionParameters_;
        if (!target.contains(id)) {
            target.insert_or_assign(id, parameters);
            ReportNeverStarting(id, parameters);
        }
    }
}

void PromotionModeConfigs::ReportNeverStarting(const std::string& id,
                                               const PromotionParametersConfig& parameters) {
    // The table of non-special promotions can also hold kinds that do listen to this trigger, so
    // the kind has to be checked here.
    const bool standardOrSpecial = parameters.Type == PromotionType::Standard ||
                                   parameters.Type == PromotionType::Subscription || parameters.IsSpecial();
    // The insert stands last in the chain, so an id is recorded only when its warning is about to
    // be written; a later distribution finds it in the set and returns.
    if (!standardOrSpecial || parameters.Trigger != common::PromotionTriggerType::RegistrationAndLevel ||
        !reportedNeverStarting_.insert(id).second) {
        return;
    }
    platform::log::Logger::Warning(
        "Promotions> Promotion with id {} is started by RegistrationAndLevel, which only chain, "
        "delayed-rewards, "
        "multi-content and ruby promotions listen to; it never starts",
        id);
}

}  // namespace tobrins::promotions
