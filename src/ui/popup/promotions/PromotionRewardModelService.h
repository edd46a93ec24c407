#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "config/ChestConfig.h"
#include "promotions/PromotionRewardViewData.h"

namespace tobrins::balance {
class BasePromotionReward;
class CardInfoProvider;
}  // namespace tobrins::balance
namespace tobrins::userdata {
class IMechanicsDataProvider;
}
namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::promotions {

// Turns the rewards of an offer into the reward cells its views draw, and opens the info popups
// of their info buttons.
class PromotionRewardModelService {
public:
    struct Sources {
        // The icons by name; none leaves the cells without pictures.
        std::shared_ptr<const tobrins::common::ISpriteProvider> Sprites;
        // The config of a chest id (a missing id answers its replacement chest).
        std::function<std::optional<config::ChestConfig>(const std::string& chestId)> ChestConfig;
        // The seconds a time potion of a shop slot accelerates; none for an unknown slot.
        std::function<std::optional<std::int64_t>(const std::string& slotId)> TimePotionSeconds;
        // The cards as the player holds them, for the card info popup; none opens no card info.
        const balance::CardInfoProvider* Cards = nullptr;
        // Whether the magic level is unlocked, which shows the crystals of a card's next upgrade;
        // none counts as locked.
        userdata::IMechanicsDataProvider* Mechanics = nullptr;
    };

    PromotionRewardModelService(PopupController& popups, Sources sources)
        : popups_(popups), sources_(std::move(sources)) {}

    // The cell of one reward. A time potion of an unknown slot and a chest without a config give
    // none, with a log line; a kind without a cell gives a plain cell of default values, also
    // logged.
    std::optional<tobrins::promotions::PromotionRewardViewData> GetRewardModel(
        const balance::BasePromotionReward& reward) const;

    // Opens the card's info popup without waiting for it, filled with the card as the player holds
    // it. A card the cards config lacks opens nothing (logged).
    void ShowCardInfoPopup(const std::string& cardId) const;
    // Opens the chest's contents popup without waiting for it; nothing opens when the popup
    // factory has no chest info controller.
    void ShowChestInfoPopup(const std::string& chestId) const;

private:
    tobrins::promotions::PromotionRewardViewData ResourceCell(const balance::BasePromotionReward& reward,
                                                              std::int64_t amount) const;

    PopupController& popups_;
    Sources sources_;
};

}  // namespace tobrins::ui::popup::promotions
