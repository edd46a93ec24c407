#pragma once

#include <memory>

#include "field/ActivationRequestService.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::events {
class EventRewardConfigsProvider;
}
namespace tobrins::userdata {
class IKeyResourceProvider;
}

namespace tobrins::field {

// The live event's answers: before the portal opens, every key of the level must be collected,
// and the field cleared or the player must confirm leaving it as it is. Outside an event it
// answers as the main game.
class EventActivationRequestService final : public ActivationRequestService {
public:
    // persistent: the mode's persistent record (the player's level index).
    EventActivationRequestService(Field& field, view::EntityUiViewSpawner& entityUiViewSpawner,
                                  ZonesService& zones, NextLevelIndexReader nextLevelIndex,
                                  ui::popup::PopupController& popups, userdata::IKeyResourceProvider& keys,
                                  userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                                  const events::EventRewardConfigsProvider& eventRewards);

protected:
    void ActivatePortal(const std::shared_ptr<Portal>& portal) override;

private:
    // No rock, gate or portal left to mine, no resource and no chest on the floor.
    bool IsFieldCleared() const;

    userdata::IKeyResourceProvider& keys_;
    userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    const events::EventRewardConfigsProvider& eventRewards_;
    // Expires with the service, for callbacks of popups that may outlive it.
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace tobrins::field
