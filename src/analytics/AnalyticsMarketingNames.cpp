/*
 * Translates a game event's name into the one each service expects. A lookup first requires the
 * event to be in the configured marketing list, then applies that service's special names, and
 * otherwise returns the name unchanged.
 */
#include "analytics/AnalyticsMarketingNames.h"

#include <algorithm>

#include "analytics/AnalyticsConfig.h"

namespace tobrins::analytics {

// Compares whole names, case included; with an empty list no event qualifies.
bool AnalyticsMarketingNames::IsMarketingEvent(const AnalyticsConfig& config, const std::string& eventName) {
    return std::find(config.MarketingEvents.begin(), config.MarketingEvents.end(), eventName) !=
           config.MarketingEvents.end();
}

std::string AnalyticsMarketingNames::AppsFlyerName(const AnalyticsConfig& config,
                                                   const std::string& eventName) {
    // app_launch is held back even when it is configured.
    if (!IsMarketingEvent(config, eventName) || eventName == "app_launch") {
        return {};
    }
    if (eventName == "tutorial_completion") {
        return "af_tutorial_completion";
    }
    if (eventName == "level_achieved") {
        return "af_level_achieved";
    }
    return eventName;
}

std::string AnalyticsMarketingNames::FacebookName(const AnalyticsConfig& config,
                                                  const std::string& eventName) {
    if (!IsMarketingEvent(config, eventName) || eventName == "app_launch") {
        return {};
    }
    if (eventName == "tutorial_completion") {
        return "fb_mobile_tutorial_completion";
    }
    // level_achieved has no special name here and passes through as it is.
    return eventName;
}

std::string AnalyticsMarketingNames::FirebaseName(const AnalyticsConfig& config,
                                                  const std::string& eventName) {
    if (!IsMarketingEvent(config, eventName)) {
        return {};
    }
    // A configured app_launch becomes session_start, while tutorial_completion keeps its name.
    return eventName == "app_launch" ? std::string("session_start") : eventName;
}

}  // namespace tobrins::analytics
