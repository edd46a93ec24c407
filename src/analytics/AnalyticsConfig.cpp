/*
 * Reads the analytics configuration from JSON and translates back end names in both directions
 * through one table. Parse builds a local configuration and returns it only when every member was
 * read, so a bad entry yields an exception and no partial result. Members that are absent or null
 * keep their defaults: empty lists and false.
 */
#include "analytics/AnalyticsConfig.h"

#include <stdexcept>

#include "platform/json/Json.h"
#include "platform/json/JsonError.h"

namespace tobrins::analytics {

namespace {

using common::AnalyticsName;
using platform::json::Value;

// Serves both parsing and NameOf; a back end missing here cannot be read by name and is printed as
// a number.
constexpr std::pair<const char*, AnalyticsName> AnalyticsConfigNames[] = {
    {"Dump", AnalyticsName::Dump},
    {"Firebase", AnalyticsName::Firebase},
    {"AppMetrica", AnalyticsName::AppMetrica},
    {"AppsFlyer", AnalyticsName::AppsFlyer},
    {"Facebook", AnalyticsName::Facebook},
    {"Adjust", AnalyticsName::Adjust},
    {"Ostrel", AnalyticsName::Ostrel},
};

// The match is exact and case-sensitive: "Dump" is found, "dump" throws.
AnalyticsName AnalyticsNameFromText(std::string_view text) {
    for (const auto& [name, value] : AnalyticsConfigNames) {
        if (text == name) {
            return value;
        }
    }
    throw std::invalid_argument("unknown analytics back end " + std::string(text));
}

// A string is looked up as a name even if it holds digits, so 0 is read as a number while "0"
// throws.
AnalyticsName AnalyticsNameFromJson(const Value& value) {
    if (value.IsString()) {
        return AnalyticsNameFromText(value.AsString());
    }
    const std::int64_t number = value.AsInt64();
    // Checked before the cast, since a cast alone would let any number through. Ostrel is the
    // upper bound: a back end with a higher value is refused until the bound moves.
    if (number < 0 || number > static_cast<std::int64_t>(AnalyticsName::Ostrel)) {
        throw std::invalid_argument("unknown analytics back end " + std::to_string(number));
    }
    return static_cast<AnalyticsName>(number);
}

// Keeps the order and any duplicates of the array; one unknown item fails the whole list.
std::vector<AnalyticsName> AnalyticsNamesFromJson(const Value* value) {
    std::vector<AnalyticsName> names;
    if (value == nullptr || value->IsNull()) {
        return names;
    }
    for (const Value& item : value->Items()) {
        names.push_back(AnalyticsNameFromJson(item));
    }
    return names;
}

bool BoolOrFalse(const Value* value) {
    return value != nullptr && !value->IsNull() && value->AsBool();
}

}  // namespace

AnalyticsConfig AnalyticsConfig::Parse(std::string_view text) {
    const Value document = platform::json::Parse(text);
    if (!document.IsObject()) {
        throw platform::json::JsonError("the analytics configuration is no object");
    }
    AnalyticsConfig config;
    config.EnabledAnalytics = AnalyticsNamesFromJson(document.Find("enabledAnalytics"));
    config.OnInitializeEnabledAnalytics = AnalyticsNamesFromJson(document.Find("onInitializeAnalytics"));
    config.IsPaymentAnalyticsEnabled = BoolOrFalse(document.Find("isPaymentAnalyticsEnabled"));
    config.IsDebug = BoolOrFalse(document.Find("isDebug"));
    if (const Value* events = document.Find("marketingEvents"); events != nullptr && !events->IsNull()) {
        for (const Value& item : events->Items()) {
            config.MarketingEvents.push_back(item.AsString());
        }
    }
    if (const Value* swaps = document.Find("newUsersSwapMapping"); swaps != nullptr && !swaps->IsNull()) {
        // Keys of a JSON object are text, so they must be back end names; the replacement may be a
        // name or a number. {"Facebook": "Ostrel"} maps Facebook to Ostrel.
        for (const auto& [key, value] : swaps->Members()) {
            config.NewUsersSwapMapping.insert_or_assign(AnalyticsNameFromText(key),
                                                        AnalyticsNameFromJson(value));
        }
    }
    return config;
}

std::string NameOf(AnalyticsName name) {
    for (const auto& [text, value] : AnalyticsConfigNames) {
        if (value == name) {
            return text;
        }
    }
    return std::to_string(static_cast<int>(name));
}

}  // namespace tobrins::analytics
