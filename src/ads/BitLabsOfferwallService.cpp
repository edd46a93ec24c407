/*
 * Turns verified survey payouts into gem payments and opens the survey wall on request. Each
 * payout from the SDK stream starts a HandleRewarded task kept in running_; the task has GemsOf
 * check and convert the amount, records the reward, announces it and then pays base and extra in
 * turn. A refused payout ends the task before anything is recorded, announced or paid.
 */
#include "ads/BitLabsOfferwallService.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "ads/IBitLabsSdk.h"
#include "ads/OfferwallPayout.h"
#include "ads/OfferwallTypeExtension.h"
#include "common/ExceptionExtensions.h"
#include "platform/log/Logger.h"

namespace tobrins::ads {

BitLabsOfferwallService::BitLabsOfferwallService(Sources sources) : sources_(std::move(sources)) {}

void BitLabsOfferwallService::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(sources_.BitLabs.OnRewardedStream().Subscribe([this](float payout) {
        // Finished tasks are dropped only when the next payout arrives, so the list stays small
        // while unfinished ones keep their owner.
        std::erase_if(running_, [](const platform::task::Task<>& task) { return task.IsCompleted(); });
        running_.push_back(HandleRewarded(payout));
    }));
}

void BitLabsOfferwallService::Unsubscribe() {
    running_.clear();
}

void BitLabsOfferwallService::Show() {
    try {
        if (!sources_.IsInternetReachable()) {
            sources_.ShowNoInternetPopup();
            return;
        }
        // Announced before the SDK is called, so subscribers hear of the opening even if TryShow
        // then throws; without internet nothing is announced.
        shown_.OnNext(platform::reactive::Unit{});
        sources_.BitLabs.TryShow();
    } catch (...) {
        common::ExceptionExtensions::LogTobrinsException(std::current_exception(),
                                                         "BitLabsOfferwallService> BitLabs Offerwall error.");
    }
}

std::optional<BitLabsOfferwallService::Gems> BitLabsOfferwallService::GemsOf(
    float payout, std::int32_t currencyFactor, std::optional<float> extraFactor) {
    const OfferwallPayout checked = OfferwallPayout::OfAmount(payout);
    if (checked.status == OfferwallPayout::Status::NotPositive) {
        platform::log::Logger::Error(
            "BitLabsOfferwallService> Raw reward amount is {}, which is less than or equal to zero.", payout);
        return std::nullopt;
    }
    if (!checked.IsOk()) {
        platform::log::Logger::Error(
            "BitLabsOfferwallService> Raw reward amount is {}, which is not a finite amount up to {}; "
            "ignored.",
            payout, OfferwallPayout::kMaxAmount);
        return std::nullopt;
    }
    const std::int32_t factor = currencyFactor < 2 ? 1 : currencyFactor;
    // The product in single precision, as the payout came; the bound check in double, so that no
    // factor can overflow it.
    const double base = std::ceil(static_cast<double>(payout * static_cast<float>(factor)));
    double extra = 0.0;
    if (extraFactor.has_value() && std::isfinite(*extraFactor) && *extraFactor > 0.0f) {
        // The extra is taken from the already rounded base and rounded up itself. Payout 2.5 at
        // factor 3 is 7.5, so the base is 8; an extra factor of 0.3 gives 2.4, so the extra is 3
        // and the player gets 11 gems.
        extra = std::ceil(static_cast<double>(*extraFactor * static_cast<float>(base)));
    }
    constexpr double kMaxGems = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    // Bounding the sum also bounds both parts, so the two casts below and the later addition of
    // Base and Extra stay within 32 bits.
    if (!std::isfinite(base) || !std::isfinite(extra) || base + extra > kMaxGems) {
        platform::log::Logger::Error(
            "BitLabsOfferwallService> Reward of {} at factor {} gives more gems than can be paid; ignored.",
            payout, factor);
        return std::nullopt;
    }
    return Gems{static_cast<std::int32_t>(base), static_cast<std::int32_t>(extra)};
}

std::optional<float> BitLabsOfferwallService::ExtraFactor() const {
    const ExtraRewardConfig& extras = sources_.ExtraRewards();
    const auto found = extras.find(OfferwallTypeExtension::Name(sources_.Type.Value()));
    if (found == extras.end()) {
        return std::nullopt;
    }
    return found->second;
}

platform::task::Task<> BitLabsOfferwallService::HandleRewarded(float payout) {
    const std::optional<Gems> gems = GemsOf(payout, sources_.CurrencyFactor(), ExtraFactor());
    if (!gems.has_value()) {
        co_return;
    }
    sources_.Statistics.ReadWrite().OfferwallRewardHistory.Register();
    sources_.Statistics.RequestSave();
    // Subscribers receive the raw payout with the full gem sum, before either payment has begun.
    rewarded_.OnNext({payout, gems->Base + gems->Extra});
    // Waiting here keeps the two rewards apart: the extra one starts only after the popup of the
    // base one is done.
    co_await sources_.PayGems(gems->Base);
    if (gems->Extra >= 1) {
        co_await sources_.PayGems(gems->Extra);
    }
}

}  // namespace tobrins::ads
