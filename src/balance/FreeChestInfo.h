#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "balance/FreeChestId.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "userdata/FreeChestData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/NextFreeChest.h"
#include "userdata/ShopData.h"

namespace tobrins::config {
class ChestsConfig;
struct ParametersConfig;
}  // namespace tobrins::config
namespace tobrins::meta::chests {
class IChestContentInfo;
}
namespace tobrins::common {
class SecondTickerService;
}
namespace tobrins::balance {

class FormulaEngine;

// The shop's queue of free chests, kept in the mode's shop record: each queued chest becomes
// available at its time and, once available, has its contents rolled in advance. In the main game
// the queue is longer by a reserve of ad chests: the first available chests up to the reserve can
// only be opened by watching an ad, only those beyond it are free. A new chest follows the last
// queued one (or now, when that is past) at the recovery interval.
//
// The state is published every second while a level is loaded and no reload runs, and after every
// change asked of it. Changes of the queue ask for a save of the shop record.
class FreeChestInfo final : public platform::reactive::IDisposable {
public:
    // isLevelLoaded is the level manager's IsLevelLoaded, isReloading the reload service's
    // IsReloading: the per-second refresh waits while no level is loaded and while a reload runs.
    // shop and chestHistory are the mode's records; parameters, chests and freeChest the mode's
    // configs, which a reload fills anew in place.
    FreeChestInfo(userdata::IUserDataProxy<userdata::ShopData>& shop,
                  common::SecondTickerService& secondTicker, const config::ParametersConfig& parameters,
                  const config::ChestsConfig& chests, const config::FreeChestConfig& freeChest,
                  userdata::IUserDataProxy<balance::ChestHistoryData>& chestHistory,
                  meta::chests::IChestContentInfo& chestContentInfo, FormulaEngine& formulaEngine,
                  platform::reactive::ReadOnlyReactiveProperty<bool> isLevelLoaded,
                  std::function<bool()> isReloading);
    ~FreeChestInfo() override;
    FreeChestInfo(const FreeChestInfo&) = delete;
    FreeChestInfo& operator=(const FreeChestInfo&) = delete;

    // Subscribes the per-second refresh.
    void Initialize();
    void Dispose() override;

    // The head of the queue; nothing while the queue is empty.
    platform::reactive::ReadOnlyReactiveProperty<userdata::NextFreeChest> NextFreeChest() const {
        return nextFreeChest_.AsReadOnly();
    }
    // Available chests beyond the ad reserve.
    platform::reactive::ReadOnlyReactiveProperty<std::int32_t> FreeChestCount() const {
        return freeChestCount_.AsReadOnly();
    }
    // Seconds until the first queued chest that is not available yet; 0 when there is none.
    platform::reactive::ReadOnlyReactiveProperty<std::int64_t> TimeUntilNextAvailableChest() const {
        return timeUntilNextAvailableChest_.AsReadOnly();
    }
    platform::reactive::ReadOnlyReactiveProperty<bool> IsFreeChestAvailable() const {
        return isFreeChestAvailable_.AsReadOnly();
    }
    // Chests are available, but none beyond the ad reserve.
    platform::reactive::ReadOnlyReactiveProperty<bool> IsAdChestAvailable() const {
        return isAdChestAvailable_.AsReadOnly();
    }
    platform::reactive::ReadOnlyReactiveProperty<bool> IsAdsChestsCountMaximum() const {
        return isAdsChestsCountMaximum_.AsReadOnly();
    }
    platform::reactive::ReadOnlyReactiveProperty<bool> IsFreeChestsCountMaximum() const {
        return isFreeChestsCountMaximum_.AsReadOnly();
    }

    // The saved queue, head first.
    const std::vector<userdata::FreeChestData>& FreeChestQueue() const;

    // Fills the queue up, rolls the contents of chests that have become available and publishes
    // the state.
    void RefreshQueue();
    // Takes the head of the queue; a new chest is queued behind the others. Nothing, with an error
    // line, when the queue stays empty (no chests configured).
    std::optional<userdata::FreeChestData> DequeueFreeChest();
    // Empties the queue and the pick history, then refills it: every chest is available at once.
    void ResetQueue();
    // The newest chest becomes available only one recovery interval from now, its contents unrolled.
    void LockTheNewestChest();
    // Every queued chest becomes available.
    void UnlockAllChests();
    // The times of the chests not available yet, in queue order; at most the last
    // MaxFreeChestAmount of them.
    std::vector<std::int64_t> GetNextFreeChestsTimeUtc() const;
    // Queued chests whose id the chests config does not know get a new one; then a refresh.
    void OnLevelLoaded();

private:
    void OnSecondPassed();
    std::int32_t Reserve() const;
    void Publish(std::int64_t now, std::int32_t reserve);

    userdata::IUserDataProxy<userdata::ShopData>& shop_;
    common::SecondTickerService& secondTicker_;
    const config::ParametersConfig& parameters_;
    const config::ChestsConfig& chests_;
    meta::chests::IChestContentInfo& chestContentInfo_;
    platform::reactive::ReadOnlyReactiveProperty<bool> isLevelLoaded_;
    std::function<bool()> isReloading_;
    FreeChestId freeChestId_;

    platform::reactive::ReactiveProperty<userdata::NextFreeChest> nextFreeChest_;
    platform::reactive::ReactiveProperty<std::int32_t> freeChestCount_{0};
    platform::reactive::ReactiveProperty<std::int64_t> timeUntilNextAvailableChest_{0};
    platform::reactive::ReactiveProperty<bool> isFreeChestAvailable_{false};
    platform::reactive::ReactiveProperty<bool> isAdChestAvailable_{false};
    platform::reactive::ReactiveProperty<bool> isAdsChestsCountMaximum_{false};
    platform::reactive::ReactiveProperty<bool> isFreeChestsCountMaximum_{false};

    platform::reactive::CompositeDisposable disposables_;
};

}  // namespace tobrins::balance
