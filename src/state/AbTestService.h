#pragma once

#include <memory>
#include <string>

#include "common/IAsyncInitializable.h"
#include "common/IReloadable.h"
#include "common/InitialArguments.h"
#include "config/ABTestConfig.h"
#include "config/AbTestGroup.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"
#include "platform/task/Task.h"

namespace tobrins::config {
class FirebaseRemoteConfigContainer;
}

namespace tobrins::ads {
class CampaignsService;
}

namespace tobrins::userdata {
class GlobalRecords;
}  // namespace tobrins::userdata

namespace tobrins::state {

class GlobalAppConfigsContainer;

// Gives the player a group in every AB test of the application configs and keeps it in the
// player's AB record: drawn from the player's AB id and the group weights (the same group on every
// run), or taken from the player's install campaign for tests bound to campaigns. Runs after the
// global configs and before the mode configs, so every config load sees the groups.
class AbTestService : public common::IAsyncInitializable<common::InitialArguments>,
                      public common::IReloadable,
                      public platform::reactive::IDisposable {
public:
    AbTestService(const GlobalAppConfigsContainer& appConfig, userdata::GlobalRecords& globalUserData,
                  ads::CampaignsService& campaigns,
                  config::FirebaseRemoteConfigContainer& firebaseRemoteConfig);
    ~AbTestService() override;
    AbTestService(const AbTestService&) = delete;
    AbTestService& operator=(const AbTestService&) = delete;

    // Assigns the groups, then follows the remote configuration's updates for campaign tests.
    platform::task::Task<> Initialize(std::shared_ptr<const common::InitialArguments> arguments) override;
    // Assigns the groups again.
    platform::task::Task<> Reload() override;
    void Dispose() override;

    // The draw: the AB id (decimal digits, of any length) modulo the sum of the weights, walked
    // through the weights in their written order. False, with the default group and an error log,
    // when no weight is reached. Throws ABTestConfigError when the AB id is no number or the test
    // has no weights to draw from.
    static bool CalculateGroup(const std::string& abTestId, const config::ABTestConfig& test,
                               config::AbTestGroup& group);

private:
    void UpdateTestsGroup();
    void AssignGroup(const std::string& key, const config::ABTestConfig& test);
    bool IsTestActiveForUser(const config::ABTestConfig& test) const;
    void AssignByDistribution(const config::ABTestConfig& test);
    void AssignByCampaigns(const config::ABTestConfig& test);
    void OnRemoteConfigsUpdated();

    const GlobalAppConfigsContainer& appConfig_;
    userdata::GlobalRecords& globalUserData_;
    ads::CampaignsService& campaigns_;
    config::FirebaseRemoteConfigContainer& firebaseRemoteConfig_;
    platform::reactive::CompositeDisposable disposable_;
};

}  // namespace tobrins::state
