#pragma once

#include <memory>

#include "ui/popup/activation/ActivationRequestService.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::events {
class EventRewardConfigsProvider;
}
namespace tobrins::userdata {
class IKeyResourceProvider;
}

namespace tobrins::ui::popup::activation {

// The live event's answers: before the portal opens, every key of the level must be collected,
// and the field cleared or the player must confirm leaving it as it is. Outside an event it
// answers as the main game.
class EventActivationRequestService final : public ActivationRequestService {
public:
    // persistent: the mode's persistent record (the player's level index).
    EventActivationRequestService(field::Field& field, field::view::EntityUiViewSpawner& entityUiViewSpawner,
                                  field::ZonesService& zones, NextLevelIndexReader nextLevelIndex,
                                  PopupController& popups, userdata::IKeyResourceProvider& keys,
                                  userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                                  const tobrins::events::EventRewardConfigsProvider& eventRewards);

protected:
    void ActivatePortal(const std::shared_ptr<field::Portal>& portal) override;

private:
    // No rock, gate or portal left to mine, no resource and no chest on the floor.
    bool IsFieldCleared() const;

    userdata::IKeyResourceProvider& keys_;
    userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    const tobrins::events::EventRewardConfigsProvider& eventRewards_;
    // Expires with the service, for callbacks of popups that may outlive it.
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace tobrins::ui::popup::activation
