#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/AnalyticsName.h"

namespace tobrins::analytics {

// Which back ends run and what they receive (the built-in "analytics" text).
struct AnalyticsConfig {
    std::vector<common::AnalyticsName> EnabledAnalytics;
    // Started early, before the game's analytics is ready.
    std::vector<common::AnalyticsName> OnInitializeEnabledAnalytics;
    bool IsPaymentAnalyticsEnabled = false;
    // A debug configuration reports no purchases.
    bool IsDebug = false;
    // The events the attribution and social back ends receive.
    std::vector<std::string> MarketingEvents;
    // For players who never had the key back end loaded, the value replaces it.
    std::map<common::AnalyticsName, common::AnalyticsName> NewUsersSwapMapping;

    // Back ends by member name, or by number. Throws platform::json::JsonError for text that is
    // no such object and std::invalid_argument for an unknown back end.
    static AnalyticsConfig Parse(std::string_view text);
};

// The member name of a back end ("Dump"); its number for a value outside the list.
std::string NameOf(common::AnalyticsName name);

}  // namespace tobrins::analytics
