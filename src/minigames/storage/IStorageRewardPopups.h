#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "meta/chests/ChestOpenData.h"
#include "minigames/storage/StorageRewardPopupItem.h"
#include "platform/task/Task.h"

namespace tobrins::minigames::storage {

// The popups of paid storage prizes. The game pays first and makes each popup as a deferred task;
// the task runs (and the popup opens) only when the tap sequence awaits it, after the field's
// animations. The interface (ui) implements it; without one (headless) nothing is shown.
class IStorageRewardPopups {
public:
    virtual ~IStorageRewardPopups() = default;

    // The purchase reward popup showing the items one after another; completes when it closes.
    virtual platform::task::Task<> ShowItems(std::vector<StorageRewardPopupItem> items) = 0;
    // The same popup playing the opening of a chest already paid.
    virtual platform::task::Task<> ShowChest(meta::chests::ChestOpenData chest) = 0;
    // The apply-time-potion popup for seconds already granted, with the prize icon's sprite key and
    // the time text.
    virtual platform::task::Task<> ShowTimePotion(std::int64_t seconds, std::string iconKey,
                                                  std::string amountText) = 0;

protected:
    IStorageRewardPopups() = default;
    IStorageRewardPopups(const IStorageRewardPopups&) = default;
    IStorageRewardPopups& operator=(const IStorageRewardPopups&) = default;
};

// Shows nothing: every task completes at once.
class NoStorageRewardPopups final : public IStorageRewardPopups {
public:
    platform::task::Task<> ShowItems(std::vector<StorageRewardPopupItem> items) override;
    platform::task::Task<> ShowChest(meta::chests::ChestOpenData chest) override;
    platform::task::Task<> ShowTimePotion(std::int64_t seconds, std::string iconKey,
                                          std::string amountText) override;
};

}  // namespace tobrins::minigames::storage
