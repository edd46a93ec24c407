#pragma once

#include <memory>

#include "ads/BannerConfig.h"
#include "ads/CampaignsConfig.h"
#include "ads/OfferwallConfig.h"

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
    std::shared_ptr<ads::OfferwallConfig> OfferwallConfig = std::make_shared<ads::OfferwallConfig>();
    std::shared_ptr<ads::BannerConfig> BannerConfig = std::make_shared<ads::BannerConfig>();
};

}  // namespace tobrins::ads
