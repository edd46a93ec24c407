#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/task/Task.h"
#include "ui/popup/chestinfo/ChestInfoSources.h"
#include "ui/popup/shaftactivate/ShaftActivatePopupProvider.h"

namespace tobrins::field {
class Shaft;
struct ShaftActivationChestRewardsConfig;
}  // namespace tobrins::field
namespace tobrins::field::unlock {
class ShaftActivationService;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::shaftactivate {

// The popup that offers to activate a shaft: the shaft, and the chest its activation gives at the
// player's level. A filled shaft's popup has the activate button, which closes the popup and hands
// the shaft to the shaft activation; an unfilled one's shows the not-filled description instead.
//
// A level without a configured chest is logged with the level and shows no chest; its activate
// button activates the shaft all the same, so the level can still be finished.
//
// One controller per showing; callers drop it once the show has started.
class ShaftActivatePopupController {
public:
    struct Services {
        PopupController* Popups = nullptr;
        // The current mode's chest of a shaft activation, by player level number (counted from 1).
        const field::ShaftActivationChestRewardsConfig* ChestRewards = nullptr;
        chestinfo::ChestInfoSources Chests;
        // The saved player level (counted from 0).
        std::function<std::int32_t()> PlayerLevel;
        field::unlock::ShaftActivationService* Activation = nullptr;
        // How the popup draws the shaft; none draws no shaft.
        std::function<ShaftActivatePopupProvider::ShaftPicture(const field::Shaft&)> Picture;
    };

    explicit ShaftActivatePopupController(Services services);
    virtual ~ShaftActivatePopupController() = default;

    // Completes once the popup is filled; callers do not wait for it.
    virtual platform::task::Task<> Show(std::shared_ptr<field::Shaft> shaft);

    // The chest an activation gives at the saved player level; empty, logged, when none is configured.
    static std::string ChestToGive(const field::ShaftActivationChestRewardsConfig* rewards,
                                   std::int32_t playerLevel);

protected:
    // A stand-in for tests of the callers; it has nothing to show.
    ShaftActivatePopupController() = default;
    ShaftActivatePopupController(const ShaftActivatePopupController&) = default;
    ShaftActivatePopupController& operator=(const ShaftActivatePopupController&) = default;

private:
    Services services_;
};

}  // namespace tobrins::ui::popup::shaftactivate
