/*
 * Listens to the content management service and turns its start, update and end signals into
 * AppMetrica events. Every event, the directly requested version event included, passes through
 * Send, which stamps the state of the remote content switches and the bundle name at that moment.
 * Send then picks the route: the start-up analytics until a controller is set, that controller
 * afterwards.
 */
#include "analytics/AddressablesAnalytics.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsEventInfo.h"
#include "analytics/TobrinsInitializeAnalyticsController.h"
#include "common/AddressablesManagementService.h"
#include "common/EndLoadRecord.h"
#include "platform/assets/AssetLoader.h"

namespace tobrins::analytics {

AddressablesAnalytics::AddressablesAnalytics(TobrinsInitializeAnalyticsController& earlyAnalytics,
                                             common::AddressablesManagementService& managementService,
                                             Sources sources)
    : earlyAnalytics_(earlyAnalytics), managementService_(managementService), sources_(std::move(sources)) {}

void AddressablesAnalytics::Initialize() {
    // A second call must not subscribe again, or each load signal would be reported twice.
    if (initialized_) {
        return;
    }
    initialized_ = true;
    subscriptions_.Add(managementService_.OnStartLoad().Subscribe([this] {
        AnalyticsEventInfo event("addressables_start_initialization", AnalyticsEventInfo::AppMetricaOnly());
        Send(event);
    }));
    subscriptions_.Add(managementService_.OnUpdate().Subscribe([this] {
        AnalyticsEventInfo event("addressables_has_update", AnalyticsEventInfo::AppMetricaOnly());
        Send(event);
    }));
    subscriptions_.Add(managementService_.OnEndLoad().Subscribe(
        [this](const common::EndLoadRecord& record) { OnEndLoad(record); }));
}

void AddressablesAnalytics::OnEndLoad(const common::EndLoadRecord& record) {
    AnalyticsEventInfo event("addressables_end_initialization", AnalyticsEventInfo::AppMetricaOnly());
    event.Parameters.insert_or_assign("Reason", platform::json::Value(record.Reason));
    // "Exception" is present only when the load ended with one; "Reason" is there either way.
    if (record.Exception) {
        event.Parameters.insert_or_assign(
            "Exception", platform::json::Value(platform::log::DescribeException(record.Exception)));
    }
    Send(event);
}

void AddressablesAnalytics::SendRemoteUpdateVersionEvent() {
    AnalyticsEventInfo event("addressables_test_value", AnalyticsEventInfo::AppMetricaOnly());
    // Without a RemoteUpdateVersion source the value is an empty string, so the parameter is never
    // absent.
    event.Parameters.insert_or_assign(
        "value",
        platform::json::Value(sources_.RemoteUpdateVersion ? sources_.RemoteUpdateVersion() : std::string()));
    Send(event);
}

// Searches the locators in their order and returns at the first key that holds both fragments,
// wherever they stand in it. "gamedesign_assets_all_1.bundle" matches, "gamedesign_assets_all"
// alone does not.
std::string AddressablesAnalytics::BundleName() {
    for (const platform::assets::AssetLocator& locator :
         platform::assets::AssetLoader::Current().Locators()) {
        for (const std::string& key : locator.keys) {
            if (key.find(".bundle") != std::string::npos &&
                key.find("gamedesign_assets_all") != std::string::npos) {
                return key;
            }
        }
    }
    return "not found bundle name";
}

void AddressablesAnalytics::Send(AnalyticsEventInfo& eventInfo) {
    // Read anew for each event, since the switch can change between two of them. A missing source
    // and a source without a value both end as false.
    const std::optional<bool> disabled =
        sources_.DisableRemotesLoading ? sources_.DisableRemotesLoading() : std::optional<bool>();
    eventInfo.Parameters.insert_or_assign("remotes_loading_disabled_firebase",
                                          platform::json::Value(disabled.value_or(false)));
    // Inverted on purpose of the name: the service tells whether updates are enabled, the
    // parameter whether they are disabled, so enabled = true is sent as false.
    eventInfo.Parameters.insert_or_assign(
        "remotes_loading_disabled_build",
        platform::json::Value(!managementService_.IsRemoteUpdateEnabledByBuild()));
    eventInfo.Parameters.insert_or_assign("bundle_name", platform::json::Value(BundleName()));
    if (controller_ != nullptr) {
        controller_->SendEvent(eventInfo);
    } else {
        earlyAnalytics_.SendEvent(eventInfo);
    }
}

}  // namespace tobrins::analytics
