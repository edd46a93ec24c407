#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/MysteryBarrelRewardData.h"
#include "balance/MysteryBarrelType.h"
#include "config/MysteryBarrelCampaignOverridedConfig.h"
#include "config/MysteryBarrelFromCampaignOverrideConfig.h"
#include "config/MysteryBarrelLevelConfig.h"
#include "config/MysteryBarrelRewardConfig.h"
#include "config/UniversalRewardType.h"
#include "platform/device/RandomSource.h"
#include "platform/reactive/CompositeDisposable.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/MysteryBarrelData.h"
#include "userdata/PersistentData.h"
#include "userdata/StatisticsData.h"

namespace tobrins::ads {
class CampaignsService;
}
namespace tobrins::config {
class FirebaseRemoteConfigContainer;
struct MysteryBarrelConfigs;
}  // namespace tobrins::config
namespace tobrins::server {
class CampaignManager;
}

namespace tobrins::balance {

class IMysteryBarrelCampaignConfigsProvider;
class IMysteryBarrelFormulaInfo;
class IShaftWorkFacts;
class IUniversalRewardFormulaInfo;
class IWorkersOnFieldFacts;
class WorkerInfoProvider;

// The mystery barrel's balance: how long the next barrel takes, which kind it is and what it holds.
//
// Every 1.5 seconds of play it takes the barrel config of the player's level and rolls the kind of
// the next barrel; the spawner's GetReward draws from that roll. Players from an install campaign
// that the global config lists get that campaign's generation time, ad-barrel chance and ad
// rewards. The override goes into this service's own copy of the level config, never into the
// shared configs, and stays for the level it was applied at for the service's life.
//
// A default-built instance is not wired to the game: no barrel comes (GetReward gives none) and the
// generation time is DefaultSpawnTimeSec.
class MysteryBarrelInfo {
public:
    static constexpr std::int64_t DefaultSpawnTimeSec = 600;
    static constexpr float ConfigUpdateIntervalSec = 1.5f;
    // The text in a campaign's coefficient formula that stands for StatisticsData.IsNonpayingUser.
    static constexpr std::string_view NonpayingUserToken = "globalData.Statistics.IsNonpayingUser";

    MysteryBarrelInfo();
    // workerInfo and workersCount are the same provider: the second answers the tobrin counts.
    // mysteryBarrel: the mode's config, which a reload fills anew in place; persistent and
    // mysteryBarrelData: the mode's records; campaignConfigs: the global configs; statistics: the
    // player's record.
    MysteryBarrelInfo(const config::MysteryBarrelConfigs& mysteryBarrel,
                      userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                      userdata::IUserDataProxy<userdata::MysteryBarrelData>& mysteryBarrelData,
                      const IWorkersOnFieldFacts& workersOnField, const WorkerInfoProvider& workerInfo,
                      IMysteryBarrelFormulaInfo& formulaInfo,
                      const IUniversalRewardFormulaInfo& rewardFormulaInfo, const IShaftWorkFacts& shaftWork,
                      const WorkerInfoProvider& workersCount,
                      const IMysteryBarrelCampaignConfigsProvider& campaignConfigs,
                      userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
                      server::CampaignManager& campaignManager, ads::CampaignsService& campaigns,
                      config::FirebaseRemoteConfigContainer& remoteConfig);
    virtual ~MysteryBarrelInfo();
    MysteryBarrelInfo(const MysteryBarrelInfo&) = delete;
    MysteryBarrelInfo& operator=(const MysteryBarrelInfo&) = delete;

    // Once, from the scene's start-up: the campaign check (again on every campaign change and
    // remote-config update) and a first config update.
    void Initialize();
    void Dispose();

    // Advances the own timer by the frame and, at its interval, updates the configs.
    virtual void Tick();
    void Tick(float deltaTime);

    // The reward of the barrel kind last rolled, with that kind set on it; none for Undefined.
    // Throws for a broken configuration (a reward list whose weights are all 0).
    virtual std::optional<balance::MysteryBarrelRewardData> GetReward();
    std::optional<balance::MysteryBarrelRewardData> GetReward(platform::device::RandomSource& random);

    // The generation time (seconds) of the cached level config.
    virtual std::int64_t MysteryBarrelSpawnTimeSec() const;

    std::int32_t PlayerLevel() const;
    std::int32_t WorkerLevelDelta() const;
    std::int32_t MysteryBarrelsCount() const;
    std::vector<config::UniversalRewardType> AdHistory() const;
    std::vector<config::UniversalRewardType> NonAdHistory() const;

    // The campaign override entry of the player's campaign, when there is one.
    bool TryGetOverrideConfig(config::MysteryBarrelFromCampaignOverrideConfig& entry) const;
    void CheckOverrideConfig();
    void UpdateConfigs();
    void UpdateConfigs(platform::device::RandomSource& random);

    balance::MysteryBarrelType CachedBarrelType() const { return cachedBarrelType_; }
    const config::MysteryBarrelLevelConfig& CachedLevelConfig() const { return cachedLevelConfig_; }
    bool IsOverridden() const { return isOverridden_; }

    balance::MysteryBarrelType GetMysteryBarrelType(const config::MysteryBarrelLevelConfig& config,
                                                    platform::device::RandomSource& random);
    // The lowest tobrin level that occurs once only, counting tobrins in barrels too; 0 for none.
    std::int32_t GetMinNonMergeableWorkerLevel() const;
    std::int32_t GetMinNonMergeableWorkerLevelSafe() const;
    // The active campaign block's coefficient for ad coins and elixir; 1 when it fails.
    float GetOverrideConfigCoefficient();

private:
    struct Services;

    const config::MysteryBarrelLevelConfig& FindLevelConfig(std::int32_t level) const;
    void UseLevelConfig(std::int32_t level, const config::MysteryBarrelLevelConfig& shared);
    void TryOverrideConfigByCampaign();
    static void ApplyOverride(config::MysteryBarrelLevelConfig& config,
                              const config::MysteryBarrelCampaignOverridedConfig& block);
    balance::MysteryBarrelRewardData GetRandomReward(
        const std::vector<config::UniversalRewardType>& history,
        const std::vector<config::MysteryBarrelRewardConfig>& rewards, bool isAd,
        platform::device::RandomSource& random);
    platform::numeric::BigInteger GetValue(const config::MysteryBarrelRewardConfig& reward, bool isAd);

    std::unique_ptr<const Services> services_;
    platform::reactive::CompositeDisposable subscriptions_;
    platform::device::RandomSource random_;
    std::optional<config::MysteryBarrelFromCampaignOverrideConfig> currentOverride_;
    std::int32_t cachedConfigLevel_ = -1;
    config::MysteryBarrelLevelConfig cachedLevelConfig_;
    balance::MysteryBarrelType cachedBarrelType_ = balance::MysteryBarrelType::Undefined;
    float timePassed_ = 0.0f;
    // The last config update's failure, logged once until an update succeeds or fails otherwise.
    std::string lastUpdateError_;
    bool isOverridden_ = false;
    config::MysteryBarrelCampaignOverridedConfig activeOverride_;
    // The campaign block applied to each level's config, re-applied to every fresh copy of it.
    std::map<std::int32_t, config::MysteryBarrelCampaignOverridedConfig> appliedOverrides_;
};

}  // namespace tobrins::balance
