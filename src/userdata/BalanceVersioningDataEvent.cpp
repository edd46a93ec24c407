#include "userdata/BalanceVersioningDataEvent.h"

#include "platform/reflect/InstantiateType.h"

#include "common/CurrentEvent.h"

namespace tobrins::userdata {

bool BalanceVersioningDataEvent::SetNewTriggerAndCheckIsReloadNeeded(const std::string& newTriggerValue) {
    const bool isReloadNeeded =
        IsUpgradeDue(newTriggerValue) && TriggerValue != common::CurrentEvent::MainEventId;
    return ApplyTrigger(newTriggerValue, isReloadNeeded);
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::BalanceVersioningDataEvent)
