#pragma once

#include <string>

namespace tobrins::analytics {

struct AnalyticsConfig;

// The names the attribution, social and app analytics services know an event by; empty when the
// event does not go to that service. Only the configuration's marketing events qualify.
struct AnalyticsMarketingNames {
    static bool IsMarketingEvent(const AnalyticsConfig& config, const std::string& eventName);
    static std::string AppsFlyerName(const AnalyticsConfig& config, const std::string& eventName);
    static std::string FacebookName(const AnalyticsConfig& config, const std::string& eventName);
    static std::string FirebaseName(const AnalyticsConfig& config, const std::string& eventName);
};

}  // namespace tobrins::analytics
