#pragma once

#include <functional>
#include <memory>

#include "minigames/storage/IStorageRewardPopups.h"

namespace tobrins::ui::popup::rewards {
class IAPRewardPopupController;
class RewardViewCreator;
}  // namespace tobrins::ui::popup::rewards
namespace tobrins::ui::popup::timepotion {
class ApplyTimePotionPopupController;
}

namespace tobrins::ui::window::minigames::storage {

// The popups of the storage game's paid prizes: the purchase rewards popup for the items, the
// chest opening for a chest, the apply-time-potion popup for a time potion. A source that is not
// there shows nothing, and the show completes at once.
class StorageRewardPopups final : public ::tobrins::minigames::storage::IStorageRewardPopups {
public:
    struct Sources {
        // A new reward popup per show (the mode's popup controller factory).
        std::function<std::shared_ptr<popup::rewards::IAPRewardPopupController>()> RewardPopup;
        const popup::rewards::RewardViewCreator* Views = nullptr;
        // The opening popup of a chest paid before (the chest service's).
        std::function<platform::task::Task<>(meta::chests::ChestOpenData)> ShowOpenedChest;
        // A new apply-time-potion popup per show.
        std::function<std::shared_ptr<popup::timepotion::ApplyTimePotionPopupController>()> TimePotion;
    };

    explicit StorageRewardPopups(Sources sources) : sources_(std::move(sources)) {}

    platform::task::Task<> ShowItems(
        std::vector<::tobrins::minigames::storage::StorageRewardPopupItem> items) override;
    platform::task::Task<> ShowChest(meta::chests::ChestOpenData chest) override;
    platform::task::Task<> ShowTimePotion(std::int64_t seconds, std::string iconKey,
                                          std::string amountText) override;

private:
    Sources sources_;
};

}  // namespace tobrins::ui::window::minigames::storage
