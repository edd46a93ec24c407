/*
 * Stands between the game and the attribution SDK in both directions. Outgoing calls are
 * forwarded, and either form of Initialize starts the SDK. Incoming conversion data is parsed into
 * a map of fields, judged for an install time and a campaign, and announced through reactive
 * streams, after which single fields can be read by name. Failures travel on a separate stream,
 * and the link callbacks only write to the log.
 */
#include "analytics/AppsFlyerSdkBridge.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "analytics/AppsFlyerAdRevenueData.h"
#include "analytics/AppsFlyerDeepLink.h"
#include "analytics/IAppsFlyerSdk.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "platform/time/WallClock.h"

namespace tobrins::analytics {
namespace {

// Text comes back without quotes; a number, boolean or nested value comes back as its JSON, so 5
// gives "5".
std::string AppsFlyerFieldText(const platform::json::Value& value) {
    return value.IsString() ? value.AsString() : platform::json::Dump(value);
}

}  // namespace

AppsFlyerSdkBridge::AppsFlyerSdkBridge(IAppsFlyerSdk& sdk, std::string devKey, std::string storeAppId)
    : sdk_(sdk), devKey_(std::move(devKey)), storeAppId_(std::move(storeAppId)) {}

void AppsFlyerSdkBridge::Initialize() {
    Start();
}

void AppsFlyerSdkBridge::Initialize(const std::string& id, bool isDebug) {
    // Both settings go in before Start, so they already hold when the SDK begins its work.
    sdk_.SetCustomerUserId(id);
    sdk_.SetDebugMode(isDebug);
    Start();
}

void AppsFlyerSdkBridge::Start() {
    sdk_.Start(devKey_, storeAppId_);
}

void AppsFlyerSdkBridge::SetCustomerUserId(const std::string& id) {
    sdk_.SetCustomerUserId(id);
}

void AppsFlyerSdkBridge::SetDebugMode(bool isDebug) {
    sdk_.SetDebugMode(isDebug);
}

void AppsFlyerSdkBridge::SendEvent(const std::string& eventName,
                                   const std::map<std::string, std::string>& values) {
    sdk_.SendEvent(eventName, values);
}

void AppsFlyerSdkBridge::AdRevenuePaid(const AppsFlyerAdRevenueData& data) {
    AppsFlyerAdRevenueData record = data;
    // Works on a copy, as the caller's record is const; the SDK then gets an empty map in place of
    // none.
    if (!record.AdditionalParameters) {
        record.AdditionalParameters.emplace();
    }
    sdk_.LogAdRevenue(record);
}

std::string AppsFlyerSdkBridge::Id() const {
    return sdk_.AppsFlyerId();
}

std::string AppsFlyerSdkBridge::TryGetAppsflyerParamByName(const std::string& name) const {
    const auto found = conversionData_.find(name);
    // Callers get the same empty string for a missing field, a null one and an empty text, and the
    // judgement of conversion data relies on that.
    if (found == conversionData_.end() || found->second.IsNull()) {
        return {};
    }
    return AppsFlyerFieldText(found->second);
}

platform::reactive::Observable<std::string> AppsFlyerSdkBridge::ConversionDataFailed() const {
    // Drops the property's empty initial value, so the dereference in Select has something to read
    // each time.
    return conversionFailure_.Where([](const std::optional<std::string>& error) { return error.has_value(); })
        .Select([](const std::optional<std::string>& error) { return *error; });
}

void AppsFlyerSdkBridge::onConversionDataSuccess(const std::string& conversionData) {
    // Cleared before parsing, so a document that fails leaves no fields of an earlier one behind.
    conversionData_.clear();
    try {
        const platform::json::Value document = platform::json::Parse(conversionData);
        // Valid JSON of another kind, such as a list, is not logged as an error; it just leaves
        // the map empty.
        if (document.IsObject()) {
            for (const auto& [key, value] : document.Members()) {
                conversionData_.insert_or_assign(key, value);
            }
        }
    } catch (...) {
        platform::log::Logger::Error("AppsFlyer conversion data could not be read: {}",
                                     platform::log::DescribeException(std::current_exception()));
    }
    // The fields name the campaign and may carry the player's own parameters: only their number
    // goes to the log.
    platform::log::Logger::Log("AF conversion data: {} fields", conversionData_.size());
    try {
        const bool contains = conversionData.find("install_time") != std::string::npos;
        const bool installTime = contains && !TryGetAppsflyerParamByName("install_time").empty();
        const bool campaign = !TryGetAppsflyerParamByName("campaign").empty();
        // Published only when something is missing: {"install_time":"x","campaign":null} gives
        // received, not valid, install time yes, campaign no. Complete data leaves the property as
        // it was.
        if (!(contains && installTime && campaign)) {
            invalidResult_.SetValue(AppsFlyerConversionResult{true, false, installTime, campaign});
        }
    } catch (...) {
        platform::log::Logger::Error("AppsFlyer conversion data could not be judged: {}",
                                     platform::log::DescribeException(std::current_exception()));
    }
    // Runs after the map is filled, so subscribers can read fields by name; the raw text goes out
    // even when parsing failed.
    conversionSuccess_.OnNext(conversionData);
    // Unreadable or empty data leaves the time and count of an earlier success in place.
    if (!conversionData_.empty()) {
        conversionSuccessTime_ = platform::time::WallClock::Current().UtcNow();
        conversionSuccessDataCount_ = std::to_string(conversionData_.size());
    }
}

void AppsFlyerSdkBridge::onConversionDataFail(const std::string& error) {
    // Forced, so that a repeated failure with the same text still reaches the subscribers.
    conversionFailure_.SetValueAndForceNotify(error);
}

void AppsFlyerSdkBridge::onAppOpenAttribution(const std::string& /*attributionData*/) {
    // The attribution data names the link the player opened, which may carry their ids.
    platform::log::Logger::Error("AppsFlyer OpenAttribution: received");
}

void AppsFlyerSdkBridge::onAppOpenAttributionFailure(const std::string& error) {
    platform::log::Logger::Error("AppsFlyer OpenAttributionFailure: {}", error);
}

void AppsFlyerSdkBridge::DeepLinkCallBack(const AppsFlyerDeepLink* deepLink) {
    if (deepLink == nullptr) {
        platform::log::Logger::Error("AppsFlyer DeepLink Callback args are Null");
        return;
    }
    // The link's values may be the player's; their keys say enough to follow a link up.
    std::string keys;
    for (const auto& entry : deepLink->Data) {
        // The comma goes in front of a key once something has been written: keys a and b give
        // "a,b".
        keys += fmt::format("{}{}", keys.empty() ? "" : ",", entry.first);
    }
    platform::log::Logger::Error(
        "AppsFlyer DeepLink Callback Status: {} Error: {} Campaign: {}CampaignId: {} Args: {}",
        deepLink->Status, deepLink->Error, deepLink->Campaign, deepLink->CampaignId, keys);
}

}  // namespace tobrins::analytics
