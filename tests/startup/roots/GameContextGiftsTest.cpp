/*
 * Boots the game on a server clock that the tests set by hand and follows two gifts through their
 * states in the stored user data. One test compares the positions of recorded start steps. The
 * other plays on to the next level, opens a gift's popup and then moves the clock past the pack's
 * end. Each state change is waited for by running frames, because the gifts react to the level and
 * the clock while the game runs.
 */
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PortalSequenceTap.h"
#include "RootsTestSupport.h"
#include "common/ServerTime.h"
#include "platform/log/LogLevel.h"
#include "platform/log/LogMessage.h"
#include "promotions/PromotionsData.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/gifts/GiftPopupController.h"
#include "ui/popup/gifts/GiftPopupProviderV2.h"
#include "userdata/GiftUserData.h"
#include "userdata/PersistentData.h"

namespace tobrins::startup {
namespace {

using userdata::GiftState;

// The default pack's gifts in a running game: the starter pack's gifts start with it on the second
// level, the popup of one opens from the HUD's offer, and they end when the pack closes unbought.
class GameContextGiftsTest : public test_support::RootsFixture {
protected:
    // The clock starts at the device's present time in whole seconds. The source reads `now_` on
    // every call, so a test moves server time simply by assigning the field.
    GameContextGiftsTest()
        : now_(std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count()) {
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
    }
    // The source captured `this`, so it is replaced with an empty one before the fixture's memory
    // goes.
    ~GameContextGiftsTest() override { common::ServerTime::SetCurrentUtcSource({}); }

    GiftState StateOf(const std::string& giftId) const {
        return root_->Records().UserDataContainer().GiftData().ReadOnly().GetState(giftId);
    }
    // Lends the fixture's own `RunUntil` to the shared portal sequence, which thereby runs frames
    // on this game and returns false if it fails.
    bool NextLevel() {
        return test_support::PlayPortalSequence(*Game(),
                                                [this](const std::function<bool()>& condition, int frames) {
                                                    return RunUntil(condition, frames);
                                                });
    }

    std::int64_t now_;
};

TEST_F(GameContextGiftsTest, TheGiftsStartAfterThePromotionsAndOfferTheirPopupBeforePendingPurchases) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    EXPECT_LT(StepIndex("PromotionDaysEventHandler.Initialize"), StepIndex("GiftController.Initialize"));
    EXPECT_LT(StepIndex("PromotionsStartEventHandler.Initialize"), StepIndex("GiftController.Initialize"));
    EXPECT_LT(StepIndex("GiftShowService.Initialize"),
              StepIndex("PruvoIapManager.StartProcessPendingPurchases"));
    EXPECT_LT(StepIndex("OnGameInitialized"), StepIndex("GiftShowService.Initialize"));
}

TEST_F(GameContextGiftsTest, TheStarterPacksGiftsFollowItAndTheirPopupOpensFromTheOffer) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    EXPECT_EQ(StateOf("welcome_gift"), GiftState::None);

    ASSERT_TRUE(NextLevel());
    // Held by reference to the end of the test: the pack's end time is read through it later,
    // while the pack is still active.
    const promotions::PromotionsData::ReadOnly& promotions =
        root_->Records().UserDataContainer().PromotionsData().ReadOnly();
    ASSERT_TRUE(promotions.AllActiveStandardPromotions().contains("starter_pack"));
    ASSERT_TRUE(RunUntil([this] { return StateOf("welcome_gift") == GiftState::Activated; }));
    EXPECT_EQ(StateOf("weekend_gift"), GiftState::Activated);

    ui::popup::PopupController& popups = Game()->Popups().PopupController();
    // Popups from the level change have to be gone first, so that the one found below is the
    // gift's.
    ASSERT_TRUE(RunUntil([&popups] { return !popups.IsAnyPopupOpen(); }));
    {
        // The local controller handle goes at the closing brace, before the popup is looked for,
        // so the popup has to appear without the test holding it.
        auto controller = popups.CreateController<ui::popup::gifts::GiftPopupController>();
        ASSERT_NE(controller, nullptr);
        controller->Show("welcome_gift", ui::popup::gifts::OpeningSourceType::Hud).Forget();
    }
    ui::popup::gifts::GiftPopupProviderV2* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] { return popups.TryGetPopupOfType(popup); }));
    popups.CloseAllPopups();

    // The pack runs out unbought: its gifts end without a claim.
    now_ = promotions.AllActiveStandardPromotions().at("starter_pack").EndPromotionTimestamp + 1;
    // The clock now stands one second past the end, for example 1001 for an end at 1000, and
    // frames run until the gift has followed.
    ASSERT_TRUE(RunUntil([this] { return StateOf("welcome_gift") == GiftState::Deactivated; }));
    EXPECT_EQ(StateOf("weekend_gift"), GiftState::Deactivated);
}

}  // namespace
}  // namespace tobrins::startup
