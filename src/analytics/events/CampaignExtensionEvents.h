#pragma once

#include <functional>
#include <optional>
#include <string>

#include "analytics/AnalyticsEventBase.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::analytics::events {

// Where the install campaigns' configuration comes from, as this group reads it.
struct CampaignExtensionEventsSources {
    // The remote configuration's campaigns config, when the remote container exists.
    struct RemoteConfig {
        bool IsContainsOnServer = false;
        bool IsCorrect = false;
        bool IsNotDefaultValue = false;
        std::string Json;
    };

    // The start of every campaign membership test.
    platform::reactive::Observable<platform::reactive::Unit> OnAnyQuery;
    // Each update of the remote configuration.
    platform::reactive::Observable<platform::reactive::Unit> OnRemoteConfigsUpdated;
    // None without a remote container.
    std::function<std::optional<RemoteConfig>()> Remote;
    // The local configs' campaigns config as JSON; none without the global configs.
    std::function<std::optional<std::string>()> LocalJson;
};

// Whether the campaign groups in use come from the remote configuration or the local configs, and
// why not from remote, to the metrics back end. Built by the run's root and never started, so it
// sends nothing; started it reports its first use, each remote update and a switch to local.
class CampaignExtensionEvents final : public AnalyticsEventBase {
public:
    static constexpr const char* RemoteKey = "campaigns_config";

    explicit CampaignExtensionEvents(IAnalytics& analytics, CampaignExtensionEventsSources sources = {});

    bool IsRemoteReading() const { return isRemoteReading_; }

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    bool ReadsRemote() const;
    void SendDataEvent(const std::string& name);
    void OnAnyQuery();

    CampaignExtensionEventsSources sources_;
    bool isRemoteReading_ = false;
    bool firstSendCompleted_ = false;
};

}  // namespace tobrins::analytics::events
