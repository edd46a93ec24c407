#pragma once

#include <memory>

#include "ads/CampaignsConfig.h"
#include "config/BannerConfig.h"
#include "config/OfferwallConfig.h"

namespace tobrins::config {
class GlobalConfigLoads;
}  // namespace tobrins::config

namespace tobrins::ads {

// The advertising configs (install campaigns, offerwall, banner), as one part of a set of the
// global configs. A new part holds an empty config in every member.
struct AdsGlobalConfigs {
    // Adds the loads of these configs to a reload of the global configs: the campaigns from the
    // current version, the offerwall and the banner from the one the player moves to next.
    void StageLoads(config::GlobalConfigLoads& loads);

    std::shared_ptr<ads::CampaignsConfig> CampaignsConfig = std::make_shared<ads::CampaignsConfig>();
    std::shared_ptr<config::OfferwallConfig> OfferwallConfig = std::make_shared<config::OfferwallConfig>();
    std::shared_ptr<config::BannerConfig> BannerConfig = std::make_shared<config::BannerConfig>();
};

}  // namespace tobrins::ads
