#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/ContentConfig.h"
#include "platform/engine/Vector3.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "promotions/RubyPromotionData.h"
#include "promotions/RubyPromotionRewardValuesConfig.h"
#include "ui/popup/promotions/RubyPromotionPopupController.h"
#include "ui/popup/promotions/RubyPromotionViewData.h"

namespace tobrins::platform::input {
class PointerDevice;
}
namespace tobrins::promotions {
class PromotionRubyController;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::promotions {

class RubyPromotionPopupProvider;

// The game's ruby pass popup controller: fills the popup from the saved pass, claims what the
// player presses (or says in a tooltip why it cannot be claimed yet), sells the premium track,
// follows claims and the purchase while open, and shows the pass's info popup on the first visit.
// Made by the popup factory for each showing; it keeps itself alive while its popup is open.
class GameRubyPromotionPopupController final
    : public RubyPromotionPopupController,
      public std::enable_shared_from_this<GameRubyPromotionPopupController> {
public:
    static constexpr const char* LockedByLevelTooltipToken = "RubyPromotionPopup_lockedByLevel_tooltip";
    static constexpr const char* LockedByLevelAndBuyPremiumTooltipToken =
        "RubyPromotionPopup_lockedByLevelAndBuyPremium_tooltip";
    static constexpr const char* BuyPremiumTooltipToken = "RubyPromotionPopup_buy_premium_tooltip";

    struct RewardLook {
        std::string Icon;
        std::string Amount;
        std::string Label;
    };
    // What the controller reads and calls; every function is called when needed.
    struct Sources {
        std::function<std::int32_t()> CurrentLevel;
        std::function<std::string(const std::string& productId)> PriceText;
        std::function<RewardLook(const config::ContentConfig&)> Look;
        // The amount a reward pays (its formula evaluated).
        std::function<double(const config::ContentConfig&)> Amount;
        // A value formula of the reward values evaluated.
        std::function<double(const std::string& formula)> Evaluate;
        std::function<const tobrins::promotions::RubyPromotionRewardValuesConfig&()> RewardValues;
        // Flying icons of a gem, elixir or coin reward from the claimed side (its world position).
        std::function<void(config::UniversalRewardType, platform::engine::Vector3 from)> FlyIcons;
        std::function<void()> ShowInfoPopup;
        // The presses that close the tooltip when they land outside it; none keeps it until the
        // popup closes.
        platform::input::PointerDevice* Pointer = nullptr;
    };

    GameRubyPromotionPopupController(PopupController& popups,
                                     tobrins::promotions::PromotionRubyController& pass, Sources sources);

    platform::task::Task<> Show() override;
    void HandleClaimClicked(std::int32_t level, bool isPremium);
    // A claim of the pass while the popup is open: a gem, elixir or coin reward flies from its
    // side, and the side plays its claim.
    void HandleContentClaimed(const tobrins::promotions::RubyPromotionLevelRewardData& reward,
                              std::int32_t level);
    RubyPromotionPopupProvider* Popup() const { return popup_.Get(); }

    RubyPromotionViewData CreateViewModel(const tobrins::promotions::RubyPromotionData& data) const;
    // The premium track's worth: the sum of each premium reward's weight times its amount, rounded up.
    static std::string GetPremiumRewardsValue(
        const tobrins::promotions::RubyPromotionLevelRewards& levelRewards, const Sources& sources);
    // The weight of one reward: the value config of its kind (of its id for chests and specific
    // cards, of its rarity for random cards); 0 with an error line when none fits.
    static double CalculateRewardValue(
        const config::ContentConfig& reward,
        const std::vector<tobrins::promotions::RubyPromotionRewardValueConfig>& values,
        const std::function<double(const std::string&)>& evaluate);

private:
    void ShowInfo();

    PopupController& popups_;
    tobrins::promotions::PromotionRubyController& pass_;
    Sources sources_;
    platform::ui::ComponentRef<RubyPromotionPopupProvider> popup_;
};

}  // namespace tobrins::ui::popup::promotions
