/*
 * Checks a gem purchase through ShopPurchaseProcessor in its two halves: HandleIapBuy passes the
 * order to a purchase starter, and ProcessPurchase later gives the gems and publishes the
 * purchase. The fixture builds a real GemsInfoProvider over configs and user data held by the
 * test, while the starter, the blackout and the giver are recording test doubles whose vectors and
 * counter are compared afterwards. Start has to run before a test uses the processor, since it
 * loads the promotions and creates both the provider and the processor. The clock is pinned to one
 * value, so a promotion's configured bounds alone decide whether it is running.
 */
#include "shop/ShopPurchaseProcessor.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "balance/GemsInfoProvider.h"
#include "common/ServerTime.h"
#include "config/PiggyBankABConfigsContainer.h"
#include "config/ShopGemConfig.h"
#include "events/EventsService.h"
#include "meta/rewards/ResourceGiver.h"
#include "platform/reactive/CompositeDisposable.h"
#include "promotions/CriteriaInfo.h"
#include "promotions/ShopGemWithPromotionConfig.h"
#include "promotions/ShopPromotionConfig.h"
#include "promotions/ShopPromotionSegmentConfig.h"
#include "promotions/ShopPromotionsConfig.h"
#include "shop/IPurchaseStarter.h"
#include "shop/support/CountingBlackout.h"
#include "shop/support/RecordingHardGiver.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalConfigSet.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/ResourceGiverData.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::shop {
namespace {

// Stands at the store end of a purchase: it reports success at once, inside the call, so a test
// can check the success callback without waiting. The failure callback is dropped, which means no
// failing purchase can be played through this double.
class ShopStarter final : public IPurchaseStarter {
public:
    void RegisterProcessor(IPurchaseProcessor&) override {}
    void TryInitiatePurchaseWithId(const std::string& productId, const std::string&,
                                   const std::string& definitionId, const Payout& payout,
                                   std::function<void()> onSuccess, std::function<void()>) override {
        // Product id, definition id and the payout's processor are joined with spaces, for example
        // "g2 com.gems_2 Shop", so that one string comparison covers the three.
        started.push_back(productId + " " + definitionId + " " + payout.Processor);
        if (onSuccess) {
            onSuccess();
        }
    }
    std::string GetIAPPriceForItem(const std::string&) override { return {}; }
    std::vector<std::string> started;
};

class ShopPurchaseProcessorTest : public userdata::test_support::SaverFixture {
protected:
    ShopPurchaseProcessorTest() {
        // The time source is static and outlives the fixture, which is why the destructor puts an
        // empty one back.
        common::ServerTime::SetCurrentUtcSource([] { return Now; });
        configs.Shop.Gems = {{"g1", config::ShopGemConfig{"com.gems_1", 100, 0.99F}},
                             {"g2", config::ShopGemConfig{"com.gems_2", 550, 4.99F}}};
        global.ShopData().ReadWrite().IsWelcomeBonusComplete = true;
    }

    // Starts the gem packs on sale, with promotions when given, and the processor over them.
    void Start(promotions::ShopPromotionsConfig promotionsConfig = {}) {
        // The order matters here: the configs are replaced before the provider is built and
        // initialized over them, and the processor comes last because it needs *gems.
        state::GlobalConfigSet set;
        set.ShopPromotionsConfig =
            std::make_shared<promotions::ShopPromotionsConfig>(std::move(promotionsConfig));
        globalConfigs.ReplaceConfigs(std::move(set));
        gems = std::make_unique<balance::GemsInfoProvider>(globalConfigs, configs.Shop, mode.Persistent(),
                                                           global.ShopData(), criteria, events);
        gems->Initialize();
        processor = std::make_unique<ShopPurchaseProcessor>(starter, pause, blackout, *gems, giver);
    }

    static constexpr std::int64_t Now = 1'000'000;
    // Tears down in reverse of Start: the processor is destroyed before the provider it was built
    // over, and the provider is disposed while the containers it was given still exist. The null
    // check covers a test that never called Start.
    ~ShopPurchaseProcessorTest() override {
        processor.reset();
        if (gems != nullptr) {
            gems->Dispose();
        }
        common::ServerTime::SetCurrentUtcSource({});
    }

    state::SpecificConfigContainer configs;
    state::GlobalConfigContainer globalConfigs;
    state::GlobalUserDataContainer global{saver_, "1.0.0"};
    state::UserDataContainer mode{configs, saver_, global, globalConfigs};
    events::EventsService events;
    // The lambda fetches the piggy bank configs on each call instead of keeping a pointer from
    // construction, so it follows what globalConfigs holds after ReplaceConfigs.
    promotions::CriteriaInfo criteria{
        global,
        [this]() -> const config::PiggyBankABConfigsContainer* { return &globalConfigs.PiggyBankConfigs(); },
        global};
    std::unique_ptr<balance::GemsInfoProvider> gems;
    ShopStarter starter;
    platform::reactive::Event<bool> pause;
    testing::CountingBlackout blackout;
    testing::RecordingHardGiver giver;
    std::unique_ptr<ShopPurchaseProcessor> processor;
};

TEST_F(ShopPurchaseProcessorTest, StartsUnderItsNameWithoutALockAndPaysTheSlotsPack) {
    Start();
    int succeeded = 0;
    // The payout arrives with the processor name "whatever", yet the starter must see "Shop": the
    // processor puts its own name on the order. The blackout count has to stay 0 for this
    // purchase.
    processor->HandleIapBuy("g2", "", "com.gems_2", Payout{common::ProductType::Gem, "whatever"},
                            [&succeeded] { ++succeeded; }, {});
    EXPECT_EQ(starter.started, (std::vector<std::string>{"g2 com.gems_2 Shop"}));
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(blackout.count, 0);

    std::vector<std::string> popups;
    std::vector<std::string> published;
    // Subscribing only after the buy means that popups and published hold nothing but what
    // ProcessPurchase sends.
    platform::reactive::CompositeDisposable subscriptions;
    subscriptions.Add(processor->RewardPopupRequested().Subscribe(
        [&popups](const platform::numeric::BigInteger& amount) { popups.push_back(amount.ToString()); }));
    subscriptions.Add(processor->PurchasedStream().Subscribe(
        [&published](const PurchaseInfo& info) { published.push_back(info.Id); }));
    PurchaseInfo info;
    // Only the slot id is filled in, so the 550 gems below can come from nowhere but the config of
    // g2.
    info.Id = "g2";
    auto paid = processor->ProcessPurchase(info);
    ASSERT_TRUE(paid.IsCompleted());
    EXPECT_TRUE(paid.GetResult());
    EXPECT_EQ(giver.given, (std::vector<std::string>{"550 shop"}));
    EXPECT_EQ(popups, (std::vector<std::string>{"550"}));
    EXPECT_EQ(published, (std::vector<std::string>{"g2"}));
    subscriptions.Dispose();
}

TEST_F(ShopPurchaseProcessorTest, APackOfARunningGemPromotionIsCountedThere) {
    promotions::ShopPromotionsConfig promotionsConfig;
    // The promoted pack p1 takes the place of slot g1 and gives 150 gems where g1 gives 100. Its
    // own id is what the purchase carries and what the count is kept under.
    promotions::ShopGemWithPromotionConfig bigger;
    bigger.OfferId = "com.gems_1_promo";
    bigger.Amount = 150;
    bigger.PurchaseLimit = 1;
    bigger.OriginalSlotId = "g1";
    promotionsConfig.Gems = {{"p1", bigger}};
    promotions::ShopPromotionSegmentConfig segment;
    segment.Slots = {"p1"};
    promotionsConfig.Segments = {{"timed", segment}};
    promotions::ShopPromotionConfig sale;
    sale.Id = "sale";
    sale.Segments = {"timed"};
    // With Now at 1,000,000 the window runs from 999,990 to 1,000,100, so the sale has begun and
    // has not ended.
    sale.StartUtc = Now - 10;
    sale.EndUtc = Now + 100;
    promotionsConfig.Promotions = {sale};
    Start(promotionsConfig);
    // Without a running promotion the checks below would fail for an unrelated reason, so the test
    // stops here first.
    ASSERT_TRUE(gems->IsPromotionActive());

    PurchaseInfo info;
    info.Id = "p1";
    auto paid = processor->ProcessPurchase(info);
    ASSERT_TRUE(paid.IsCompleted());
    EXPECT_TRUE(paid.GetResult());
    EXPECT_EQ(giver.given, (std::vector<std::string>{"150 shop"}));
    // The purchase is counted under p1 by ProcessPurchase itself; the test never goes through
    // HandleIapBuy.
    EXPECT_EQ(gems->GetPromotionSlotPurchaseCount("p1"), 1);
}

}  // namespace
}  // namespace tobrins::shop
