/*
 * Settles the install's campaign by asking two sources and keeping the first name found. Both
 * paths end in SetTargetCampaign, which stores the name, saves it, runs the reload hooks and then
 * publishes it. A non-empty SourceCampaign in the statistics record is the one sign that the
 * search is over, and each step that could start it again tests that first. Failed or invalid
 * conversion data is only reported to analytics and never changes the record.
 */
#include "server/CampaignManager.h"

#include <exception>
#include <utility>

#include "platform/log/Logger.h"

namespace tobrins::server {
namespace {

using platform::log::Logger;

}  // namespace

// The statistics proxy is kept as a bare pointer and not owned, so it must outlive the manager.
CampaignManager::CampaignManager(userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
                                 CampaignAttribution attribution, CampaignFromServer server,
                                 AccountAnalytics analytics, CampaignManagerHooks hooks)
    : statistics_(&statistics),
      attribution_(std::move(attribution)),
      server_(std::move(server)),
      analytics_(std::move(analytics)),
      hooks_(std::move(hooks)) {}

// The handlers capture a bare this, so the subscriptions must end before the object does.
CampaignManager::~CampaignManager() {
    Dispose();
}

void CampaignManager::Initialize() {
    // A default-constructed manager has no statistics record. The null test must come first
    // because HasCampaign dereferences the pointer.
    if (statistics_ == nullptr || HasCampaign()) {
        return;
    }
    subscriptions_.Add(attribution_.ConversionDataFailed.Subscribe(
        [this](const std::string& error) { OnConversionDataFailed(error); }));
    subscriptions_.Add(attribution_.ConversionDataInvalidResult.Subscribe(
        [this](const CampaignAttribution::Result& result) { HandleConversionDataInvalidResult(result); }));
    // The SDK is asked before the server, so when both already hold a name the SDK's is stored and
    // the server check returns at once. The subscriptions to later values are made only after this
    // first pass. They stay in place once a campaign is stored, and their handlers then return
    // without effect.
    CheckCampaignFromAfSdk();
    CheckCampaignFromServer();
    subscriptions_.Add(attribution_.ConversionDataSuccessed.Subscribe(
        [this](const std::string&) { CheckCampaignFromAfSdk(); }));
    subscriptions_.Add(
        server_.CampaignStream.Subscribe([this](const UserAppsFlyer&) { CheckCampaignFromServer(); }));
}

void CampaignManager::Dispose() {
    subscriptions_.Dispose();
}

bool CampaignManager::HasCampaign() const {
    return !statistics_->ReadOnly().SourceCampaign.empty();
}

void CampaignManager::CheckCampaignFromAfSdk() {
    if (HasCampaign()) {
        return;
    }
    // Empty stands both for no campaign yet and for a failed read. Nothing is stored in either
    // case, so a later conversion success can try again.
    const std::string campaign = TryParceAppsFlyerParams();
    if (campaign.empty()) {
        return;
    }
    Logger::Log("CampaignManager> AF sdk Campaign: {}", campaign);
    SetTargetCampaign(campaign);
}

// Reads the campaign and reports the conversion data on the way. The result is filled only after
// that report, so an exception up to then returns an empty name, while one from the last mark
// still returns the campaign. The marks 2 to 5 are sent for the watched campaign alone and show
// how far its processing came.
std::string CampaignManager::TryParceAppsFlyerParams() {
    std::string result;
    try {
        const auto param = [this](const char* name) {
            return attribution_.TryGetParamByName ? attribution_.TryGetParamByName(name) : std::string();
        };
        const std::string campaign = param("campaign");
        const bool watched = campaign == WatchedCampaign;
        if (watched) {
            analytics_.Send("tmp_detectCampaign_2", {}, true);
        }
        if (campaign.empty()) {
            return result;
        }
        if (watched) {
            analytics_.Send("tmp_detectCampaign_3", {}, true);
        }
        SendConversionData(campaign, param("media_source"), param("adgroup_id"), param("af_siteid"),
                           param("adset_id"));
        if (watched) {
            analytics_.Send("tmp_detectCampaign_4", {}, true);
        }
        result = campaign;
        if (watched) {
            analytics_.Send("tmp_detectCampaign_5", {}, true);
        }
    } catch (const std::exception& error) {
        Logger::Error("CampaignManager> cannot read the conversion data: {}", error.what());
    }
    return result;
}

void CampaignManager::CheckCampaignFromServer() {
    if (HasCampaign() || !server_.UserAppsFlyerData) {
        return;
    }
    const std::optional<UserAppsFlyer> data = server_.UserAppsFlyerData();
    if (!data || data->Campaign.empty()) {
        return;
    }
    Logger::Log("CampaignManager> ServerCampaign: {}", data->Campaign);
    analytics_.Send("af_serverData", {{"campaign", data->Campaign}, {"media_source", data->MediaSource}});
    // Only the name and the media source are taken from the server's data; the other three fields
    // go out blank.
    SendConversionData(data->Campaign, data->MediaSource, "", "", "");
    SetTargetCampaign(data->Campaign);
}

void CampaignManager::SetTargetCampaign(const std::string& campaign) {
    if (HasCampaign()) {
        return;
    }
    // The record is written and saved before any hook runs, so a hook that reads it finds the new
    // campaign, and one that leads back here is stopped by the check above.
    statistics_->ReadWrite().SourceCampaign = campaign;
    if (hooks_.ForceSaveGlobalRecords) {
        hooks_.ForceSaveGlobalRecords();
    } else {
        // Without the global save hook the statistics record saves itself, so the campaign is
        // written either way.
        statistics_->ForceSave();
    }
    if (hooks_.ReloadAbTests) {
        hooks_.ReloadAbTests();
    }
    if (hooks_.ReloadSpecificConfigs) {
        hooks_.ReloadSpecificConfigs();
    }
    if (hooks_.ReportAbTestsAgain) {
        hooks_.ReportAbTestsAgain();
    }
    // Comes last, so subscribers hear of the campaign after the reload hooks have been called.
    PublishCampaignChanged(campaign);
}

void CampaignManager::OnConversionDataFailed(const std::string& error) {
    if (error.empty()) {
        return;
    }
    analytics_.Report("Af Conversion Failed", error, "CampaignManager::OnConversionDataFailed");
}

void CampaignManager::HandleConversionDataInvalidResult(const CampaignAttribution::Result& result) {
    // Lets through only data that came and was judged invalid. With an install time but no
    // campaign, for example, the event carries has_InstallTime true and has_Campaign false.
    if (!result.IsReceived || result.IsValid) {
        return;
    }
    analytics_.Send(
        "af_FakeCampaign",
        {{"has_InstallTime", result.HasInstallTimeData}, {"has_Campaign", result.HasCampaignData}}, true);
}

void CampaignManager::SendConversionData(const std::string& campaign, const std::string& mediaSource,
                                         const std::string& adGroupId, const std::string& siteId,
                                         const std::string& adSetId) const {
    analytics_.Send("af_conversionData", {{"campaign", campaign},
                                          {"media_source", mediaSource},
                                          {"adgroup_id", adGroupId},
                                          {"af_siteid", siteId},
                                          {"adset_id", adSetId}});
}

}  // namespace tobrins::server
