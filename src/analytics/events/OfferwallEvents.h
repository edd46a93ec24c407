#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ads/OfferwallType.h"
#include "analytics/AnalyticsEventBase.h"

namespace tobrins::ads {
class IBitLabsOfferwallService;
class IOfferwallStateService;
class ITapJoySdk;
struct TapJoyResultData;
}  // namespace tobrins::ads

namespace tobrins::analytics {
struct AppMetricaAdRevenue;
struct AppsFlyerAdRevenueData;
}  // namespace tobrins::analytics

namespace tobrins::analytics::events {

// What the offerwall events read and where their ad-revenue records go.
struct OfferwallEventsSources {
    ads::ITapJoySdk* TapJoy = nullptr;
    const ads::IOfferwallStateService* OfferwallState = nullptr;
    const ads::IBitLabsOfferwallService* BitLabs = nullptr;
    // The newest offerwall points value of the misc record; 0 without a history.
    std::function<std::int32_t()> LastOfferwallPoints;
    // The analytics controller's ad-revenue records; dropped while it has none.
    std::function<void(const AppMetricaAdRevenue&)> SendAppMetricaAdRevenue;
    std::function<void(const AppsFlyerAdRevenueData&)> SendAppsFlyerAdRevenue;
};

// Each opening of the two offerwalls and each reward earned there, as an event and as ad revenue.
// The Tapjoy wall's revenue is estimated from the gems it paid and the player's bonus level.
class OfferwallEvents final : public AnalyticsEventBase {
public:
    // The attribution SDK's code of a mediation of our own.
    static constexpr std::uint64_t CustomMediationNetwork = 1;

    OfferwallEvents(IAnalytics& analytics, OfferwallEventsSources sources);

    // Gems the Tapjoy wall pays per US dollar at a bonus level.
    static double GemsPerDollar(ads::OfferwallType type);

    // Nothing in the game offers a click report yet.
    void OnClicked() const;

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void OnOpened(const ads::TapJoyResultData& result) const;
    void SendOpened(const char* offerwallType) const;
    void OnRevenue(std::int32_t gems) const;
    void OnBitLabsRevenue(float value, std::int32_t gems) const;
    void OnAdRevenuePaid(const std::string& networkName, std::int32_t gems, double revenue) const;
    void SendRevenue(double value, std::int32_t gems, const char* offerwallType) const;
    ads::OfferwallType CurrentType() const;
    // "type": the bonus level 1 to 3; 0, logged, for any other.
    std::int32_t PlayerType() const;
    std::int32_t PointsId() const;
    void SendAndLog(AnalyticsEventInfo& info) const;

    OfferwallEventsSources sources_;
};

}  // namespace tobrins::analytics::events
