/*
 * Filters analytics events down to those with a marketing name in the config and passes them to
 * the SDK bridge as flat text maps. SendEvent looks up the name, lets Values pick and convert the
 * fields, and falls back to an empty map when that throws. Purchases and ad revenue skip this
 * lookup and go straight to the bridge. Starting the SDK is left to the bridge; Initialize only
 * signals readiness.
 */
#include "analytics/AppsFlyerAnalyticsAdapter.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include <fmt/format.h>

#include "analytics/AnalyticsMarketingNames.h"
#include "analytics/AppsFlyerSdkBridge.h"
#include "platform/json/JsonError.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics {

namespace {

using platform::json::Value;

// Throws instead of returning null, so Values can chain a conversion onto the result; SendEvent
// catches it.
const Value& AppsFlyerRequired(const AnalyticsEventInfo& eventInfo, const std::string& key) {
    const Value* value = eventInfo.Find(key);
    if (value == nullptr) {
        throw platform::json::JsonError("the event has no " + key);
    }
    return *value;
}

// The text of a value as the service shows it: a text as it is, anything else as JSON writes it.
std::string AppsFlyerText(const Value& value) {
    if (value.IsString()) {
        return value.AsString();
    }
    if (value.IsNumber()) {
        return value.NumberText();
    }
    if (value.IsBool()) {
        return value.AsBool() ? "True" : "False";
    }
    // Null, lists and objects end here and make the whole set of values fail.
    throw platform::json::JsonError("a value of kind " +
                                    std::string(platform::json::ToString(value.GetKind())) + " has no text");
}

}  // namespace

AppsFlyerAnalyticsAdapter::AppsFlyerAnalyticsAdapter(const AnalyticsConfig& config,
                                                     AppsFlyerSdkBridge& bridge, bool isDebugBuild)
    : config_(config), bridge_(bridge), isDebugBuild_(isDebugBuild) {}

platform::task::Task<> AppsFlyerAnalyticsAdapter::Initialize() {
    co_await platform::task::Task<>::FromResult();
    initialized_.OnNext();
}

std::map<std::string, std::string> AppsFlyerAnalyticsAdapter::Values(const std::string& appsFlyerName,
                                                                     const AnalyticsEventInfo& eventInfo) {
    std::map<std::string, std::string> values;
    if (appsFlyerName == "af_level_achieved") {
        const std::int64_t level = AppsFlyerRequired(eventInfo, "level").AsInt64();
        if (level < INT32_MIN || level > INT32_MAX) {
            throw platform::json::JsonError("the level is no 32-bit number");
        }
        // The addition is done in 64 bits, so even the largest 32-bit level cannot overflow; level
        // 0 is sent as 1.
        values["af_level"] = std::to_string(level + 1);
        const std::int64_t minutes = AppsFlyerRequired(eventInfo, "duration").AsInt64();
        // The event's duration is multiplied by 60, so 2 is sent as 120.
        values["duration"] = fmt::format("{}", static_cast<double>(minutes) * 60.0);
        values["device_id"] = AppsFlyerRequired(eventInfo, "device_id").AsString();
    }
    // These three are needed whatever the event's name; one absent field discards the values
    // gathered above too.
    values["u"] = AppsFlyerText(AppsFlyerRequired(eventInfo, "uid"));
    values["se"] = AppsFlyerText(AppsFlyerRequired(eventInfo, "server_time_ok"));
    values["au"] = AppsFlyerText(AppsFlyerRequired(eventInfo, "authorization_ok"));
    return values;
}

void AppsFlyerAnalyticsAdapter::SendEvent(AnalyticsEventInfo& eventInfo) {
    const std::string name = AnalyticsMarketingNames::AppsFlyerName(config_, eventInfo.Name);
    // An event without a marketing name is dropped without a log entry.
    if (name.empty()) {
        return;
    }
    platform::log::Logger::Log("AppsFlyer.sendEvent name:{}", name);
    std::map<std::string, std::string> values;
    try {
        values = Values(name, eventInfo);
    } catch (const std::exception& error) {
        platform::log::Logger::Exception(error, "AppsFlyer> the event's values");
        // An event with bad data still goes out, only without values, so the service at least
        // learns its name.
        values = fallbackValues_;
    }
    bridge_.SendEvent(name, values);
}

void AppsFlyerAnalyticsAdapter::SendPurchaseEvent(AnalyticsPurchaseEventInfo& eventInfo) {
    // Keeps the purchases of debug builds out of the reported revenue.
    if (isDebugBuild_) {
        return;
    }
    std::string currency = eventInfo.IsoCurrency();
    // toupper needs a value in the range of unsigned char; a negative char would be undefined
    // behaviour. "usd" becomes "USD".
    std::transform(currency.begin(), currency.end(), currency.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    bridge_.SendEvent("af_purchase", {{"af_currency", currency},
                                      {"af_revenue", fmt::format("{}", eventInfo.LocalizedPrice())},
                                      {"af_quantity", "1"}});
}

void AppsFlyerAnalyticsAdapter::OnAdRevenuePaid(const AppsFlyerAdRevenueData& record) {
    bridge_.AdRevenuePaid(record);
}

std::string AppsFlyerAnalyticsAdapter::GetAppsFlyerId() const {
    return bridge_.Id();
}

}  // namespace tobrins::analytics
