#pragma once

#include "platform/reactive/ReadOnlyReactiveProperty.h"

namespace tobrins::userdata {
class GlobalRecords;
}  // namespace tobrins::userdata

namespace tobrins::meta::jettons {

// Whether the main game pays event jettons: only for players of group B of the AB test and once
// the Event HUD button is unlocked.
class EventJettonsMechanics {
public:
    static constexpr const char* AbTestName = "jettons_from_main_test";

    // eventButtonUnlocked: the Event HUD button is unlocked. The AB group is read here, once.
    EventJettonsMechanics(platform::reactive::ReadOnlyReactiveProperty<bool> eventButtonUnlocked,
                          userdata::GlobalRecords& global);
    virtual ~EventJettonsMechanics() = default;

    bool IsAbTestLocked() const { return abTestLocked_; }
    bool IsEventLocked() const { return !eventButtonUnlocked_.Value(); }
    bool IsLocked() const { return IsAbTestLocked() || IsEventLocked(); }

private:
    platform::reactive::ReadOnlyReactiveProperty<bool> eventButtonUnlocked_;
    bool abTestLocked_ = true;
};

}  // namespace tobrins::meta::jettons
