#pragma once

namespace tobrins::config {
struct MysteryBarrelCampaignConfigs;
}  // namespace tobrins::config

namespace tobrins::balance {

// The mystery barrel overrides of install campaigns, from the global configs. A reload of the
// global configs replaces the config object, so holders keep the provider and ask again at every
// use.
class IMysteryBarrelCampaignConfigsProvider {
public:
    virtual ~IMysteryBarrelCampaignConfigsProvider() = default;

    virtual const config::MysteryBarrelCampaignConfigs& MysteryBarrelFromCampaignOverrideConfigs() const = 0;
};

}  // namespace tobrins::balance
