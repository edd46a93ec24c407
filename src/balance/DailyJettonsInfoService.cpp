/*
 * Refills and hands out the free and ad jetton rewards counted in the mini-game record. Subscribe
 * connects the record, copies the limits and hooks TryRefreshState to the second ticker; until
 * then nothing can be taken or refilled. The ticker raises the counts when their time has come,
 * and the Consume methods lower them and publish the reward. Both sides work from the same counts
 * and refill stamps, so a change to one usually has to be matched in the other.
 */
#include "balance/DailyJettonsInfoService.h"

#include <algorithm>

#include "common/SecondTickerService.h"
#include "common/ServerTime.h"
#include "config/MiniGameConfig.h"
#include "platform/log/Logger.h"
#include "platform/time/TimeZone.h"
#include "platform/time/WallClock.h"

namespace tobrins::balance {
namespace {

using platform::numeric::BigInteger;
using platform::time::WallClock;

constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;

const platform::log::FeatureLog& DailyJettonsInfoServiceLog() {
    static const platform::log::FeatureLog log("DailyJettons");
    return log;
}

}  // namespace

DailyJettonsInfoService::DailyJettonsInfoService(userdata::IUserDataProxy<balance::MiniGameData>& miniGame,
                                                 const config::MiniGameConfig& config,
                                                 common::SecondTickerService& secondTicker)
    : miniGame_(miniGame), config_(config), secondTicker_(secondTicker) {}

DailyJettonsInfoService::~DailyJettonsInfoService() = default;

void DailyJettonsInfoService::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    // A non-null record_ is what switches on the counts, the Consume methods and the refresh.
    record_ = &miniGame_;
    const config::MiniGameConfig& config = config_;

    std::int64_t resetTime = config.FreeJettonsResetDayTime;
    // The value is added to local midnight, so only 0 to 86399 stays within the day.
    if (resetTime < 0 || resetTime >= SecondsPerDay) {
        DailyJettonsInfoServiceLog().Error(
            "The free jettons reset time {} is not a time of day; local midnight is used", resetTime);
        resetTime = 0;
    }
    resetTimeOfDay_ = std::chrono::seconds(resetTime);
    // A negative maximum becomes 0, which leaves no room for ad refills.
    maxAdsCount_ = std::max(config.MaxAdsLaunchCount, 0);
    adsRefillSeconds_ = config.AdsRefillTime;
    // TryRefreshState divides by this interval and skips ad refills while it is not positive.
    if (adsRefillSeconds_ <= 0) {
        DailyJettonsInfoServiceLog().Error(
            "The ad jettons refill time {} is not positive; ad jettons are not refilled", adsRefillSeconds_);
    }

    disposable.Add(secondTicker_.SecondPassedStream().Subscribe(
        [this](platform::reactive::Unit) { TryRefreshState(common::ServerTime::CurrentUtc()); }));
}

std::int32_t DailyJettonsInfoService::FreeCount() const {
    return record_ != nullptr ? std::max(record_->ReadOnly().FreeCount(), 0) : 0;
}

std::int32_t DailyJettonsInfoService::AdsCount() const {
    return record_ != nullptr ? std::max(record_->ReadOnly().AdsCount(), 0) : 0;
}

BigInteger DailyJettonsInfoService::NextJettonReward() const {
    const config::MiniGameConfig& config = config_;
    // The ad amount is also the answer when both stocks are empty, so this does not tell whether a
    // reward can be taken.
    return BigInteger(FreeCount() >= 1 ? config.FreeJettonsReward : config.AdsJettonsReward);
}

std::int64_t DailyJettonsInfoService::NextAdsRefillTime() const {
    const std::int64_t base = record_ != nullptr ? record_->ReadOnly().LastAdsRefillUtc() : 0;
    return base + adsRefillSeconds_;
}

std::chrono::seconds DailyJettonsInfoService::RefillTime() const {
    return std::chrono::seconds(NextAdsRefillTime() - common::ServerTime::CurrentUtc());
}

// With a reset time of 21600 (06:00), a stamp at 05:00 local gives 06:00 the same day, and one at
// 15:00 gives 06:00 the next day.
std::int64_t DailyJettonsInfoService::NextFreeRefillTime() const {
    const std::int64_t lastRefill = record_ != nullptr ? record_->ReadOnly().LastFreeRefillLocal() : 0;
    const platform::time::TimeZone& zone = platform::time::TimeZone::Current();
    const auto local = zone.ToLocalTime(WallClock::FromUnixSeconds(lastRefill));
    const auto day = std::chrono::floor<std::chrono::days>(local);
    auto refill = day + resetTimeOfDay_;
    if (local > refill) {
        refill += std::chrono::days(1);
    }
    // The day is added in local time and converted last, so the reset keeps its clock time when
    // the zone's offset changes.
    return WallClock::ToUnixSeconds(zone.ToUtc(refill));
}

std::chrono::seconds DailyJettonsInfoService::TimeUntilFreeJettons() const {
    return std::chrono::seconds(NextFreeRefillTime() - common::ServerTime::CurrentUtc());
}

bool DailyJettonsInfoService::ConsumeFreeJettons(BigInteger& reward, DailyJettonsFeature feature) {
    reward = BigInteger(0);
    if (record_ == nullptr || FreeCount() <= 0) {
        DailyJettonsInfoServiceLog().Warning("No free jettons to take (feature {})",
                                             config::EnumName::Of(feature));
        return false;
    }
    balance::MiniGameData& data = record_->ReadWrite();
    data.FreeCount = std::max(data.FreeCount - 1, 0);
    // Moving the stamp to the moment of taking makes the next reward wait for the next reset, even
    // if this one had waited for days.
    data.LastFreeRefillLocal = common::ServerTime::CurrentUtc();
    reward = BigInteger(config_.FreeJettonsReward);
    // Published after the count is lowered, so a subscriber that reads FreeCount sees the reward
    // gone.
    newJettons_.OnNext(DailyJettonsEvent{reward, feature});
    return true;
}

bool DailyJettonsInfoService::ConsumeAdsJettons(BigInteger& reward, DailyJettonsFeature feature) {
    reward = BigInteger(0);
    if (record_ == nullptr || AdsCount() <= 0) {
        DailyJettonsInfoServiceLog().Warning("No ad jettons to take (feature {})",
                                             config::EnumName::Of(feature));
        return false;
    }
    balance::MiniGameData& data = record_->ReadWrite();
    // Has to be tested before the count drops. A full stock is not refilled and its stamp grows
    // old, so without the restart the next tick could give the reward straight back.
    if (data.AdsCount == maxAdsCount_) {
        data.LastAdsRefillUtc = common::ServerTime::CurrentUtc();
    }
    data.AdsCount = std::max(data.AdsCount - 1, 0);
    reward = BigInteger(config_.AdsJettonsReward);
    newJettons_.OnNext(DailyJettonsEvent{reward, feature});
    return true;
}

void DailyJettonsInfoService::TryRefreshState(std::int64_t now) {
    if (record_ == nullptr) {
        return;
    }
    const balance::MiniGameData::ReadOnly& view = record_->ReadOnly();
    bool changed = false;

    // A free reward that waits keeps its stamp; a count below zero (a damaged record) counts as none.
    if (view.FreeCount() <= 0 && NextFreeRefillTime() <= now) {
        balance::MiniGameData& data = record_->ReadWrite();
        // Set to 1, not increased: days missed do not add up.
        data.FreeCount = 1;
        data.LastFreeRefillLocal = now;
        changed = true;
    }

    const std::int32_t adsCount = std::max(record_->ReadOnly().AdsCount(), 0);
    const std::int64_t base = record_->ReadOnly().LastAdsRefillUtc();
    if (adsRefillSeconds_ > 0 && adsCount < maxAdsCount_ && base + adsRefillSeconds_ <= now) {
        // As many refills as intervals have passed, without walking them one by one after a long
        // absence.
        const std::int64_t due = (now - base) / adsRefillSeconds_;
        // With 2 of 10 rewards, base 1000, an interval of 600 and now 3000, due is 3, the count
        // becomes 5 and the stamp 2800.
        const std::int64_t added = std::min<std::int64_t>(due, maxAdsCount_ - adsCount);
        balance::MiniGameData& data = record_->ReadWrite();
        data.AdsCount = adsCount + static_cast<std::int32_t>(added);
        // Advances by whole intervals, not to now, so the time already waited (200 seconds in that
        // case) counts towards the next refill.
        data.LastAdsRefillUtc = base + added * adsRefillSeconds_;
        changed = true;
    }

    // One save and one announcement cover both kinds of refill in the same tick.
    if (changed) {
        record_->RequestSave();
        miniGameDataUpdated_.OnNext();
    }
}

}  // namespace tobrins::balance
