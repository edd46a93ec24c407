#include "userdata/BalanceVersioningDataEvent.h"

#include "events/EventsService.h"

namespace tobrins::userdata {

bool BalanceVersioningDataEvent::SetNewTriggerAndCheckIsReloadNeeded(const std::string& newTriggerValue) {
    const bool isReloadNeeded =
        IsUpgradeDue(newTriggerValue) && TriggerValue != events::EventsService::MainEventId;
    return ApplyTrigger(newTriggerValue, isReloadNeeded);
}

}  // namespace tobrins::userdata
