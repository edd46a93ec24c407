/*
 * Shows the storage game's prizes by passing each request to a popup source held in sources_. Each
 * method checks that its source is set and finishes without showing anything when it is not;
 * otherwise it starts the show and awaits it, so the returned task completes only once the show
 * has ended. ShowItems also converts the game's items into the popup's RewardItem values and
 * disposes the popup it took.
 */
#include "ui/window/minigames/storage/StorageRewardPopups.h"

#include <exception>
#include <utility>
#include <vector>

#include "ui/popup/rewards/IAPRewardPopupController.h"
#include "ui/popup/rewards/RewardItem.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/popup/timepotion/ApplyTimePotionPopupController.h"

namespace tobrins::ui::window::minigames::storage {
namespace {

using ::tobrins::minigames::storage::StorageRewardPopupItem;

popup::rewards::RewardItem StoragePopupItem(const popup::rewards::RewardViewCreator& views,
                                            const StorageRewardPopupItem& item) {
    switch (item.ItemKind) {
        case StorageRewardPopupItem::Kind::Worker:
            return views.CreateWorkerItem(item.Amount, item.SpriteKey, item.NameKey);
        case StorageRewardPopupItem::Kind::Card:
            return views.CreateCardItem(item.CardId, item.Amount);
        case StorageRewardPopupItem::Kind::Resource:
            break;
    }
    // A resource with an empty NameKey takes the three-argument overload; with a key, the reward
    // type moves to the front of the arguments. A Kind outside the three cases would also end up
    // here.
    return item.NameKey.empty()
               ? views.CreateResourceItem(item.Amount, item.SpriteKey, item.RewardType)
               : views.CreateResourceItem(item.RewardType, item.Amount, item.SpriteKey, item.NameKey);
}

}  // namespace

platform::task::Task<> StorageRewardPopups::ShowItems(std::vector<StorageRewardPopupItem> items) {
    if (items.empty() || !sources_.RewardPopup || sources_.Views == nullptr) {
        co_return;
    }
    std::vector<popup::rewards::RewardItem> shown;
    shown.reserve(items.size());
    for (const StorageRewardPopupItem& item : items) {
        shown.push_back(StoragePopupItem(*sources_.Views, item));
    }
    // The items are converted before the popup is requested, so a throw during conversion leaves
    // no popup behind undisposed.
    const std::shared_ptr<popup::rewards::IAPRewardPopupController> popup = sources_.RewardPopup();
    if (popup == nullptr) {
        co_return;
    }
    // The popup closes with the show, also when the show fails.
    std::exception_ptr failure;
    try {
        platform::task::Task<> showing = popup->ShowItems(std::move(shown));
        co_await showing;
    } catch (...) {
        // Kept until after Dispose and then rethrown, so one Dispose call serves both outcomes and
        // the caller still sees the failure.
        failure = std::current_exception();
    }
    popup->Dispose();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

platform::task::Task<> StorageRewardPopups::ShowChest(meta::chests::ChestOpenData chest) {
    if (!sources_.ShowOpenedChest) {
        co_return;
    }
    platform::task::Task<> showing = sources_.ShowOpenedChest(std::move(chest));
    co_await showing;
}

platform::task::Task<> StorageRewardPopups::ShowTimePotion(std::int64_t seconds, std::string iconKey,
                                                           std::string amountText) {
    // An unset factory and a factory that returns null end the same way: nothing is shown.
    const std::shared_ptr<popup::timepotion::ApplyTimePotionPopupController> popup =
        sources_.TimePotion ? sources_.TimePotion() : nullptr;
    if (popup == nullptr) {
        co_return;
    }
    platform::task::Task<> showing = popup->Show(seconds, {std::move(iconKey), std::move(amountText)});
    co_await showing;
}

}  // namespace tobrins::ui::window::minigames::storage
