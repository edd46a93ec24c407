#pragma once

namespace tobrins::config {

class CampaignsConfig;

// The install campaigns and their groups, for services that need only them. The global configs
// answer from their current set, which a reload replaces: ask again instead of keeping the config.
class ICampaignsConfigProvider {
public:
    virtual ~ICampaignsConfigProvider() = default;

    virtual const config::CampaignsConfig& CampaignsConfig() const = 0;

protected:
    ICampaignsConfigProvider() = default;
    ICampaignsConfigProvider(const ICampaignsConfigProvider&) = default;
    ICampaignsConfigProvider& operator=(const ICampaignsConfigProvider&) = default;
};

}  // namespace tobrins::config
