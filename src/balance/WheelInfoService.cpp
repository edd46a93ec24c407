/*
 * Keeps the counts of free and ad spins up to date in the wheel record and turns a spin into a
 * paid slot. Subscribe copies the limits out of the config, refreshes once and then checks on
 * every tick of the second ticker. RefreshWheelState adds spins and Reward takes them; both go
 * through ReadWrite only when a count or stamp is about to change. Reward runs from the counts to
 * DrawSlot, then TakeReward, then the rewarded_ stream. Until Subscribe has run, the limits and
 * times are all 0.
 */
#include "balance/WheelInfoService.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "balance/IUniversalRewardFormulaInfo.h"
#include "balance/IWorkerBarrelSpawner.h"
#include "balance/UniversalRewardTypeExtensions.h"
#include "balance/WheelData.h"
#include "common/SecondTickerService.h"
#include "common/WeightedBag.h"
#include "config/WheelConfig.h"
#include "meta/downtime/TimeAccelerationService.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/device/RandomSource.h"
#include "platform/log/Logger.h"
#include "platform/time/WallClock.h"

namespace tobrins::balance {

namespace {

using platform::log::Logger;
using platform::numeric::BigInteger;
using platform::time::TimeZone;
using platform::time::WallClock;

std::string TypeName(config::UniversalRewardType type) {
    // A value without a name is written as its number, so a log line still tells which type the
    // config held.
    return UniversalRewardTypeExtensions::ToName(type).value_or(
        std::to_string(static_cast<std::int32_t>(type)));
}

}  // namespace

WheelInfoService::WheelInfoService(userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                                   userdata::IUserDataProxy<balance::WheelData>& wheel,
                                   const config::WheelConfig& config,
                                   common::SecondTickerService& secondTicker,
                                   meta::downtime::TimeAccelerationService& timeAcceleration,
                                   IWorkerBarrelSpawner& barrelSpawner,
                                   const IUniversalRewardFormulaInfo& rewardFormulas,
                                   meta::rewards::ResourceGiver& resourceGiver)
    : persistent_(persistent),
      wheel_(wheel),
      config_(config),
      secondTicker_(secondTicker),
      timeAcceleration_(timeAcceleration),
      barrelSpawner_(barrelSpawner),
      rewardFormulas_(rewardFormulas),
      resourceGiver_(resourceGiver) {}

WheelInfoService::~WheelInfoService() = default;

bool WheelInfoService::IsUnlocked() const {
    return persistent_.ReadOnly().Level() >= unlockLevel_;
}

std::int32_t WheelInfoService::FreeCount() const {
    return Data().FreeCount;
}

std::int32_t WheelInfoService::AdsCount() const {
    return Data().AdsCount;
}

std::chrono::seconds WheelInfoService::RefillTime() const {
    // With a last refill at 1000, an interval of 600 and the clock at 1100 this gives 500 s. The
    // stamp stands still while the stock is full, so a negative result alone does not mean that a
    // spin is coming.
    return std::chrono::seconds(Data().LastAdsRefillUtc + adsRefillSeconds_ - DeviceUtcNow());
}

WheelInfoService::LocalTime WheelInfoService::NextFreeRefillTimeLocal() const {
    // The stored stamp is in Unix seconds. It becomes local time only here, with the zone the
    // device has at the moment of reading.
    const LocalTime lastRefill =
        TimeZone::Current().ToLocalTime(WallClock::FromUnixSeconds(Data().LastFreeRefillLocal));
    const auto day = std::chrono::floor<std::chrono::days>(lastRefill);
    // With a day start of 06:00, a refill on Monday at 05:00 leads to Monday 06:00, while one at
    // exactly 06:00 leads to Tuesday 06:00.
    if (lastRefill - day < dayStartTime_) {
        return day + dayStartTime_;
    }
    return day + std::chrono::days{1} + dayStartTime_;
}

std::chrono::sys_seconds WheelInfoService::NextAdsRefillTimeUtc() const {
    return std::chrono::sys_seconds(std::chrono::seconds(Data().LastAdsRefillUtc + adsRefillSeconds_));
}

void WheelInfoService::RefreshWheelState() {
    bool changed = false;
    const std::int64_t now = DeviceUtcNow();
    if (NextFreeRefillTimeLocal() < DeviceLocalNow()) {
        balance::WheelData& data = wheel_.ReadWrite();
        // The cap keeps unused free spins from piling up: 0 becomes 1, and 1 stays 1.
        data.FreeCount = std::min(data.FreeCount + 1, 1);
        // Stamped with the current time rather than the missed refill time, so an absence of
        // several days yields one free spin, not one per day.
        data.LastFreeRefillLocal = now;
        changed = true;
    }
    // Whole intervals only, so the schedule keeps its phase after a long absence.
    while (IsAdsRefillDue(now)) {
        balance::WheelData& data = wheel_.ReadWrite();
        data.AdsCount += 1;
        // With an interval of 600, a stamp of 1000, an empty stock with room for five and the
        // clock at 2300, the stamp moves to 1600 and 2200 and two spins are added. The 100 s left
        // over count towards the next one.
        data.LastAdsRefillUtc += adsRefillSeconds_;
        changed = true;
    }
    if (changed) {
        wheel_.RequestSave();
    }
}

std::int32_t WheelInfoService::Reward(WheelSpinSource source) {
    const auto& slots = config_.Slots;
    // Checked before any count is touched, so the throw costs no spin. DrawSlot also relies on it,
    // since its fallback position 0 needs at least one slot.
    if (slots.empty()) {
        throw std::runtime_error("Wheel> the wheel config has no slots; nothing can be won");
    }
    if (Data().FreeCount >= 1) {
        wheel_.ReadWrite().FreeCount -= 1;
    } else {
        if (Data().AdsCount < 1) {
            throw std::runtime_error(fmt::format("You have {0} ads spins", Data().AdsCount));
        }
        balance::WheelData& data = wheel_.ReadWrite();
        // Spending from a full stock starts the refill schedule at this spin.
        if (data.AdsCount >= maxAdsLaunchCount_) {
            // While the stock was full the stamp did not move and may be hours old. Left as it is,
            // it would make the spin spent here due again at the next check.
            data.LastAdsRefillUtc = DeviceUtcNow();
        }
        // Must follow the comparison with the maximum, which needs the count from before this
        // spin.
        data.AdsCount -= 1;
    }
    // Held as a copy, so the slot paid, announced and returned stays the same even if the config
    // is filled anew meanwhile.
    const config::WheelSlot slot = slots[DrawSlot()];
    TakeReward(slot);
    rewarded_.OnNext(RewardedSpin{source, slot});
    return slot.Index;
}

// Without a match the caller's slot is left untouched.
bool WheelInfoService::TryGetRewardByIndex(std::int32_t index, config::WheelSlot& slot) const {
    for (const config::WheelSlot& candidate : config_.Slots) {
        if (candidate.Index == index) {
            slot = candidate;
            return true;
        }
    }
    return false;
}

// Reward makes no save request of its own; this lets its caller ask for one after a spin.
void WheelInfoService::SaveState() {
    wheel_.RequestSave();
}

void WheelInfoService::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    const config::WheelConfig& config = config_;
    // These values are copied, so a config reloaded in place reaches them only at the next
    // Subscribe, whereas the slots are read from the config at each draw.
    dayStartTime_ = std::chrono::seconds(config.DayStartTime);
    maxAdsLaunchCount_ = config.MaxAdsLaunchCount;
    adsRefillSeconds_ = config.AdsRefillTime;
    unlockLevel_ = config.UnlockLevel;
    if (adsRefillSeconds_ < 0) {
        Logger::Error("Wheel> the ad refill time {} is negative; 0 is used", adsRefillSeconds_);
        // A negative interval would move the refill stamp backwards with each spin added. With 0
        // the stamp stays put, and once it is not in the future a refresh fills the stock to its
        // maximum.
        adsRefillSeconds_ = 0;
    }
    resourceValues_.clear();
    workerLevels_.clear();
    // Needs the limits set above, and catches up on refills missed before the first tick.
    RefreshWheelState();
    // The callback holds a bare this, so the subscription has to be disposed of before the service
    // is destroyed.
    disposable.Add(
        secondTicker_.SecondPassedStream().Subscribe([this](platform::reactive::Unit) { OnSecondPass(); }));
}

const balance::WheelData& WheelInfoService::Data() const {
    return wheel_.ReadOnly();
}

std::int64_t WheelInfoService::DeviceUtcNow() {
    return WallClock::Current().UnixSeconds();
}

WheelInfoService::LocalTime WheelInfoService::DeviceLocalNow() {
    return TimeZone::Current().ToLocalTime(WallClock::Current().UtcNow());
}

bool WheelInfoService::IsAdsRefillDue(std::int64_t now) const {
    const balance::WheelData& data = Data();
    // A full stock is never due, which also ends the refill loop after at most as many rounds as
    // spins are missing.
    return data.AdsCount < maxAdsLaunchCount_ && data.LastAdsRefillUtc + adsRefillSeconds_ <= now;
}

void WheelInfoService::OnSecondPass() {
    // An unused free spin is not restamped here; only an explicit refresh does that.
    const bool freeDue = Data().FreeCount == 0 && NextFreeRefillTimeLocal() < DeviceLocalNow();
    if (!IsAdsRefillDue(DeviceUtcNow()) && !freeDue) {
        return;
    }
    RefreshWheelState();
    // Sent after the refresh, so subscribers that read the counts see the new ones.
    slotDataUpdated_.OnNext();
}

std::size_t WheelInfoService::DrawSlot() const {
    const auto& slots = config_.Slots;
    common::WeightedBag<std::size_t> bag(
        common::WeightedBag<std::size_t>::From(platform::device::RandomSource::Current()));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        float weight = slots[i].Weight;
        // Written as a negation so that NaN, which fails every comparison, is caught together with
        // negative weights.
        if (!(weight >= 0.0f)) {
            Logger::Error("Wheel> slot {} has the weight {}; it is never drawn", slots[i].Index, weight);
            weight = 0.0f;
        }
        // The bag holds positions in the slot list, not the slots' Index values, because Reward
        // uses the result as a subscript.
        bag.Add(i, weight);
    }
    std::size_t drawn = 0;
    if (!bag.GetFromBag(drawn)) {
        // No weight at all: the first slot.
        drawn = 0;
    }
    return drawn;
}

void WheelInfoService::TakeReward(const config::WheelSlot& slot) {
    try {
        switch (slot.Type) {
            case config::UniversalRewardType::Gem: {
                userdata::ResourceGiverData data;
                data.Amount = ResourceValue(slot.Value);
                data.Source = std::string(RewardSource);
                data.IsWithSound = true;
                resourceGiver_.GiveHard(data);
                break;
            }
            case config::UniversalRewardType::TimePotion: {
                // The formula's value is multiplied by 60 to get seconds: 30 becomes 1800.
                const BigInteger seconds = ResourceValue(slot.Value) * BigInteger(60);
                timeAcceleration_.AccelerateTime(seconds.ToInt64());
                break;
            }
            case config::UniversalRewardType::Worker: {
                // The formula text is parsed once and the resulting function kept, but it is
                // called at each payout, so the level is worked out afresh.
                auto found = workerLevels_.find(slot.Value);
                if (found == workerLevels_.end()) {
                    found =
                        workerLevels_.emplace(slot.Value, rewardFormulas_.ParseWorkerLevelFormula(slot.Value))
                            .first;
                }
                const std::int32_t level = found->second();
                if (!barrelSpawner_.TrySpawnWorkerBarrel(level)) {
                    Logger::Warning(
                        "Wheel> no free cell for the barrel of the tobrin of level {}; it is not placed",
                        level);
                }
                break;
            }
            default:
                // The slot pays nothing, yet the spin stays spent and Reward still announces it.
                Logger::Error("Unexpected reward type {0}", TypeName(slot.Type));
                break;
        }
    } catch (const std::exception& error) {
        // The spin is spent and announced all the same, so the saved counts stay right.
        Logger::Error("Wheel> the reward of slot {} ({}, \"{}\") could not be paid: {}", slot.Index,
                      TypeName(slot.Type), slot.Value, error.what());
    }
}

BigInteger WheelInfoService::ResourceValue(const std::string& formula) {
    auto found = resourceValues_.find(formula);
    if (found == resourceValues_.end()) {
        // Parsing comes before the insertion, so a formula that throws leaves no entry and is
        // parsed again next time.
        found = resourceValues_.emplace(formula, rewardFormulas_.ParseResourceValueFormula(formula)).first;
    }
    return found->second();
}

}  // namespace tobrins::balance
