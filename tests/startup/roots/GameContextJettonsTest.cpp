#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "config/UniversalRewardType.h"
#include "meta/jettons/EventJettonsMechanics.h"
#include "meta/jettons/EventJettonsService.h"
#include "meta/jettons/JettonsShopService.h"
#include "meta/rewards/ResourceUtility.h"
#include "platform/numeric/BigInteger.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/JettonsModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/UserDataContainer.h"
#include "userdata/ResourceBase.h"
#include "userdata/ShopData.h"

namespace tobrins::startup {
namespace {

using platform::numeric::BigInteger;

class GameContextJettonsTest : public test_support::RootsFixture {};

// The jettons services start last among the scene's services, before the level loads and the
// waiting store purchases are worked off; a new player is in the event jettons' group, and a jetton
// slot of the pack's shop is paid through the scene's rewards.
TEST_F(GameContextJettonsTest, TheScenesJettonsShopSellsAndTheEventJettonsStartForANewPlayer) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    const std::vector<std::string> order = {"CampaignManager.Initialize",
                                            "JettonsShopService.Initialize",
                                            "JettonsShopProgressService.Initialize",
                                            "EventJettonsGenerator.Initialize",
                                            "EventJettonsService.Initialize",
                                            "LevelManager.Initialize",
                                            "PruvoIapManager.StartProcessPendingPurchases"};
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_LT(StepIndex(order[i - 1]), StepIndex(order[i])) << order[i - 1] << " before " << order[i];
    }

    game::JettonsModule& jettons = Game()->Jettons();
    ASSERT_NE(jettons.FindEventJettonsMechanics(), nullptr);
    EXPECT_FALSE(jettons.FindEventJettonsMechanics()->IsAbTestLocked());
    ASSERT_NE(jettons.FindEventJettonsService(), nullptr);
    EXPECT_TRUE(RunUntil([&jettons] { return jettons.FindEventJettonsService()->IsLoadingComplete(); }));

    meta::jettons::JettonsShopService* shop = jettons.FindJettonsShopService();
    ASSERT_NE(shop, nullptr);
    // The pack opens the shop with the right mini-game button, at the second level.
    EXPECT_FALSE(shop->IsMechanicUnlocked().Value());

    meta::rewards::ResourceUtility& resources = Game()->Balance().ResourceUtility();
    resources.GetResourceReadWrite(config::UniversalRewardType::Jetton).ResetWithRedraw(BigInteger(30));
    const BigInteger elixir = resources.GetResourceReadOnly(config::UniversalRewardType::Elixir).Value();
    shop->Buy("jettons_shop_elixir");
    EXPECT_EQ(resources.GetResourceReadOnly(config::UniversalRewardType::Jetton).Value(), BigInteger(25));
    EXPECT_EQ(resources.GetResourceReadOnly(config::UniversalRewardType::Elixir).Value(),
              elixir + BigInteger(50));
    const auto& record = root_->Records().UserDataContainer().Shop().ReadOnly();
    EXPECT_EQ(record.JettonsSpent(), BigInteger(5));
    EXPECT_EQ(record.GetJettonsShopSlotPurchaseCount("jettons_shop_elixir"), 1);
}

}  // namespace
}  // namespace tobrins::startup
