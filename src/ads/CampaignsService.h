#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/CampaignsConfig.h"
#include "ads/ICampaignsConfigProvider.h"
#include "config/FirebaseRemoteConfigContainer.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "userdata/IStatisticsDataProvider.h"

namespace tobrins::ads {

// Whether the player came from an install campaign: the source campaign kept in the statistics
// record, matched against campaign names and campaign groups of the campaigns config. One for the
// run; no query throws.
class CampaignsService {
public:
    CampaignsService(const ads::ICampaignsConfigProvider& campaigns,
                     userdata::IStatisticsDataProvider& statistics,
                     config::FirebaseRemoteConfigContainer& remoteConfig)
        : campaigns_(campaigns), statistics_(statistics), remoteConfig_(remoteConfig) {}
    CampaignsService(const CampaignsService&) = delete;
    CampaignsService& operator=(const CampaignsService&) = delete;

    // Emits at the start of every query, also one that finds no install campaign.
    platform::reactive::Observable<platform::reactive::Unit> AnyQueryStream() const {
        return anyQuery_.AsObservable();
    }

    // The config in force: the remote one when the remote configuration holds a value other than
    // its default, else the global config's.
    std::shared_ptr<const ads::CampaignsConfig> CampaignsConfig() const;

    // True when the player's install campaign is the campaign, or one of the group's campaigns
    // when the name is a group's.
    bool IsActive(const std::string& campaignOrCampaignGroup);
    bool IsActive(const std::vector<std::string>& campaignsAndCampaignGroups);
    // As above; `matchGroupOrCampaign` gets the given name that matched first in list order (a
    // group's name for a campaign of the group), empty otherwise. A group's name is never compared
    // as a campaign itself; the comparison is exact and case-sensitive.
    bool IsActive(const std::vector<std::string>& campaignsAndCampaignGroups,
                  std::string& matchGroupOrCampaign);

private:
    const ads::ICampaignsConfigProvider& campaigns_;
    userdata::IStatisticsDataProvider& statistics_;
    config::FirebaseRemoteConfigContainer& remoteConfig_;
    platform::reactive::Subject<platform::reactive::Unit> anyQuery_;
};

}  // namespace tobrins::ads
