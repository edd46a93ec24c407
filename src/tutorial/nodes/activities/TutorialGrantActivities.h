#pragma once

#include <functional>
#include <memory>

#include "platform/reactive/Subject.h"
#include "tutorial/graph/TutorialActivity.h"
#include "tutorial/nodes/activities/AddCardActivityData.h"
#include "tutorial/nodes/activities/AddFreeTimePotionsActivityData.h"
#include "tutorial/nodes/activities/AddMissingElixirsActivityData.h"
#include "tutorial/nodes/activities/ClearCheckpointGroupActivityData.h"
#include "tutorial/nodes/activities/DoubleIncomeFreeActivityData.h"
#include "tutorial/nodes/activities/FreeChestActivityData.h"
#include "tutorial/nodes/activities/GlobalFlagActivityData.h"
#include "tutorial/nodes/activities/TutorialEventActivityData.h"
#include "tutorial/nodes/activities/UnlockAutomationMechanicsData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::config {
class CardsConfig;
}
namespace tobrins::userdata {
class CardContainer;
class IMechanicsDataProvider;
class IMiscDataProvider;
}  // namespace tobrins::userdata

namespace tobrins::tutorial {

class ITutorialGrants;
class TutorialData;
struct TutorialEvent;

// The current mode's cards, to change.
using TutorialCards = std::function<userdata::CardContainer&()>;

// Gives copies of the first card of the kind in the mode's cards config. A config without such a
// card fails the sequence before anything changes.
class AddCardActivity final : public TutorialActivity<AddCardActivityData> {
public:
    AddCardActivity(std::shared_ptr<const AddCardActivityData> data, const config::CardsConfig& config,
                    TutorialCards cards);
    void Initialize() override;

private:
    const config::CardsConfig& config_;
    TutorialCards cards_;
};

class AddFreeTimePotionsActivity final : public TutorialActivity<AddFreeTimePotionsActivityData> {
public:
    AddFreeTimePotionsActivity(std::shared_ptr<const AddFreeTimePotionsActivityData> data,
                               ITutorialGrants& grants);
    void Initialize() override;

private:
    ITutorialGrants& grants_;
};

// Gives what the card still lacks to reach the level, computed anew at each start; a card the
// player's records lack fails the sequence before anything is given.
class AddMissingElixirsActivity final : public TutorialActivity<AddMissingElixirsActivityData> {
public:
    AddMissingElixirsActivity(std::shared_ptr<const AddMissingElixirsActivityData> data,
                              ITutorialGrants& grants, TutorialCards cards);
    void Initialize() override;

private:
    ITutorialGrants& grants_;
    TutorialCards cards_;
};

class DoubleIncomeFreeActivity final : public TutorialActivity<DoubleIncomeFreeActivityData> {
public:
    DoubleIncomeFreeActivity(std::shared_ptr<const DoubleIncomeFreeActivityData> data,
                             ITutorialGrants& grants);
    void Initialize() override;

private:
    ITutorialGrants& grants_;
};

// An action outside the list is logged and changes nothing.
class FreeChestActivity final : public TutorialActivity<FreeChestActivityData> {
public:
    FreeChestActivity(std::shared_ptr<const FreeChestActivityData> data, ITutorialGrants& grants);
    void Initialize() override;

private:
    ITutorialGrants& grants_;
};

// The flags go with the player's records; an action outside the list is logged and changes nothing.
class GlobalFlagActivity final : public TutorialActivity<GlobalFlagActivityData> {
public:
    GlobalFlagActivity(std::shared_ptr<const GlobalFlagActivityData> data, userdata::IMiscDataProvider& misc);
    void Initialize() override;

private:
    userdata::IMiscDataProvider& misc_;
};

class UnlockAutomationMechanicsActivity final : public TutorialActivity<UnlockAutomationMechanicsData> {
public:
    UnlockAutomationMechanicsActivity(std::shared_ptr<const UnlockAutomationMechanicsData> data,
                                      userdata::IMechanicsDataProvider& mechanics);
    void Initialize() override;

private:
    userdata::IMechanicsDataProvider& mechanics_;
};

// Forgets the group's saved checkpoints when its step ends, also when the sequence is disposed
// mid-step; a group with nothing saved is left as it is.
class ClearCheckpointGroupActivity final : public TutorialActivity<ClearCheckpointGroupActivityData> {
public:
    ClearCheckpointGroupActivity(std::shared_ptr<const ClearCheckpointGroupActivityData> data,
                                 userdata::IUserDataProxy<TutorialData>& progress);
    void Dispose() override;

private:
    userdata::IUserDataProxy<TutorialData>& progress_;
};

class TutorialEventActivity final : public TutorialActivity<TutorialEventActivityData> {
public:
    TutorialEventActivity(std::shared_ptr<const TutorialEventActivityData> data,
                          platform::reactive::Subject<TutorialEvent>& events);
    void Initialize() override;

private:
    platform::reactive::Subject<TutorialEvent>& events_;
};

}  // namespace tobrins::tutorial
