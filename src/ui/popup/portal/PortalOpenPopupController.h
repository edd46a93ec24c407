#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "field/LevelData.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/task/Task.h"
#include "ui/popup/portal/PortalOpenPopupProvider.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::balance {
class IShaftBonusLevelFormulaInfo;
}
namespace tobrins::config {
class ChestsConfig;
}
namespace tobrins::field {
class Portal;
}
namespace tobrins::meta::minigames {
class IVudovoravService;
}
namespace tobrins::meta::rewards {
class PortalRewardsService;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::portal {

// The popup before the portal: what passing it gives (the regular rewards, the chest) and the
// button that starts the portal activation; on a level where the vudovorav game waits, its start
// popup with the same title and button and no rewards. One controller per showing, taken fresh from
// the popup controller factory; only one such popup is up at a time across the controllers that
// share one flag (those of one popup manager).
class PortalOpenPopupController {
public:
    static constexpr const char* MysteryPageSprite = "mystery_page_openchest_icon";
    static constexpr const char* CardUnlockSprite = "portal_new_rune";
    static constexpr const char* CardUnlockToken = "PortalOpenPopupNew_CardUnlock";
    static constexpr const char* BetterRewardsSprite = "portal_better_rewards";
    static constexpr const char* BetterRewardsToken = "PortalOpenPopupNew_BetterRewards";

    struct Services {
        PopupController& Popups;
        userdata::IUserDataProxy<userdata::PersistentData>& Persistent;
        userdata::IUserDataProxy<field::LevelData>& Level;
        // The mode's chests, which a reload fills anew.
        const config::ChestsConfig& Chests;
        balance::IShaftBonusLevelFormulaInfo& ShaftBonus;
        meta::rewards::PortalRewardsService& PortalRewards;
        const meta::minigames::IVudovoravService& Vudovorav;
        // The level manager's next level index.
        std::function<std::int32_t()> NextLevelIndex;
        // Starts the portal activation.
        std::function<void(const std::shared_ptr<field::Portal>&)> ActivatePortal;
        // The portal's model, the surprise variant or the plain one; an empty template shows none.
        std::function<platform::engine::ViewTemplate(bool isSurprise)> PortalModel;
        // Opens the contents popup of the chest; none: the popup offers no chest information.
        std::function<void(const std::string& chestId)> ShowChestInfo;
        // Set while one of the popups is up; shared by every controller of one popup manager.
        std::shared_ptr<bool> IsPopupShown;
    };

    explicit PortalOpenPopupController(Services services);
    virtual ~PortalOpenPopupController();
    PortalOpenPopupController(const PortalOpenPopupController&) = delete;
    PortalOpenPopupController& operator=(const PortalOpenPopupController&) = delete;

    // Runs until the popup has closed; callers do not wait for it. A tap while one of the popups is
    // up does nothing. However the showing ends (closed, failed to open, failed to fill), the popup
    // can be opened again afterwards.
    virtual platform::task::Task<> Show(std::shared_ptr<field::Portal> portal);

    // What the portal popup shows for the portal on the current level.
    PortalOpenPopupProvider::ViewData CreateViewData(const field::Portal& portal) const;
    std::vector<PortalRewardView::ViewData> CreateRegularRewards(std::int32_t level) const;

protected:
    // For stand-ins that replace Show.
    PortalOpenPopupController();

private:
    std::shared_ptr<Services> services_;
};

}  // namespace tobrins::ui::popup::portal
