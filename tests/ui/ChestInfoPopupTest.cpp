/*
 * Opens the chest info popup through its controller and checks what the popup then shows. The
 * constructor registers the popup's template and table, a test calls one of the controller's show
 * methods, and Shown plays the animations out before it looks the popup up. The inherited chests
 * map decides which ids are known, and statesAsked records which state source was asked for which
 * chest. The last test opens no popup and calls Describe on the sources directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FieldPopupsFixture.h"
#include "common/UILocale.h"
#include "config/UniversalRewardType.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/ui/Button.h"
#include "ui/popup/chestinfo/BasicChestInfoPopupProvider.h"
#include "ui/popup/chestinfo/MainChestInfoPopupController.h"

namespace tobrins::ui::popup::chestinfo {
namespace {

class ChestInfoPopupTest : public testsupport::FieldPopupsTest {
protected:
    ChestInfoPopupTest() {
        templates_.Register(std::string(BasicChestInfoPopupProvider::TemplateKey),
                            &BasicChestInfoPopupProvider::Build);
        Table<BasicChestInfoPopupProvider>();
    }

    // Callers must check the result for null: the pointer starts null and the lookup's own answer
    // is not passed on.
    BasicChestInfoPopupProvider* Shown() {
        FinishAnimations();
        BasicChestInfoPopupProvider* popup = nullptr;
        popups.TryGetPopupOfType(popup);
        return popup;
    }

    MainChestInfoPopupController controller{popups, ChestInfo()};
};

TEST_F(ChestInfoPopupTest, EachFormListsTheChestAtItsPlayerLevel) {
    struct Case {
        const char* name;
        // A pointer to member lets one loop body run the three show methods, which share this
        // signature.
        platform::task::Task<> (MainChestInfoPopupController::*show)(std::string);
        const char* asked;
    };
    for (const Case& c :
         {Case{"Show", &MainChestInfoPopupController::Show, "main iron_chest"},
          Case{"ShowEventChest", &MainChestInfoPopupController::ShowEventChest, "current iron_chest"},
          Case{"ShowForEventRewards", &MainChestInfoPopupController::ShowForEventRewards,
               "main iron_chest"}}) {
        SCOPED_TRACE(c.name);
        // The comparison below expects exactly one entry, so a request left over from the previous
        // form would make it fail.
        statesAsked.clear();
        (controller.*c.show)("iron_chest").Forget();
        BasicChestInfoPopupProvider* popup = Shown();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(statesAsked, std::vector<std::string>{c.asked});
        EXPECT_TRUE(popup->ChestView()->Owner().ActiveSelf());
        EXPECT_EQ(popup->Header()->TokenValue(), chests["iron_chest"].ChestNameToken());
        // Closed and animated out before the next turn, so that Shown cannot hand back the popup
        // of the previous form.
        popup->Close();
        FinishAnimations();
    }
}

TEST_F(ChestInfoPopupTest, AnUnknownChestIsLoggedAndThePopupStaysClosable) {
    chests.clear();
    platform::log::ScopedLogCapture log;
    controller.ShowForEventRewards("no_such_chest").Forget();
    BasicChestInfoPopupProvider* popup = Shown();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(log.Contains("no_such_chest"));
    EXPECT_FALSE(popup->ChestView()->Owner().ActiveSelf());
    // No state is asked for an id that the chests do not hold.
    EXPECT_TRUE(statesAsked.empty());

    ASSERT_NE(popup->CloseButton(), nullptr);
    EXPECT_TRUE(popup->CloseButton()->Press());
    FinishAnimations();
    EXPECT_FALSE(popups.IsAnyPopupOpen());
}

TEST_F(ChestInfoPopupTest, TheEventRewardsFormListsTheElixirWithTheMainGamesIcon) {
    ChestInfoSources sources = ChestInfo();
    sources.State = [](const std::string&) {
        config::ChestState state;
        state.Elixir.Min = 10;
        state.Elixir.Max = 20;
        return state;
    };
    // Both levels answer with the same 10 to 20 elixir, so a difference between the two icons
    // cannot come from the state.
    sources.StateFromMainMode = sources.State;
    const auto plain = sources.Describe("iron_chest", ChestInfoSources::Level::Current);
    const auto forEvent = sources.Describe("iron_chest", ChestInfoSources::Level::MainGame, true);
    ASSERT_TRUE(plain.has_value());
    ASSERT_TRUE(forEvent.has_value());
    ASSERT_FALSE(plain->RandomInfo.empty());
    ASSERT_FALSE(forEvent->RandomInfo.empty());
    EXPECT_EQ(forEvent->RandomInfo.front().IconName, "main_elixir");
    EXPECT_NE(plain->RandomInfo.front().IconName, "main_elixir");
    EXPECT_FLOAT_EQ(plain->MagicLevelChestBonus, 0.25f);
    EXPECT_EQ(plain->ChestConfig.Id, "iron_chest");
}

}  // namespace
}  // namespace tobrins::ui::popup::chestinfo
