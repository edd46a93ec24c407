#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tobrins::analytics {

// How the metrics SDK is started.
struct AppMetricaActivationSettings {
    std::string ApiKey;
    bool CrashReporting = true;
    std::int32_t SessionTimeoutSeconds = 90;
    bool LocationTracking = false;
    bool Logs = false;
    bool FirstActivationAsUpdate = false;
    bool DataSendingEnabled = true;
    bool AnrMonitoring = true;
    std::int32_t AnrMonitoringTimeoutSeconds = 5;
};

// One paid ad impression as the metrics SDK takes it.
struct AppMetricaAdRevenue {
    double Revenue = 0.0;
    std::string Currency;
    std::string Precision;
    std::string AdNetwork;
    // Always a rewarded ad, whatever the impression's kind.
    std::string AdType = "Rewarded";
    std::string AdPlacementId;
    std::string AdUnitId;
};

// A purchase's revenue; the receipt's data and signature when the store gave one.
struct AppMetricaRevenue {
    std::int64_t PriceMicros = 0;
    std::string Currency;
    std::optional<std::pair<std::string, std::string>> Receipt;
};

// Custom attributes of the player's profile: texts or numbers.
using AppMetricaProfileAttributes = std::vector<std::pair<std::string, std::variant<std::string, double>>>;

// The calls the game makes of the metrics SDK.
class IAppMetricaSdk {
public:
    virtual ~IAppMetricaSdk() = default;
    // Errors of the activation are the SDK's own; the caller logs them.
    virtual void Activate(const AppMetricaActivationSettings& settings) = 0;
    virtual void ReportEvent(const std::string& name, const std::string& parametersJson) = 0;
    virtual void ReportError(const std::string& identifier, const std::string& message) = 0;
    virtual void ReportRevenue(const AppMetricaRevenue& revenue) = 0;
    virtual void ReportAdRevenue(const AppMetricaAdRevenue& revenue) = 0;
    virtual void ReportUserProfile(const AppMetricaProfileAttributes& attributes) = 0;
    virtual void SetUserProfileID(const std::string& id) = 0;
    virtual void ReportExternalAttribution(const std::string& source, const std::string& data) = 0;
};

}  // namespace tobrins::analytics
