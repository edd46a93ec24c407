/*
 * Answers whether the player's install campaign is among given names or groups. The two shorter
 * IsActive overloads pass through the one with the output name, which signals the query, reads the
 * campaign from the statistics record, picks the config in force and stops at the first match.
 * Standard exceptions raised during the lookup are logged and answered with false.
 */
#include "ads/CampaignsService.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/json/Json.h"
#include "platform/log/Logger.h"

namespace tobrins::ads {

std::shared_ptr<const ads::CampaignsConfig> CampaignsService::CampaignsConfig() const {
    // The remote config counts only if it is present and flagged as differing from its default;
    // otherwise the global one is used.
    if (auto remote = remoteConfig_.Kept<ads::CampaignsConfig>();
        remote != nullptr && remote->IsNotDefaultValue()) {
        return remote;
    }
    // The global config outlives the service; the pointer owns nothing.
    return std::shared_ptr<const ads::CampaignsConfig>(std::shared_ptr<const void>(),
                                                       &campaigns_.CampaignsConfig());
}

bool CampaignsService::IsActive(const std::string& campaignOrCampaignGroup) {
    std::string match;
    return IsActive(std::vector<std::string>{campaignOrCampaignGroup}, match);
}

bool CampaignsService::IsActive(const std::vector<std::string>& campaignsAndCampaignGroups) {
    std::string match;
    return IsActive(campaignsAndCampaignGroups, match);
}

bool CampaignsService::IsActive(const std::vector<std::string>& campaignsAndCampaignGroups,
                                std::string& matchGroupOrCampaign) {
    matchGroupOrCampaign.clear();
    anyQuery_.OnNext();
    try {
        const std::string& campaign = statistics_.Statistics().ReadOnly().SourceCampaign;
        // Without a known install campaign the answer is false before any config is fetched or
        // result logged.
        if (campaign.empty()) {
            return false;
        }
        const std::shared_ptr<const ads::CampaignsConfig> config = CampaignsConfig();
        for (const std::string& name : campaignsAndCampaignGroups) {
            const auto group = config->Groups.find(name);
            // A name that is a key in Groups is tested by its members, any other name by equality.
            // With campaign "x" and a group "g" holding "x" and "y", the list "z", "g", "x"
            // matches at "g" and "x" is no longer looked at.
            const bool matches =
                group == config->Groups.end()
                    ? name == campaign
                    : std::find(group->second.begin(), group->second.end(), campaign) != group->second.end();
            if (matches) {
                matchGroupOrCampaign = name;
                break;
            }
        }
        const bool active = !matchGroupOrCampaign.empty();
        // The install campaign itself stays out of the log.
        platform::log::Logger::Log(
            "CampaignsService> Is user has any of this company's and groups:\n{} \n as source company. "
            "Result: {} "
            "Current campaigns config:\n {}",
            platform::json::ToJson(campaignsAndCampaignGroups), active ? "True" : "False",
            platform::json::ToJson(*config));
        return active;
    } catch (const std::exception& error) {
        std::string names;
        // Writing the names as JSON may be what failed above, so it is guarded again here to keep
        // the error handler from throwing itself.
        try {
            names = platform::json::ToJson(campaignsAndCampaignGroups);
        } catch (const std::exception&) {
            names = "?";
        }
        platform::log::Logger::Exception(error, "Campaigns error. campaignsAndCampaignGroups: " + names);
        // A match may already have been stored when building the log line threw; clearing it keeps
        // the output in step with the false result.
        matchGroupOrCampaign.clear();
        return false;
    }
}

}  // namespace tobrins::ads
