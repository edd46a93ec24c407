#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/reactive/CompositeDisposable.h"

namespace tobrins::common {
class AddressablesManagementService;
struct EndLoadRecord;
}  // namespace tobrins::common

namespace tobrins::analytics {

class AnalyticsController;
struct AnalyticsEventInfo;
class TobrinsInitializeAnalyticsController;

// Reports how the check and download of updated game content went, with the switches that can
// turn remote content off.
class AddressablesAnalytics {
public:
    // The remote switch (nothing while remote configuration holds none: reported as false) and the
    // application config's remote update version.
    struct Sources {
        std::function<std::optional<bool>()> DisableRemotesLoading;
        std::function<std::string()> RemoteUpdateVersion;
    };

    AddressablesAnalytics(TobrinsInitializeAnalyticsController& earlyAnalytics,
                          common::AddressablesManagementService& managementService, Sources sources);

    void Initialize();
    void SendRemoteUpdateVersionEvent();
    // From then on the events go through it; nullptr goes back to the start-up analytics.
    void SetAnalyticsController(AnalyticsController* controller) { controller_ = controller; }
    // The subscriptions stay for the whole run.
    void Dispose() {}

    // The first locator key of the content bundle, or "not found bundle name".
    static std::string BundleName();

private:
    void Send(AnalyticsEventInfo& eventInfo);
    void OnEndLoad(const common::EndLoadRecord& record);

    TobrinsInitializeAnalyticsController& earlyAnalytics_;
    common::AddressablesManagementService& managementService_;
    Sources sources_;
    AnalyticsController* controller_ = nullptr;
    platform::reactive::CompositeDisposable subscriptions_;
    bool initialized_ = false;
};

}  // namespace tobrins::analytics
