#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::field::unlock {
class ShaftActivationService;
class ZoneUnlockService;
}  // namespace tobrins::field::unlock

namespace tobrins::startup {

class GameContext;

// The field's zone unlock and shaft activation with their popups, and the chest contents popup.
class FieldPopupsModule final {
public:
    explicit FieldPopupsModule(GameContext& ctx);
    ~FieldPopupsModule();
    FieldPopupsModule(const FieldPopupsModule&) = delete;
    FieldPopupsModule& operator=(const FieldPopupsModule&) = delete;

    void BindFieldPopups();

    // Opening zones and activating shafts on the player's word.
    field::unlock::ZoneUnlockService& ZoneUnlockService() const {
        return SceneService(zoneUnlockService_, "ZoneUnlockService");
    }
    field::unlock::ShaftActivationService& ShaftActivationService() const {
        return SceneService(shaftActivationService_, "ShaftActivationService");
    }

private:
    friend class GameContext;

    GameContext& ctx_;

    std::unique_ptr<field::unlock::ZoneUnlockService> zoneUnlockService_;
    std::unique_ptr<field::unlock::ShaftActivationService> shaftActivationService_;
};

}  // namespace tobrins::startup
