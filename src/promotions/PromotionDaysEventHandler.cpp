/*
 * Turns promotion activations and a per-second tick into day-count events. An activation sets the
 * entry's first mark one day after its start and announces day 0; each tick then looks for entries
 * whose mark has been reached, moves the mark on and announces the day. The marks live in the
 * shared promotions record, so the entry must exist there before its activation arrives.
 */
#include "promotions/PromotionDaysEventHandler.h"

#include <vector>

#include "common/ServerTime.h"
#include "platform/log/Logger.h"

namespace tobrins::promotions {

PromotionDaysEventHandler::PromotionDaysEventHandler(
    platform::reactive::Observable<std::pair<std::string, std::string>> promotionActivated,
    platform::reactive::Observable<platform::reactive::Unit> secondPassed,
    userdata::IUserDataProxy<PromotionsData>& promotions)
    : promotionActivated_(std::move(promotionActivated)),
      secondPassed_(std::move(secondPassed)),
      promotions_(promotions) {}

void PromotionDaysEventHandler::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    // Both callbacks capture this, so the handler must outlive the subscriptions held by the
    // disposable.
    disposable.Add(promotionActivated_.Subscribe(
        [this](const std::pair<std::string, std::string>& activation) { OnActivated(activation.first); }));
    disposable.Add(secondPassed_.Subscribe([this] { OnSecond(); }));
}

void PromotionDaysEventHandler::OnActivated(const std::string& promotionId) {
    const auto& active = promotions_.ReadOnly().AllActiveStandardPromotions();
    if (!active.contains(promotionId)) {
        platform::log::Logger::Warning(
            "Promotions> {} was activated without an active entry; its days are not counted", promotionId);
        return;
    }
    ActivePromotionData& entry = promotions_.ReadWrite().AllActiveStandardPromotions.at(promotionId);
    entry.DaysElapsedNextUpdateTimestamp = entry.StartPromotionTimestamp + SecondsPerDay;
    daysElapsed_.OnNext(DaysElapsedEvent{promotionId, 0});
}

void PromotionDaysEventHandler::OnSecond() {
    const std::int64_t now = common::ServerTime::CurrentUtc();
    std::vector<std::pair<std::string, std::int64_t>> due;
    for (const auto& [id, entry] : promotions_.ReadOnly().AllActiveStandardPromotions()) {
        if (entry.DaysElapsedNextUpdateTimestamp > now) {
            continue;
        }
        // A start in the future (a clock set back) or none at all gives no day count.
        if (entry.StartPromotionTimestamp <= 0 || entry.StartPromotionTimestamp > now) {
            // insert succeeds only for a new id, so the warning is not repeated every second. The
            // mark stays untouched and the entry is checked again on the next tick.
            if (reportedStarts_.insert(id).second) {
                platform::log::Logger::Warning(
                    "Promotions> {} has a start of {}, which days cannot be counted from", id,
                    entry.StartPromotionTimestamp);
            }
            continue;
        }
        // Whole days, rounded down: a start of 1000 and a now of 260300 give 259300 / 86400 = 3.
        due.emplace_back(id, (now - entry.StartPromotionTimestamp) / SecondsPerDay);
    }
    if (due.empty()) {
        return;
    }
    // Write access is requested only when some entry is due, not on every tick.
    auto& active = promotions_.ReadWrite().AllActiveStandardPromotions;
    for (const auto& [id, days] : due) {
        ActivePromotionData& entry = active.at(id);
        // Counted from the start rather than from now, so late ticks cause no drift: with start
        // 1000 and day 3 the next mark is 346600.
        entry.DaysElapsedNextUpdateTimestamp = entry.StartPromotionTimestamp + (days + 1) * SecondsPerDay;
    }
    // Announced once the record is written, so a listener that reads it sees the new marks.
    for (const auto& [id, days] : due) {
        daysElapsed_.OnNext(DaysElapsedEvent{id, static_cast<std::int32_t>(days)});
    }
}

}  // namespace tobrins::promotions
