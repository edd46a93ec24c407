/*
 * Plays purchases of promotions through a booted game scene and checks what the player's records
 * hold afterwards. The fixture puts the server clock under its own control, and Start boots the
 * scene and subscribes to the purchase and chest streams, whose events pile up in vectors for the
 * tests to compare. Every test calls Start first, because the accessors reach through the running
 * scene. From there the tests press buttons or hand purchases to the services directly, and let
 * frames run until the effect shows.
 */
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "balance/FreeTimeAccelerationInfo.h"
#include "common/ServerTime.h"
#include "meta/chests/ChestOpenData.h"
#include "platform/log/LogLevel.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/task/Task.h"
#include "platform/ui/Button.h"
#include "promotions/CloseReasonType.h"
#include "promotions/PromotionViewData.h"
#include "promotions/PromotionsData.h"
#include "shop/IAPRestoreService.h"
#include "shop/PromotionsPurchaseProcessor.h"
#include "shop/PurchaseInfo.h"
#include "startup/roots/GameContext.h"
#include "startup/roots/PortalSequenceTap.h"
#include "startup/roots/game/BalanceModule.h"
#include "startup/roots/game/DragModule.h"
#include "startup/roots/game/PopupsModule.h"
#include "startup/roots/game/PurchasesModule.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "state/UserDataContainer.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/buyabsent/BuyAbsentResourcesProvider.h"
#include "ui/popup/commonpopups/InfoPopupProvider.h"
#include "ui/popup/commonpopups/NoInternetPopupProvider.h"
#include "ui/popup/promotions/PromotionsHardResourceConfirmPopupProvider.h"
#include "ui/popup/rewards/IAPRewardsPopupProvider.h"
#include "ui/rewards/ChestService.h"
#include "userdata/ElixirResource.h"
#include "userdata/HardResource.h"
#include "userdata/IAPData.h"

namespace tobrins::startup {
namespace {

using platform::numeric::BigInteger;
using ui::popup::promotions::PromotionsHardResourceConfirmPopupProvider;

// The promotions' purchases in the game scene of the default pack, played headless.
class GameContextPromotionPurchasesTest : public test_support::RootsFixture {
protected:
    // The system clock is read once; after that the source returns the field, so server time
    // stands still while frames run. The lambda holds this, which ties the source to the fixture's
    // lifetime.
    GameContextPromotionPurchasesTest()
        : now_(std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count()) {
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
    }
    // An empty source replaces the lambda, which would otherwise go on reading now_ from a
    // destroyed fixture.
    ~GameContextPromotionPurchasesTest() override { common::ServerTime::SetCurrentUtcSource({}); }

    // Returns void because a failing ASSERT_TRUE leaves the function with a plain return. The
    // subscriptions wait for the scene to be ready, since the processor and the chest service are
    // reached through it.
    void Start() {
        Boot();
        ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
        subscriptions_.Add(Processor().PromotionBought().Subscribe(
            [this](const shop::PromotionBoughtData& bought) { bought_.push_back(bought); }));
        subscriptions_.Add(Game()->Drag().ChestService().ChestOpenStream().Subscribe(
            [this](const meta::chests::ChestOpenData& chest) {
                // Only the id is kept, so a test can compare the whole vector and catch a missing,
                // repeated or extra chest in one go.
                chestsOpened_.push_back(chest.ChestConfig.Id);
            }));
        subscriptions_.Add(Processor().PurchasedStream().Subscribe(
            [this](const shop::PromotionPurchase& purchase) { purchased_.push_back(purchase); }));
    }

    shop::PromotionsPurchaseProcessor& Processor() const {
        return Game()->Purchases().PromotionsPurchaseProcessor();
    }
    ui::popup::PopupController& Popups() const { return Game()->Popups().PopupController(); }
    const promotions::PromotionsData::ReadOnly& Promotions() const {
        return root_->Records().UserDataContainer().PromotionsData().ReadOnly();
    }
    BigInteger Gems() const {
        return root_->Records().GlobalUserDataContainer().HardResource().ReadOnly().Value();
    }
    // Reaches the wanted amount in two steps, taking away all that is held and then adding: with
    // 500 held and 80 wanted the balance goes 500, 0, 80. What the player started with therefore
    // does not matter.
    void SetGems(std::int64_t gems) const {
        auto& resource = root_->Records().GlobalUserDataContainer().HardResource().ReadWrite();
        resource.DecrementWithRedraw(resource.Value(), false);
        resource.IncrementWithRedraw(BigInteger(gems), false);
    }
    BigInteger Elixir() const { return root_->Records().UserDataContainer().ElixirResource().Value(); }
    bool IsOpen(std::string_view viewType) const { return Popups().IsPopupOpenedOfViewType(viewType); }

    // RunUntil belongs to the fixture, so it is handed to the shared helper as a callback that
    // runs the frames.
    bool NextLevel() {
        return test_support::PlayPortalSequence(*Game(),
                                                [this](const std::function<bool()>& condition, int frames) {
                                                    return RunUntil(condition, frames);
                                                });
    }

    // Compares by the order of the levels, so Error and whatever ranks above it fails. It sees
    // only what has been logged so far, which is why it belongs at the end of a test.
    void ExpectNoErrors() const {
        for (const platform::log::LogMessage& message : log_.Messages()) {
            EXPECT_LT(message.level, platform::log::LogLevel::Error) << message.text;
        }
    }

    // Fills in just the id and the gem price; the other fields keep their defaults. The price is
    // the caller's and is not looked up here.
    static promotions::PromotionViewData GemOffer(const std::string& id, std::int32_t price) {
        promotions::PromotionViewData data;
        data.PromotionId = id;
        data.PriceType = promotions::PriceType::Gems;
        data.GemPriceInt = price;
        return data;
    }

    std::int64_t now_;
    platform::reactive::CompositeDisposable subscriptions_;
    // A gem purchase is expected in this vector alone, a store purchase both here and in
    // purchased_.
    std::vector<shop::PromotionBoughtData> bought_;
    std::vector<shop::PromotionPurchase> purchased_;
    std::vector<std::string> chestsOpened_;
};

// The special offer costs 80 gems for an iron chest and 30 elixir. With 80 gems the player presses
// its price twice and its confirmation twice: one purchase; the next press offers the gems.
TEST_F(GameContextPromotionPurchasesTest, AGemOfferConfirmedTwiceWithGemsForOnePaysOnce) {
    Start();
    // Exactly the price of one offer, so a second payment would have nothing left to take.
    SetGems(80);
    const BigInteger elixirBefore = Elixir();
    // Both presses come before another frame is run by the test, like a quick double tap. The
    // tasks are let go because the test watches the effects instead.
    Processor().OnBuyButtonClicked(GemOffer("miner_special", 80), {}).Forget();
    Processor().OnBuyButtonClicked(GemOffer("miner_special", 80), {}).Forget();
    PromotionsHardResourceConfirmPopupProvider* confirm = nullptr;
    // The button is pressed through this pointer below, so the wait asks for the popup and its
    // button together.
    ASSERT_TRUE(
        RunUntil([&] { return Popups().TryGetPopupOfType(confirm) && confirm->ConfirmButton() != nullptr; }));
    // Gives a charge made too early the time to show up in the balance.
    RunFrames(30);
    EXPECT_EQ(Gems(), BigInteger(80)) << "nothing is taken before the confirmation";
    ASSERT_TRUE(confirm->ConfirmButton()->Press());
    // The result of the second press is left open: taken or ignored, it must not lead to a second
    // purchase.
    confirm->ConfirmButton()->Press();

    ASSERT_TRUE(RunUntil([&] { return Gems() == BigInteger(0); }));
    EXPECT_GE(Elixir(), elixirBefore + 30) << "its elixir, and whatever its chest holds";
    EXPECT_EQ(chestsOpened_, std::vector<std::string>{"iron_chest"});
    ASSERT_EQ(bought_.size(), 1U);
    EXPECT_EQ(bought_[0].PromotionId, "miner_special");
    EXPECT_FALSE(bought_[0].IsForeRealMoney);
    EXPECT_EQ(bought_[0].Price, 80);
    EXPECT_TRUE(purchased_.empty());
    ASSERT_TRUE(RunUntil([&] { return IsOpen(ui::popup::rewards::IAPRewardsPopupProvider::ViewType); }))
        << "the rewards are shown";
    // A second purchase could still arrive late, so the count and the balance are checked again
    // after more frames.
    RunFrames(60);
    EXPECT_EQ(bought_.size(), 1U);
    EXPECT_EQ(Gems(), BigInteger(0));

    // Without gems the next press offers them instead of a confirmation.
    Processor().OnBuyButtonClicked(GemOffer("miner_special", 80), {}).Forget();
    ui::popup::buyabsent::BuyAbsentResourcesProvider* offer = nullptr;
    ASSERT_TRUE(RunUntil([&] { return Popups().TryGetPopupOfType(offer); })) << "the gems are offered";
    EXPECT_FALSE(IsOpen(PromotionsHardResourceConfirmPopupProvider::ViewType));
    // Put off, the offer leaves the promotion as it was.
    offer->Close();
    // Lets the closing play out before checking that it bought nothing.
    RunFrames(30);
    EXPECT_EQ(bought_.size(), 1U);
    ExpectNoErrors();
}

// The starter pack is offered for real money to a player who never paid. The store's purchase is
// paid with the content it was bought for, even after the segment the player is in has changed.
TEST_F(GameContextPromotionPurchasesTest, AStorePurchaseIsPaidWithTheContentItWasBoughtFor) {
    Start();
    // The starter pack is not active at the start of the game; playing through the first portal
    // brings it.
    ASSERT_TRUE(NextLevel());
    ASSERT_TRUE(Promotions().AllActiveStandardPromotions().contains("starter_pack"));
    auto& segmentation = root_->Records().UserDataContainer().PromotionSegmentationData();
    // Makes sure the real-money content was issued first; otherwise the swap below would change
    // nothing and the test would prove nothing.
    ASSERT_EQ(segmentation.ReadOnly().IssuedContent().at("starter_pack"), "starter_pack_real");
    // Stands in for a change of segment between buying and paying: the record now names the gem
    // content, while the purchase still names the real-money one.
    segmentation.ReadWrite().IssuedContent["starter_pack"] = "starter_pack_gems";
    // Taken after the level was played, so that its rewards do not count as the purchase's.
    const BigInteger gemsBefore = Gems();
    const std::int32_t potionsBefore =
        Game()->Balance().FreeTimeAccelerationInfo().RemainingFreeAccelerations("3").Value();

    // Forgets chests opened on the way to this level, leaving only those of the purchase for the
    // comparison.
    chestsOpened_.clear();
    shop::PurchaseInfo info;
    info.Id = "starter_pack";
    // Differs from the issued content on purpose, so the rewards show which of the two the
    // processor followed.
    info.ContentId = "starter_pack_real";
    info.Processor = "Promotion";
    platform::task::Task<bool> paid = Processor().ProcessPurchase(info);
    // No frame is run in between: the processor has to finish within the call, and only then is
    // the result read.
    ASSERT_TRUE(paid.IsCompleted());
    EXPECT_TRUE(paid.GetResult());

    // A lower bound, since the chest may add gems of its own: from 50 gems, 350 or more passes.
    EXPECT_GE(Gems(), gemsBefore + 300) << "the real-money content's gems";
    EXPECT_EQ(chestsOpened_, std::vector<std::string>{"wooden_chest"}) << "and its chest";
    EXPECT_EQ(Game()->Balance().FreeTimeAccelerationInfo().RemainingFreeAccelerations("3").Value(),
              potionsBefore)
        << "not the gem content's time potion";
    ASSERT_EQ(purchased_.size(), 1U);
    EXPECT_EQ(purchased_[0].PromotionId, "starter_pack");
    EXPECT_EQ(purchased_[0].ContentId, "starter_pack_real");
    // Asserted rather than expected, because at() below throws when the key is missing.
    ASSERT_TRUE(Promotions().AllClosedStandardPromotions().contains("starter_pack"));
    EXPECT_EQ(Promotions().AllClosedStandardPromotions().at("starter_pack").CloseReason,
              promotions::CloseReasonType::Bought);
    ASSERT_EQ(bought_.size(), 1U);
    EXPECT_TRUE(bought_[0].IsForeRealMoney);
}

// Offline the store cannot say what the player owns: each press tells so and nothing counts as
// restored. Once restored (the flag is saved), every press says it is done.
TEST_F(GameContextPromotionPurchasesTest, RestoringTwice) {
    Start();
    shop::IAPRestoreService& restore = Game()->Purchases().IAPRestoreService();
    EXPECT_EQ(restore.NonConsumableProducts(),
              (shop::IAPRestoreService::Mapping{{"com.tobrins.no_ads_forever", "no_ads_forever"}}));
    const BigInteger gemsBefore = Gems();
    // The second round shows that a failed restore leaves nothing behind that changes the answer
    // to the next press.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        restore.RestoreIAP();
        ASSERT_TRUE(
            RunUntil([&] { return IsOpen(ui::popup::commonpopups::NoInternetPopupProvider::ViewType); }));
        // The popup has to be gone before the next round, or that round would find the old one
        // still open and pass without its own press having done anything.
        Popups().CloseAllPopups();
        ASSERT_TRUE(RunUntil([&] { return !Popups().IsAnyPopupOpen(); }));
    }
    EXPECT_FALSE(root_->Records().GlobalUserDataContainer().IAPData().ReadOnly().IsPurchasesRestored());
    EXPECT_EQ(Gems(), gemsBefore);

    // Written straight into the record, in place of a restore that went through.
    root_->Records().GlobalUserDataContainer().IAPData().ReadWrite().IsPurchasesRestored = true;
    restore.RestoreIAP();
    EXPECT_TRUE(RunUntil([&] { return IsOpen(ui::popup::commonpopups::InfoPopupProvider::ViewType); }));
    // The game is still offline here, so the saved flag has to win over the missing connection.
    EXPECT_FALSE(IsOpen(ui::popup::commonpopups::NoInternetPopupProvider::ViewType));
}

}  // namespace
}  // namespace tobrins::startup
