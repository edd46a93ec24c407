#pragma once

#include <exception>
#include <string>
#include <vector>

#include "common/IEnumerableExtensions.h"
#include "config/CampaignsConfig.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "config/ICampaignsConfigProvider.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "userdata/IStatisticsDataProvider.h"

namespace tobrins::ads {

// Whether the player came from an install campaign: the source campaign kept in the statistics
// record, matched against campaign names and campaign groups of the campaigns config.
class CampaignsService {
public:
    CampaignsService(const config::ICampaignsConfigProvider& campaigns,
                     userdata::IStatisticsDataProvider& statistics,
                     config::FirebaseRemoteConfigContainer& remoteConfig)
        : campaigns_(campaigns), statistics_(statistics), remoteConfig_(remoteConfig) {}
    CampaignsService(const CampaignsService&) = delete;
    CampaignsService& operator=(const CampaignsService&) = delete;

    // Emits at the start of every query.
    platform::reactive::Observable<platform::reactive::Unit> AnyQueryStream() const {
        return anyQuery_.AsObservable();
    }

    // True when the player's install campaign is one of the names, a name that is a campaign group
    // standing for each campaign of the group; `matchGroupOrCampaign` gets the first name, in list
    // order, that matches (empty otherwise). An error inside the query counts as no campaign.
    bool IsActive(const std::vector<std::string>& campaignsAndCampaignGroups,
                  std::string& matchGroupOrCampaign) {
        matchGroupOrCampaign.clear();
        anyQuery_.OnNext();
        try {
            const std::string& campaign = statistics_.Statistics().ReadOnly().SourceCampaign;
            if (campaign.empty()) {
                return false;
            }
            const auto& groups = campaigns_.CampaignsConfig().Groups;
            for (const std::string& name : campaignsAndCampaignGroups) {
                bool matches = name == campaign;
                if (const auto group = groups.find(name); !matches && group != groups.end()) {
                    for (const std::string& member : group->second) {
                        matches = matches || member == campaign;
                    }
                }
                if (matches) {
                    matchGroupOrCampaign = name;
                    break;
                }
            }
            const bool active = !matchGroupOrCampaign.empty();
            platform::log::Logger::Log(
                "Campaigns> Is campaign {} among [{}]: {} {}", campaign,
                common::IEnumerableExtensions::JoinWithComma(campaignsAndCampaignGroups), active,
                matchGroupOrCampaign);
            return active;
        } catch (const std::exception& error) {
            platform::log::Logger::Exception(error, "Campaigns error.");
            matchGroupOrCampaign.clear();
            return false;
        }
    }

private:
    const config::ICampaignsConfigProvider& campaigns_;
    userdata::IStatisticsDataProvider& statistics_;
    config::FirebaseRemoteConfigContainer& remoteConfig_;
    platform::reactive::Subject<platform::reactive::Unit> anyQuery_;
};

}  // namespace tobrins::ads
