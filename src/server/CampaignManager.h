#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/ReplaySubject.h"
#include "server/AccountAnalytics.h"
#include "server/Game.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::server {

// What the attribution SDK's bridge says about the install's conversion data.
struct CampaignAttribution {
    // Whether it came, and whether it names an install time and a campaign.
    struct Result {
        bool IsReceived = false;
        bool IsValid = false;
        bool HasInstallTimeData = false;
        bool HasCampaignData = false;

        bool operator==(const Result&) const = default;
    };

    // A parameter of the conversion data by name; empty when absent.
    std::function<std::string(const std::string& name)> TryGetParamByName;
    // One value per conversion-data success.
    platform::reactive::Observable<std::string> ConversionDataSuccessed;
    // The error text of a failed conversion.
    platform::reactive::Observable<std::string> ConversionDataFailed;
    // The current verdict and each new one (an observer gets the current value at once).
    platform::reactive::Observable<Result> ConversionDataInvalidResult;
};

// What the game server says of the player's campaign with a game start.
struct CampaignFromServer {
    // The last campaign data a sign-in brought, if any.
    std::function<std::optional<UserAppsFlyer>()> UserAppsFlyerData;
    // Each later one.
    platform::reactive::Observable<UserAppsFlyer> CampaignStream;
};

// What storing a campaign sets off elsewhere; an unset function does nothing.
struct CampaignManagerHooks {
    // Writes the global records at once.
    std::function<void()> ForceSaveGlobalRecords;
    // Regroups the AB tests and reloads the current mode's configs (neither awaited).
    std::function<void()> ReloadAbTests;
    std::function<void()> ReloadSpecificConfigs;
    // Sends the AB-test activity event again.
    std::function<void()> ReportAbTestsAgain;
};

// The install's advertising campaign, found once per install: from the attribution SDK's
// conversion data or from the game server's answer to a game start, whichever names one first.
// The first name is stored in the statistics record for good; storing it reloads the AB tests and
// the configs and is announced on CampaignChangedStream, which the mystery barrel follows.
//
// Main thread only.
class CampaignManager {
public:
    // The watched campaign whose attribution steps are traced with marks.
    static constexpr const char* WatchedCampaign = "TB_FB_Android_T1_AAA_AEO_29.11.24";

    CampaignManager(userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
                    CampaignAttribution attribution, CampaignFromServer server, AccountAnalytics analytics,
                    CampaignManagerHooks hooks);
    virtual ~CampaignManager();
    CampaignManager(const CampaignManager&) = delete;
    CampaignManager& operator=(const CampaignManager&) = delete;

    // A manager without sources: it learns no campaign.
    CampaignManager() = default;

    // With a stored campaign nothing at all; else checks both sources now and on each new value.
    void Initialize();
    void Dispose();

    // The source campaign, once per change; a new subscriber first gets every value published so far.
    platform::reactive::Observable<std::string> CampaignChangedStream() const { return campaignChanged_; }

protected:
    void PublishCampaignChanged(const std::string& campaign) { campaignChanged_.OnNext(campaign); }

private:
    bool HasCampaign() const;
    void CheckCampaignFromAfSdk();
    std::string TryParceAppsFlyerParams();
    void CheckCampaignFromServer();
    void SetTargetCampaign(const std::string& campaign);
    void OnConversionDataFailed(const std::string& error);
    void HandleConversionDataInvalidResult(const CampaignAttribution::Result& result);
    void SendConversionData(const std::string& campaign, const std::string& mediaSource,
                            const std::string& adGroupId, const std::string& siteId,
                            const std::string& adSetId) const;

    userdata::IUserDataProxy<userdata::StatisticsData>* statistics_ = nullptr;
    CampaignAttribution attribution_;
    CampaignFromServer server_;
    AccountAnalytics analytics_;
    CampaignManagerHooks hooks_;
    platform::reactive::CompositeDisposable subscriptions_;
    platform::reactive::ReplaySubject<std::string> campaignChanged_;
};

}  // namespace tobrins::server
