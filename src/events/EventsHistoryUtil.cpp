/*
 * Connects two streams to the events history: the start of an event registers it with its number
 * of key rewards, and a drop in the gems is added as spending. Both subscriptions capture this
 * object and live in disposable_, so they must end before it does.
 */
#include "events/EventsHistoryUtil.h"

#include <cstdint>
#include <limits>
#include <string>

#include "events/EventRewardConfigsProvider.h"
#include "events/EventsHistory.h"
#include "events/EventsService.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/IHardResourceProvider.h"

namespace tobrins::events {
namespace {

// Sums the rewards over all levels: levels with 2, 0 and 3 rewards give 5.
std::int32_t EventsHistoryUtilKeysCount(const EventRewardConfigsProvider& rewardConfigs) {
    std::size_t count = 0;
    for (const auto& [level, rewards] : rewardConfigs.EventKeyRewards()) {
        count += rewards.size();
    }
    return static_cast<std::int32_t>(count);
}

}  // namespace

EventsHistoryUtil::EventsHistoryUtil(EventsHistory& history, const EventRewardConfigsProvider& rewardConfigs,
                                     EventsService& eventsService, userdata::IHardResourceProvider& gems)
    : history_(history), rewardConfigs_(rewardConfigs), eventsService_(eventsService), gems_(gems) {}

EventsHistoryUtil::~EventsHistoryUtil() {
    Dispose();
}

// Call it once: a second call without Dispose between them would subscribe again and count each
// drop twice.
void EventsHistoryUtil::Initialize() {
    disposable_.Add(eventsService_.StartStream().Subscribe([this](const std::string& eventId) {
        // The rewards are counted when the event starts, not when the subscription is made, so the
        // configs held at that moment decide.
        history_.RegisterEvent(eventId, EventsHistoryUtilKeysCount(rewardConfigs_));
    }));
    disposable_.Add(gems_.HardResource().ReadOnly().ChangeStream().Subscribe([this] {
        const auto& gems = gems_.HardResource().ReadOnly();
        // Gains and unchanged values are ignored; a change from 100 to 70 passes on 30.
        if (gems.Value() >= gems.PreviousValue()) {
            return;
        }
        platform::numeric::BigInteger spent = gems.PreviousValue();
        spent -= gems.Value();
        // A drop beyond the int range still counts, at the largest amount the history holds.
        const std::int32_t amount =
            spent.FitsInt32() ? spent.ToInt32() : std::numeric_limits<std::int32_t>::max();
        history_.IncrementGemsPurchaseCountIfKeyAndCrownsEvent(amount);
    }));
}

void EventsHistoryUtil::Dispose() {
    disposable_.Clear();
}

void EventsHistoryUtil::IncrementAdCountIfKeyAndCrownsEvent() {
    history_.IncrementAdCountIfKeyAndCrownsEvent();
}

}  // namespace tobrins::events
