#pragma once

#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/ReplaySubject.h"

namespace tobrins::server {

// The player's install campaign as the accounts learn it.
//
// Declared here with what the balance reads; storing the campaign in the statistics record and
// reloading the AB tests on a new one come with the accounts. Until then no campaign is published.
class CampaignManager {
public:
    CampaignManager() = default;
    virtual ~CampaignManager() = default;
    CampaignManager(const CampaignManager&) = delete;
    CampaignManager& operator=(const CampaignManager&) = delete;

    // The source campaign, once per change; a new subscriber first gets every value published so far.
    platform::reactive::Observable<std::string> CampaignChangedStream() const { return campaignChanged_; }

protected:
    void PublishCampaignChanged(const std::string& campaign) { campaignChanged_.OnNext(campaign); }

private:
    platform::reactive::ReplaySubject<std::string> campaignChanged_;
};

}  // namespace tobrins::server
