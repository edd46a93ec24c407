/*
 * Connects the playable ads service to the rest of the project through an adapter and a web view
 * factory. The adapter keeps no state of its own beyond the root: each question is answered from
 * the module that owns the value, and the service's writes and analytics go out by the same path.
 * Binding creates the two collaborators before the service, and releasing runs in the opposite
 * order.
 */
#include <memory>
#include <string>

#include "ads/IPlayableAdsInputs.h"
#include "ads/PlayableAdsService.h"
#include "analytics/AnalyticsEventInfo.h"
#include "analytics/AppsFlyerSdkBridge.h"
#include "analytics/SdkProvider.h"
#include "analytics/TobrinsAnalyticsController.h"
#include "events/EventsService.h"
#include "platform/device/DeviceInfo.h"
#include "platform/sdk/DesktopWebView.h"
#include "startup/roots/GlobalSdkBridges.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/AdsModule.h"
#include "startup/roots/project/GlobalAnalyticsModule.h"
#include "startup/roots/project/PlatformModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/FirstEnterData.h"
#include "userdata/MiscData.h"

namespace tobrins::startup {

namespace {

// The playable's view of the run: the attribution's campaign, the records and the analytics.
class ProjectPlayableAdsInputs final : public ads::IPlayableAdsInputs {
public:
    explicit ProjectPlayableAdsInputs(ProjectContext& ctx) : ctx_(ctx) {}

    // The campaign is looked up by the key that the ads service defines, so the service and this
    // adapter share one spelling of it.
    std::string InstallCampaign() const override {
        return ctx_.Platform().SdkBridges().SdkProvider().AppsFlyerSdk().TryGetAppsflyerParamByName(
            std::string(ads::PlayableAdsService::AppsFlayerCampaignParamKey));
    }
    bool IsFirstEnter() const override {
        return ctx_.Records().GlobalUserDataContainer().FirstEnterData().ReadOnly().IsFirstEnter();
    }
    // Asks for write access to the global record and raises the flag; nothing in this adapter
    // lowers it again, and repeated calls leave the same result.
    void SavePlayableAdsBetweenLevels() override {
        ctx_.Records().GlobalUserDataContainer().MiscData().ReadWrite().PlayableAdsBetweenLevels = true;
    }
    bool IsMainMode() const override { return events::EventsService::IsMainMode(); }
    platform::numeric::BigInteger CurrentElixir() const override {
        return ctx_.Records().UserDataContainer().ElixirReadOnly().Value();
    }
    void SendAnalytics(const std::string& eventName, const std::string& source) override {
        analytics::AnalyticsEventInfo info(eventName, analytics::AnalyticsEventInfo::AllAnalytics());
        // Sets the source whether or not the event already has a parameter of that name; an
        // existing value would be replaced.
        info.Parameters.insert_or_assign("source", platform::json::Value(source));
        ctx_.GlobalAnalytics().TobrinsAnalyticsController().SendEvent(info);
    }
    platform::sdk::WebViewFrame FullScreen() const override {
        const platform::device::ScreenSize screen = platform::device::DeviceInfo::Current().Screen();
        // The frame starts at the origin and takes the current screen size, so a 1920 by 1080
        // screen gives {0, 0, 1920, 1080}.
        return {0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    }

private:
    ProjectContext& ctx_;
};

}  // namespace

void AdsModule::BindPlayableAds() {
    webViews_ = std::make_unique<platform::sdk::DesktopWebViewFactory>();
    playableInputs_ = std::make_unique<ProjectPlayableAdsInputs>(ctx_);
    // The service is handed both objects by dereference, so they have to exist by now.
    playableAds_ = std::make_unique<ads::PlayableAdsService>(*playableInputs_, *webViews_);
}

// The service goes first because it was handed the other two. Resetting an empty pointer does
// nothing, so a call before binding or a second call is harmless.
void AdsModule::ReleasePlayableAds() {
    playableAds_.reset();
    playableInputs_.reset();
    webViews_.reset();
}

}  // namespace tobrins::startup
