/*
 * Passes events to the app analytics SDK and sets up its crash reporting. Initialize turns both
 * collections on and gives them the same device id before it signals that the module is ready. An
 * event with a marketing name goes out under that name without parameters; others keep their own
 * name and carry their parameters as text.
 */
#include "analytics/FirebaseAnalyticsAdapter.h"

#include "analytics/AnalyticsMarketingNames.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "platform/json/Json.h"

namespace tobrins::analytics {

FirebaseAnalyticsAdapter::FirebaseAnalyticsAdapter(const AnalyticsConfig& config, IFirebaseAnalyticsSdk& sdk)
    : config_(config), sdk_(sdk) {}

platform::task::Task<> FirebaseAnalyticsAdapter::Initialize() {
    sdk_.SetAnalyticsCollectionEnabled(true);
    sdk_.SetCrashlyticsCollectionEnabled(true);
    const std::string deviceId = common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier();
    sdk_.SetCrashlyticsUserId(deviceId);
    sdk_.SetUserId(deviceId);
    co_await platform::task::Task<>::FromResult();
    initialized_.OnNext();
}

void FirebaseAnalyticsAdapter::SendEvent(AnalyticsEventInfo& eventInfo) {
    const std::string marketingName = AnalyticsMarketingNames::FirebaseName(config_, eventInfo.Name);
    if (!marketingName.empty()) {
        sdk_.LogEvent(marketingName, {});
        return;
    }
    FirebaseParameters parameters;
    for (const auto& [key, value] : eventInfo.Parameters) {
        // A null keeps its key but has no text, which sets it apart from an empty string.
        if (value.IsNull()) {
            parameters.push_back({key, std::optional<std::string>()});
        } else if (value.IsString()) {
            // Strings skip Dump, which would add quotes: abc would arrive as "abc". Other values
            // need it, so the number 5 becomes the text 5.
            parameters.push_back({key, std::optional<std::string>(value.AsString())});
        } else {
            parameters.push_back({key, std::optional<std::string>(platform::json::Dump(value))});
        }
    }
    sdk_.LogEvent(eventInfo.Name, parameters);
}

void FirebaseAnalyticsAdapter::OnAdRevenuePaid(const FirebaseParameters& parameters) {
    sdk_.LogEvent("ad_impression", parameters);
}

}  // namespace tobrins::analytics
