#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "platform/reflect/TypeBuilder.h"
#include "userdata/BalanceVersioningDataBase.h"

namespace tobrins::userdata {

// The balance version shared by the live events; its trigger is the id of the running event, or
// "Main" once the event's data were cleared. The version never switches when an event starts
// (the old trigger is "Main"), only when the trigger moves away from an event, at its end.
class BalanceVersioningDataEvent final : public BalanceVersioningDataBase {
public:
    std::string BalanceElementName() const override { return "Event"; }
    bool SetNewTriggerAndCheckIsReloadNeeded(const std::string& newTriggerValue) override;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<BalanceVersioningDataEvent>& type) {
        type.Name("BalanceVersioningDataEvent").Base<BalanceVersioningDataBase>();
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::BalanceVersioningDataEvent)
