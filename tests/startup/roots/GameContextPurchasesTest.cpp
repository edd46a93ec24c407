#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "common/EventType.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogLevel.h"
#include "platform/task/Task.h"
#include "shop/IAPManager.h"
#include "shop/IPurchaseCacher.h"
#include "shop/IPurchaseProcessor.h"
#include "shop/PruvoIapManager.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/ReloadService.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/project/PurchasesModule.h"
#include "startup/roots/project/ReloadModule.h"

namespace tobrins::startup {
namespace {

using platform::log::LogLevel;

class GameContextPurchasesTest : public test_support::RootsFixture {
protected:
    shop::IAPManager& StoreLayer() const { return root_->Purchases().IAPManager(); }
    static std::uintptr_t Address(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); }
};

// The purchase manager takes the store layer's purchases right after the reward system starts,
// the processors register with it after the gem packs are known, and the delivered purchases are
// worked off only once the level is in place.
TEST_F(GameContextPurchasesTest, ThePurchaseStepsComeInTheirOrderAroundTheLevelsLoad) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    const std::vector<std::string> order = {"RewardSystem.Initialize",
                                            "UserPaymentCriteriaCalculateService.Initialize",
                                            "IRewardedAdService.Initialize",
                                            "IAdQualityService.Initialize",
                                            "NoAdsService.Initialize",
                                            "PruvoIapManager.Initialize",
                                            "BannerController.Initialize",
                                            "GemsInfoProvider.Initialize",
                                            "JettonsShopPurchaseProcessor.Initialize",
                                            "ShopPurchaseProcessor.Initialize",
                                            "PurchaseRewardPresenter.Initialize",
                                            "ConesPremiumPurchaseProcessor.Initialize",
                                            "PiggyBankPurchaseProcessor.Initialize",
                                            "ChainPromotionPurchaseProcessor.Initialize",
                                            "DelayedRewardsPromotionPurchaseProcessor.Initialize",
                                            "RubyPromotionPurchaseProcessor.Initialize",
                                            "MultiContentPromotionPurchaseProcessor.Initialize",
                                            "AdventurePurchaseProcessor.Initialize",
                                            "LevelManager.Initialize",
                                            "OnGameInitialized",
                                            "PruvoIapManager.StartProcessPendingPurchases",
                                            "Start ticking"};
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_LT(StepIndex(order[i - 1]), StepIndex(order[i])) << order[i - 1] << " before " << order[i];
    }
    // The non-paying flag is up to date before the first purchase is paid.
    EXPECT_EQ(StepIndex("UserPaymentCriteriaCalculateService.Initialize"),
              StepIndex("RewardSystem.Initialize") + 1);
    // Only the cones' start, right after it, and the ads' starts come between.
    EXPECT_EQ(StepIndex("Cones.Initialize"), StepIndex("UserPaymentCriteriaCalculateService.Initialize") + 1);
    EXPECT_EQ(StepIndex("PruvoIapManager.Initialize"),
              StepIndex("UserPaymentCriteriaCalculateService.Initialize") + 5);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

// Each scene's purchase manager is the store layer's processor and cacher while its scene is up;
// the scene that goes hands both back before the next one takes them.
TEST_F(GameContextPurchasesTest, EachScenesManagerHoldsTheStoreLayersSlotsWhileItsSceneIsUp) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    const std::weak_ptr<platform::engine::GameObject> first = Game()->Owner().Weak();
    shop::PruvoIapManager* firstManager = &Game()->Purchases().PruvoIapManager();
    EXPECT_EQ(StoreLayer().PurchaseProcessor, firstManager);
    EXPECT_EQ(StoreLayer().PurchaseCacher, firstManager);
    const std::uintptr_t firstProcessor = Address(static_cast<shop::IPurchaseProcessor*>(firstManager));
    const std::uintptr_t firstCacher = Address(static_cast<shop::IPurchaseCacher*>(firstManager));

    platform::task::Task<> reload =
        root_->Reload().ReloadService().ReloadWithEventId("Main", common::EventType::Main);
    ASSERT_TRUE(RunUntil([&] { return first.expired(); }));
    EXPECT_NE(Address(StoreLayer().PurchaseProcessor), firstProcessor);
    EXPECT_NE(Address(StoreLayer().PurchaseCacher), firstCacher);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    EXPECT_EQ(StoreLayer().PurchaseProcessor, &Game()->Purchases().PruvoIapManager());
    EXPECT_EQ(StoreLayer().PurchaseCacher, &Game()->Purchases().PruvoIapManager());

    Quit();
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace tobrins::startup
