#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "balance/WheelData.h"
#include "balance/WheelSpinSource.h"
#include "common/Subscriber.h"
#include "config/WheelSlot.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/time/TimeZone.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::config {
struct WheelConfig;
}
namespace tobrins::meta::downtime {
class TimeAccelerationService;
}
namespace tobrins::meta::rewards {
class ResourceGiver;
}
namespace tobrins::common {
class SecondTickerService;
}

namespace tobrins::balance {

class IUniversalRewardFormulaInfo;
class IWorkerBarrelSpawner;

// The fortune wheel's spins and its draw. One free spin a day, refilled at the configured time of
// day of the device's local clock, and a stock of ad spins that grows by one per refill interval up
// to a maximum. A spin draws a slot by weight and pays it at once: gems, a time potion or a tobrin
// in a barrel. The counts are kept in the mode's wheel record.
//
// Every wheel time is the device's clock (platform::time::WallClock and TimeZone), not the game
// clock: the free spin follows the player's own day.
class WheelInfoService final : public common::Subscriber {
public:
    using RewardedSpin = std::pair<WheelSpinSource, config::WheelSlot>;
    using LocalTime = platform::time::TimeZone::LocalTime;

    static constexpr std::string_view RewardSource = "wheel";

    // persistent and wheel: the mode's records; config: the mode's wheel config, which a reload
    // fills anew in place.
    WheelInfoService(userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                     userdata::IUserDataProxy<balance::WheelData>& wheel, const config::WheelConfig& config,
                     common::SecondTickerService& secondTicker,
                     meta::downtime::TimeAccelerationService& timeAcceleration,
                     IWorkerBarrelSpawner& barrelSpawner, const IUniversalRewardFormulaInfo& rewardFormulas,
                     meta::rewards::ResourceGiver& resourceGiver);
    ~WheelInfoService() override;

    // The mode's stored level index has reached the unlock level.
    bool IsUnlocked() const;
    bool HasFree() const { return FreeCount() > 0; }
    std::int32_t FreeCount() const;
    std::int32_t AdsCount() const;
    std::int32_t MaxAdsCount() const { return maxAdsLaunchCount_; }

    // From now to the next ad refill; negative once it is due.
    std::chrono::seconds RefillTime() const;
    // The local time at which the free spin refills next: the day start time on the local day of
    // the last free refill, or on the day after when that refill came at or after the day start.
    LocalTime NextFreeRefillTimeLocal() const;
    std::chrono::sys_seconds NextAdsRefillTimeUtc() const;

    // After a refill that the per-second check found due.
    platform::reactive::Observable<platform::reactive::Unit> SlotDataUpdatedStream() const {
        return slotDataUpdated_.AsObservable();
    }
    // After every spin, with the source the window asked for and the slot won.
    platform::reactive::Observable<RewardedSpin> Rewarded() const { return rewarded_.AsObservable(); }

    // Gives the free spin when its refill time has passed (used or not), and the ad spins due;
    // requests a save when something changed.
    void RefreshWheelState();
    // Spends a spin (the free one first, whatever the source), draws a slot, pays it and returns its
    // Index. Throws std::runtime_error, changing nothing, without a spin or without slots.
    std::int32_t Reward(WheelSpinSource source);
    // The first slot with that Index.
    bool TryGetRewardByIndex(std::int32_t index, config::WheelSlot& slot) const;
    void SaveState();

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    const balance::WheelData& Data() const;
    static std::int64_t DeviceUtcNow();
    static LocalTime DeviceLocalNow();
    bool IsAdsRefillDue(std::int64_t now) const;
    void OnSecondPass();
    std::size_t DrawSlot() const;
    void TakeReward(const config::WheelSlot& slot);
    platform::numeric::BigInteger ResourceValue(const std::string& formula);

    userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    userdata::IUserDataProxy<balance::WheelData>& wheel_;
    const config::WheelConfig& config_;
    common::SecondTickerService& secondTicker_;
    meta::downtime::TimeAccelerationService& timeAcceleration_;
    IWorkerBarrelSpawner& barrelSpawner_;
    const IUniversalRewardFormulaInfo& rewardFormulas_;
    meta::rewards::ResourceGiver& resourceGiver_;

    platform::reactive::Subject<RewardedSpin> rewarded_;
    platform::reactive::Subject<platform::reactive::Unit> slotDataUpdated_;

    std::chrono::seconds dayStartTime_{0};
    std::int32_t maxAdsLaunchCount_ = 0;
    std::int64_t adsRefillSeconds_ = 0;
    std::int32_t unlockLevel_ = 0;
    // Compiled value formulas by text, dropped at each initialisation.
    std::map<std::string, std::function<platform::numeric::BigInteger()>> resourceValues_;
    std::map<std::string, std::function<std::int32_t()>> workerLevels_;
};

}  // namespace tobrins::balance
