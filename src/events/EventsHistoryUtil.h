#pragma once

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"

namespace tobrins::userdata {
class IHardResourceProvider;
}

namespace tobrins::events {

class EventRewardConfigsProvider;
class EventsHistory;
class EventsService;

// Feeds the events history from the game's streams, in the game scene of both modes: the first
// entry into an event opens its history, and every drop of the gems counts as gems spent.
class EventsHistoryUtil final : public platform::reactive::IDisposable {
public:
    EventsHistoryUtil(EventsHistory& history, const EventRewardConfigsProvider& rewardConfigs,
                      EventsService& eventsService, userdata::IHardResourceProvider& gems);
    EventsHistoryUtil(const EventsHistoryUtil&) = delete;
    EventsHistoryUtil& operator=(const EventsHistoryUtil&) = delete;
    ~EventsHistoryUtil() override;

    void Initialize();
    void Dispose() override;

    // Every place that pays out a rewarded ad calls it.
    void IncrementAdCountIfKeyAndCrownsEvent();

private:
    EventsHistory& history_;
    const EventRewardConfigsProvider& rewardConfigs_;
    EventsService& eventsService_;
    userdata::IHardResourceProvider& gems_;
    platform::reactive::CompositeDisposable disposable_;
};

}  // namespace tobrins::events
