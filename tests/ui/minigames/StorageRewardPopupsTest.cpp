/*
 * Checks how the storage game's paid prizes are turned into items of the rewards popup.
 * StorageRewardPopups gets a function that creates the popup; here it creates a recorder that
 * writes what it was shown into variables of the test, which compares them afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/task/Task.h"
#include "platform/task/TaskStatus.h"
#include "ui/popup/rewards/IAPRewardPopupController.h"
#include "ui/popup/rewards/RewardItem.h"
#include "ui/popup/rewards/RewardViewCreator.h"
#include "ui/window/minigames/storage/StorageRewardPopups.h"

namespace tobrins::ui::window::minigames::storage {
namespace {

using popup::rewards::RewardItem;
using ::tobrins::minigames::storage::StorageRewardPopupItem;

// Keeps references to the test's variables, because the popup is created and closed inside the
// call and its own members could not be read later.
class StorageRewardPopupsRecorder final : public popup::rewards::IAPRewardPopupController {
public:
    explicit StorageRewardPopupsRecorder(std::vector<RewardItem>& shown, int& disposed)
        : shown_(shown), disposed_(disposed) {}
    platform::task::Task<void> ShowItems(std::vector<RewardItem> items) override {
        // Replaces the earlier list, so shown holds the items of the latest call.
        shown_ = std::move(items);
        co_return;
    }
    void Dispose() override { ++disposed_; }

private:
    std::vector<RewardItem>& shown_;
    int& disposed_;
};

// Each paid prize's line becomes the popup item of its kind, in order, and the popup closes after
// the show; without a source a show completes at once.
TEST(StorageRewardPopupsTest, ThePrizesLinesBecomeTheirItemsAndThePopupCloses) {
    const popup::rewards::RewardViewCreator views;
    std::vector<RewardItem> shown;
    int disposed = 0;
    StorageRewardPopups popups(
        {[&] { return std::make_shared<StorageRewardPopupsRecorder>(shown, disposed); },
         &views,
         {},
         nullptr});
    std::vector<StorageRewardPopupItem> items(3);
    // Its ItemKind stays at the default, which is expected to end up as a Portrait item.
    items[0].RewardType = config::UniversalRewardType::Gem;
    items[0].Amount = 5;
    items[0].SpriteKey = "storage_mini_game_reward_Gem";
    items[1].ItemKind = StorageRewardPopupItem::Kind::Worker;
    items[1].RewardType = config::UniversalRewardType::Worker;
    items[1].Amount = 3;
    items[2].ItemKind = StorageRewardPopupItem::Kind::Card;
    items[2].RewardType = config::UniversalRewardType::RandomCard;
    items[2].CardId = "card_1";
    items[2].Amount = 2;
    platform::task::Task<> showing = popups.ShowItems(items);
    EXPECT_EQ(showing.Status(), platform::task::TaskStatus::Succeeded);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].Kind, RewardItem::Template::Portrait);
    EXPECT_EQ(shown[1].Kind, RewardItem::Template::Worker);
    EXPECT_EQ(shown[2].Kind, RewardItem::Template::Card);
    // Three items share one popup, so it is closed once and not three times.
    EXPECT_EQ(disposed, 1);

    // No popup source at all: the calls must still succeed, without frames being run.
    StorageRewardPopups none({});
    EXPECT_EQ(none.ShowItems(items).Status(), platform::task::TaskStatus::Succeeded);
    EXPECT_EQ(none.ShowChest({}).Status(), platform::task::TaskStatus::Succeeded);
    EXPECT_EQ(none.ShowTimePotion(60, "time_potion_instant_big", "1m").Status(),
              platform::task::TaskStatus::Succeeded);
}

}  // namespace
}  // namespace tobrins::ui::window::minigames::storage
