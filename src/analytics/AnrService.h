#pragma once

#include <functional>
#include <optional>
#include <string>

#include "analytics/AnrManager.h"

namespace tobrins::analytics {

class IAnalytics;
class TobrinsInitializeAnalyticsController;

// Turns each report of the watchdog into the analytics event "anr": through the start-up
// analytics until the game scene hands it the game's analytics.
class AnrService {
public:
    // What is known of the rewarded ad at the moment of a report.
    struct AdFacts {
        std::function<std::optional<std::string>()> AdInfo;
        std::function<std::string()> AdStateName;
    };

    // The clock gives the game's unscaled time in seconds.
    AnrService(AnrManager& manager, TobrinsInitializeAnalyticsController& onStartAnalytics,
               std::function<double()> unscaledTime = {});
    ~AnrService();

    void Initialize();
    void Dispose();
    void Start() { manager_.Start(); }
    void Stop() { manager_.Stop(); }

    void SetAnalyticsController(IAnalytics* analytics) { analyticsController_ = analytics; }
    void SetAd(std::optional<AdFacts> ad) { ad_ = std::move(ad); }

    // The "json_str" of the event of a report.
    std::string EventJson(const std::string& report) const;

private:
    void OnAnrReported(const std::string& report);

    AnrManager& manager_;
    TobrinsInitializeAnalyticsController& onStartAnalytics_;
    std::function<double()> unscaledTime_;
    IAnalytics* analyticsController_ = nullptr;
    std::optional<AdFacts> ad_;
    AnrManager::Token token_ = 0;
};

}  // namespace tobrins::analytics
