/*
 * Provides popup tasks that finish without waiting or showing anything, so the code that awaits
 * them runs the same way with no interface.
 */
#include "minigames/storage/IStorageRewardPopups.h"

namespace tobrins::minigames::storage {

platform::task::Task<> NoStorageRewardPopups::ShowItems(std::vector<StorageRewardPopupItem> items) {
    (void)items;
    // This keyword makes the body a coroutine, so no Task has to be built by hand.
    co_return;
}

platform::task::Task<> NoStorageRewardPopups::ShowChest(meta::chests::ChestOpenData chest) {
    (void)chest;
    co_return;
}

platform::task::Task<> NoStorageRewardPopups::ShowTimePotion(std::int64_t seconds, std::string iconKey,
                                                             std::string amountText) {
    (void)seconds;
    (void)iconKey;
    (void)amountText;
    co_return;
}

}  // namespace tobrins::minigames::storage
