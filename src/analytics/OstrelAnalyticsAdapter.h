#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string_view>

#include "analytics/IAnalyticsModule.h"
#include "analytics/IErrorAnalytics.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics {

class OstrelAnalytics;

// The makers' own analytics service: every event goes into its client's store.
class OstrelAnalyticsAdapter final : public IAnalyticsModule, public IErrorAnalytics {
public:
    // The client of the run; nullptr until the start-up has made it (events wait until then).
    using ClientAccess = std::function<OstrelAnalytics*()>;

    static constexpr std::string_view RequestPath = "/stats.tobrins-prod-mobile";
    static constexpr std::string_view DiskFullErrorKeyWord = "disk full";

    explicit OstrelAnalyticsAdapter(ClientAccess client);

    // The root starts the client itself, with the collector address of the settings.
    platform::task::Task<> Initialize() override;
    void SendEvent(AnalyticsEventInfo& eventInfo) override;
    void SendPurchaseEvent(AnalyticsPurchaseEventInfo& eventInfo) override;
    platform::reactive::Observable<platform::reactive::Unit> AnaliticsInitilizedStream() const override {
        return initialized_;
    }
    void Dispose() override;
    void ReportError(common::ErrorData& errorData) override;

    // Deletes the stored events not yet uploaded: through the client when it runs, else the
    // client's store under the data directory.
    static void RemoveCache(OstrelAnalytics* client, const std::filesystem::path& persistentDirectory);
    void StartUpload();
    void UpdateCachedEventsSessionIndex(const std::map<std::int64_t, std::int64_t>& sessionIndexes);

    // Events held while the client did not exist yet.
    std::size_t HeldCount() const { return held_.size(); }
    static constexpr std::size_t MaxHeld = 512;

private:
    OstrelAnalytics* Client();
    void Push(const std::string& name, const AnalyticsEventInfo::ParameterMap& parameters);

    ClientAccess client_;
    std::vector<std::pair<std::string, AnalyticsEventInfo::ParameterMap>> held_;
    platform::reactive::Subject<platform::reactive::Unit> initialized_;
};

}  // namespace tobrins::analytics
