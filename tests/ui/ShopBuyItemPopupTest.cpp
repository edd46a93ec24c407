/*
 * Runs the shop's buy popups through ShopBuyItemPopupController and a PurchaseController, with the
 * elixir giver and the chest service replaced by recorders that write into the shared calls_ list.
 * A test sets the balances and charges, shows a popup through a newly made controller, lets the
 * animations finish and presses a button. It then judges the outcome by calls_, the gem balance
 * and whether the popup is still open. The derived fixture adds a queue of free chests, reactive
 * availability flags and fake ad services, all of which have to be set up before its popup is
 * opened.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "balance/FreeTimeAccelerationInfo.h"
#include "common/ChestSource.h"
#include "common/UILocale.h"
#include "config/ChestConfig.h"
#include "config/ChestState.h"
#include "config/RewardViewInfoService.h"
#include "config/ShopElixirConfig.h"
#include "config/ShopTimeAccelerationPotionConfig.h"
#include "events/EventServiceHelper.h"
#include "meta/chests/ChestService.h"
#include "meta/chests/IChestContentInfo.h"
#include "meta/downtime/TimeAccelerationService.h"
#include "meta/rewards/ResourceGiver.h"
#include "meta/rewards/ResourceTaker.h"
#include "meta/rewards/ResourceUtility.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shop/PurchaseController.h"
#include "ui/AdPopupsFixture.h"
#include "ui/CardPopupsFixture.h"
#include "ui/popup/buyabsent/BuyAbsentResourcesProvider.h"
#include "ui/popup/shop/BuyChestPopupProvider.h"
#include "ui/popup/shop/BuyResourcePopupProvider.h"
#include "ui/popup/shop/BuyTimePotionPopupProvider.h"
#include "ui/popup/shop/ShopBuyItemPopupController.h"
#include "ui/shop/ShopUtilities.h"
#include "userdata/FreeChestData.h"
#include "userdata/NextFreeChest.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::ui::popup::shop {
namespace {

using config::UniversalRewardType;
using platform::numeric::BigInteger;

// Turns each elixir grant into one line of text, so 500 elixir from the source "shop" becomes
// "elixir 500 shop". The list is borrowed by reference and has to outlive the giver.
class NotingGiver final : public meta::rewards::ResourceGiver {
public:
    explicit NotingGiver(std::vector<std::string>& calls) : calls_(calls) {}
    void GiveElixir(const userdata::ResourceGiverData& data) override {
        calls_.push_back("elixir " + data.Amount.ToString() + " " + data.Source);
    }

private:
    std::vector<std::string>& calls_;
};

// Records the chest id, and the elixir only when rolled rewards come with it: "chest wooden" for a
// purchase without rewards, "chest wooden elixir 100" for one with them. The chest source is not
// recorded, so no test can check it through this class.
class NotingChests final : public meta::chests::ChestService {
public:
    explicit NotingChests(std::vector<std::string>& calls) : calls_(calls) {}
    void AddResourcesAndShowPopup(const std::string& chestId, tobrins::common::ChestSource,
                                  const std::optional<config::ChestRewards>& rewards) override {
        calls_.push_back("chest " + chestId + (rewards ? " elixir " + rewards->Elixirs.ToString() : ""));
    }

private:
    std::vector<std::string>& calls_;
};

// A fresh roll of a free chest: 999 elixir, so a test tells it from the queued contents.
class FreshRolls final : public meta::chests::IChestContentInfo {
public:
    config::ChestRewards GetRewards(const std::string&) override {
        config::ChestRewards rewards;
        rewards.Elixirs = BigInteger(999);
        return rewards;
    }
    // The same default state is returned for any id, so the tests depend on GetRewards alone.
    config::ChestState GetChestState(const std::string&) override { return {}; }
};

// The shop's buy popups over the player's records, with a wooden chest, an elixir pack and a time
// potion that gathers free charges.
class ShopBuyItemPopupTest : public testsupport::CardPopupsTest {
protected:
    ShopBuyItemPopupTest() {
        // The expected texts in the tests come from these rows. RubyFormat, for instance, turns a
        // price of 50 into "50 gems", so changing a row here means changing the assertions that
        // quote it.
        InitTable(std::string(kMetaTable) +
                      "SimpleText;{0}\n"
                      "RubyFormat;{0} gems\n"
                      "SimpleHours;h\n"
                      "SimpleMinutes;m\n"
                      "TimePotion;Time potion\n"
                      "MagicDust;Magic dust\n"
                      "BuyItemPopup_Buy;Buy\n"
                      "BuyTimePotionPopup_Free;Free\n"
                      "BuyTimePotionPopup_RemainingUses;{0} left\n"
                      "Shop.Slot.Name.potion;Potion\n"
                      "New.Shop.Slot.Name.elixir;Elixir pack\n"
                      "BuyResourcePopupBase_DescriptionText;Elixir upgrades cards\n",
                  "en");
        // The braced list needs one common element type, so a provider can join it only if its
        // Build function has the same signature as the others.
        for (auto [key, build] :
             {std::pair{BuyChestPopupProvider::TemplateKey, &BuyChestPopupProvider::Build},
              std::pair{BuyTimePotionPopupProvider::TemplateKey, &BuyTimePotionPopupProvider::Build},
              std::pair{BuyResourcePopupProvider::TemplateKey, &BuyResourcePopupProvider::Build},
              std::pair{buyabsent::BuyAbsentResourcesProvider::TemplateKey,
                        &buyabsent::BuyAbsentResourcesProvider::Build}}) {
            templates_.Register(std::string(key), build);
        }
        Table<BuyChestPopupProvider>();
        Table<BuyTimePotionPopupProvider>();
        Table<BuyResourcePopupProvider>();
        Table<buyabsent::BuyAbsentResourcesProvider>();
        config::ChestConfig wooden;
        wooden.Id = "wooden";
        configs_.Chests.insert_or_assign("wooden", wooden);
        // 500 elixir for 80 gems, the two numbers that the elixir pack test expects in the
        // portrait and in the balance.
        configs_.Shop.Elixirs.insert_or_assign("elixir", config::ShopElixirConfig{{500, 80}});
        potion_.AcceleratedSeconds = 7200;
        potion_.PriceInGems = 30;
        potion_.CanBeAccumulated = true;
        configs_.Shop.TimeAccelerationPotions.insert_or_assign("potion", potion_);
        // Runs after the potion has been put into configs_.Shop, because freeTime_ was constructed
        // over that config.
        freeTime_.Initialize();
    }

    // Replaces the balance instead of adding to it. A popup that is already open follows the
    // change, which the chest test relies on when its red price turns white.
    void SetGems(std::int64_t gems) { global_.HardResource().ReadWrite().ResetWithRedraw(BigInteger(gems)); }
    BigInteger Gems() { return global_.HardResource().ReadOnly().Value(); }

    // Makes a controller for paid items and potion charges; the free chest and ad services stay
    // unset, and FreeController fills those in. The services are raw pointers to members of the
    // fixture, so the controller must not be used after the fixture is gone.
    std::shared_ptr<ShopBuyItemPopupController> Controller() {
        ShopBuyItemPopupController::Services services;
        services.Popups = &popups_;
        services.Purchases = &purchases_;
        services.Utilities = &utilities_;
        services.Resources = &utility_;
        services.FreeTimeAccelerations = &freeTime_;
        services.Chests.Chests = &configs_.Chests;
        return std::make_shared<ShopBuyItemPopupController>(std::move(services));
    }

    template <typename T>
    T* Open() {
        // The pointer type selects which popup is looked up. A popup that is still closing gives
        // null, just as an absent one does, so a null result means that the player can no longer
        // use it.
        T* popup = nullptr;
        return popups_.TryGetPopupOfType(popup) && !popup->IsClosing() ? popup : nullptr;
    }
    static std::string PriceText(BuyItemPopupProvider& popup) {
        return popup.Price()->Label()->LocalizedValue();
    }
    // Any colour other than white counts as red, so this tells an affordable price from an
    // unaffordable one but does not check the shade.
    static bool PriceIsRed(BuyItemPopupProvider& popup) {
        return popup.Owner()
                   .FindChild("Content/Price/Label")
                   ->GetComponent<platform::ui::Text>()
                   ->GetColor() != platform::ui::Color::White();
    }
    // A failed ASSERT_TRUE returns from this helper only; the calling test carries on, and the
    // animations are then not finished.
    void Tap(BuyItemPopupProvider& popup) {
        ASSERT_TRUE(
            popup.Owner().FindChild("Content/BuyButton")->GetComponent<platform::ui::Button>()->Press());
        FinishAnimations();
    }

    // Members are built in the order they are declared, so utility_ has to come before taker_,
    // which receives it in its constructor.
    meta::rewards::ResourceUtility utility_{global_, mode_};
    NotingGiver giver_{calls_};
    meta::rewards::ResourceTaker taker_{utility_};
    NotingChests chests_{calls_};
    meta::downtime::TimeAccelerationService timeAcceleration_;
    balance::FreeTimeAccelerationInfo freeTime_{mode_.Shop(), configs_.Shop};
    // Only a template: the constructor copies it into configs_.Shop, and tests that change the
    // potion edit the copy in the map.
    config::ShopTimeAccelerationPotionConfig potion_;
    FreshRolls rolls_;
    std::vector<userdata::FreeChestData> queue_;
    // The lambda is called on the spot to fill the services. They point at members declared above,
    // which are therefore destroyed after purchases_ and stay valid for its whole life.
    tobrins::shop::PurchaseController purchases_{[this] {
        tobrins::shop::PurchaseController::Services services;
        services.Giver = &giver_;
        services.Taker = &taker_;
        services.Crystals = &global_;
        services.Chests = &chests_;
        services.TimeAcceleration = &timeAcceleration_;
        // The same object is given to the controller, so a charge used up by a purchase also shows
        // in the open popup.
        services.FreeTimeAcceleration = &freeTime_;
        services.Shop = &configs_.Shop;
        services.ChestContent = &rolls_;
        // Takes the head off the test's queue, so a later size check shows whether a chest was
        // claimed. An empty queue answers with no chest.
        services.DequeueFreeChest = [this]() -> std::optional<userdata::FreeChestData> {
            if (queue_.empty()) {
                return std::nullopt;
            }
            // Copied before the erase, which would leave a reference to the first element
            // dangling.
            userdata::FreeChestData head = queue_.front();
            queue_.erase(queue_.begin());
            return head;
        };
        return services;
    }()};
    events::EventServiceHelper events_;
    ui::shop::ShopUtilities utilities_{events_, popups_, windows_, [] { return true; }};
};

// One gem short, the price is red and the button offers the missing gem; gems earned while the
// popup is open make the same button buy at exactly the price, which opens the chest and closes
// the popup.
TEST_F(ShopBuyItemPopupTest, AChestIsBoughtAtExactlyItsPriceAndOneGemShortOffersTheGem) {
    SetGems(49);
    auto controller = Controller();
    // The last field marks the chest as paid; the free chest tests pass true there. Since no
    // callbacks are given, the controller carries out the purchase itself.
    controller->ShowChestBuyPopup({"wooden", BigInteger(50), UniversalRewardType::Gem, false}).Forget();
    FinishAnimations();
    BuyChestPopupProvider* popup = Open<BuyChestPopupProvider>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PriceText(*popup), "50 gems");
    EXPECT_TRUE(PriceIsRed(*popup));

    Tap(*popup);
    buyabsent::BuyAbsentResourcesProvider* offer = Open<buyabsent::BuyAbsentResourcesProvider>();
    ASSERT_NE(offer, nullptr);
    // 50 gems asked and 49 owned leave 1 to offer.
    EXPECT_EQ(TextOf(offer->Owner(), "Content/NotEnoughRubies/Gems/Text"), "1");
    EXPECT_TRUE(calls_.empty());
    // Only the offer is closed here. The chest popup stays open beneath it, which is why the same
    // popup pointer can be used again below.
    ASSERT_TRUE(offer->CloseButton()->Press());
    FinishAnimations();

    SetGems(50);
    EXPECT_FALSE(PriceIsRed(*popup));
    Tap(*popup);
    // The text has no elixir part because a bought chest is passed on without rolled rewards,
    // unlike one from the free queue.
    EXPECT_EQ(calls_, std::vector<std::string>{"chest wooden"});
    EXPECT_EQ(Gems(), BigInteger(0));
    EXPECT_EQ(Open<BuyChestPopupProvider>(), nullptr);
}

// With the callers' callbacks the popup hands over instead: a buy closes it and calls back, and so
// does a refusal, with the missing amount.
TEST_F(ShopBuyItemPopupTest, CallbacksTakeTheChestPurchaseOver) {
    // 50 gems meet the price exactly and call the buy callback; 20 gems leave 50 - 20 = 30 and
    // call the refusal with that number.
    for (const std::int64_t gems : {50, 20}) {
        SCOPED_TRACE(gems);
        SetGems(gems);
        std::vector<std::string> answers;
        auto controller = Controller();
        controller
            ->ShowChestBuyPopup(
                {"wooden", BigInteger(50), UniversalRewardType::Gem, false},
                [&answers] { answers.push_back("buy"); },
                [&answers](const BigInteger& missing) { answers.push_back("short " + missing.ToString()); })
            .Forget();
        FinishAnimations();
        Tap(*Open<BuyChestPopupProvider>());
        EXPECT_EQ(answers, std::vector<std::string>{gems == 50 ? "buy" : "short 30"});
        EXPECT_EQ(Open<BuyChestPopupProvider>(), nullptr);
        // With callbacks given, neither the chest service nor the gem balance is touched, even
        // when the player can afford the price; paying is left to the caller.
        EXPECT_TRUE(calls_.empty());
        EXPECT_EQ(Gems(), BigInteger(gems));
    }
}

// A potion that is a whole number of hours shows one unit, any other two.
TEST_F(ShopBuyItemPopupTest, APotionsDurationShowsOneUnitForWholeHoursElseTwo) {
    // 7200 seconds are exactly 2 hours, so the minutes are left out; 5400 seconds are 1 hour and
    // 1800 seconds over, which gives 30 minutes. Each unit is written with a space in front, hence
    // the leading space in both texts. The second pair takes its type from the first, which has to
    // stay spelled out.
    for (const auto& [seconds, shown] :
         {std::pair<std::int64_t, const char*>{7200, " 2h"}, {5400, " 1h 30m"}}) {
        SCOPED_TRACE(seconds);
        configs_.Shop.TimeAccelerationPotions.at("potion").AcceleratedSeconds = seconds;
        auto controller = Controller();
        controller->ShowResourceBuyPopup("potion", configs_.Shop.TimeAccelerationPotions.at("potion"))
            .Forget();
        FinishAnimations();
        BuyTimePotionPopupProvider* popup = Open<BuyTimePotionPopupProvider>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(TextOf(popup->Owner(), "Content/Portrait/Amount"), shown);
        EXPECT_EQ(TextOf(popup->Owner(), "Content/Name"), "Potion");
        // Closed before the next round, so that Open finds the popup with the new duration and not
        // this one.
        popup->Close();
        FinishAnimations();
    }
}

// A potion with free charges shows the free section and is used without gems; the popup stays
// open and counts the charge down, and without charges it costs its gems.
TEST_F(ShopBuyItemPopupTest, AFreeChargeUsesThePotionWithoutGems) {
    // With no gems at all, the free charge is the one thing that can pay for the potion.
    SetGems(0);
    freeTime_.AddFreeAcceleration("potion", 1);
    auto controller = Controller();
    controller->ShowResourceBuyPopup("potion", configs_.Shop.TimeAccelerationPotions.at("potion")).Forget();
    FinishAnimations();
    BuyTimePotionPopupProvider* popup = Open<BuyTimePotionPopupProvider>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Owner().FindChild("Content/Free")->ActiveSelf());
    EXPECT_FALSE(popup->Owner().FindChild("Content/Price")->ActiveSelf());
    EXPECT_EQ(TextOf(popup->Owner(), "Content/Free/RemainingUses"), "1 left");

    Tap(*popup);
    // The pointer is compared, not just tested for null: it has to be the same popup that stayed
    // open, not one shown again.
    ASSERT_EQ(Open<BuyTimePotionPopupProvider>(), popup);
    EXPECT_EQ(Gems(), BigInteger(0));
    // The counter's text is updated even though its section is hidden once the last charge is
    // used.
    EXPECT_EQ(TextOf(popup->Owner(), "Content/Free/RemainingUses"), "0 left");
    EXPECT_FALSE(popup->Owner().FindChild("Content/Free")->ActiveSelf());
    // Back at its normal price of 30 gems against a balance of 0, the potion can no longer be
    // afforded.
    EXPECT_TRUE(PriceIsRed(*popup));
}

// An elixir pack is bought for its gems, announced once, and its popup closes.
TEST_F(ShopBuyItemPopupTest, AnElixirPackIsBoughtAnnouncedAndClosed) {
    SetGems(80);
    int announced = 0;
    auto controller = Controller();
    // Subscribed before the popup opens, so an announcement made at any point of the purchase
    // would be counted.
    auto subscription = controller->SuccessfulPurchased().Subscribe([&announced] { ++announced; });
    controller->ShowResourceBuyPopup("elixir", configs_.Shop.Elixirs.at("elixir")).Forget();
    FinishAnimations();
    BuyResourcePopupProvider* popup = Open<BuyResourcePopupProvider>();
    ASSERT_NE(popup, nullptr);
    // The header names the resource, while the line below it names the pack through the key with
    // the "New." prefix. The potion's name comes from the key without that prefix.
    EXPECT_EQ(popup->Header()->LocalizedValue(), "Magic dust");
    EXPECT_EQ(TextOf(popup->Owner(), "Content/Name"), "Elixir pack");
    EXPECT_EQ(TextOf(popup->Owner(), "Content/Portrait/Amount"), "500");
    Tap(*popup);
    EXPECT_EQ(calls_, std::vector<std::string>{"elixir 500 shop"});
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Gems(), BigInteger(0));
    EXPECT_EQ(Open<BuyResourcePopupProvider>(), nullptr);
    // Ends the subscription while the counter its callback writes to still exists.
    subscription.Dispose();
}

// A reward its caller pays: the popup shows it and hands the decision back, closing either way.
TEST_F(ShopBuyItemPopupTest, ARewardsPopupHandsBuyingBackToItsCaller) {
    // Balance, expected portrait text and expected callback for one reward; the price is the same
    // 40 gems in each case.
    struct Case {
        const char* name;
        config::RewardViewInfoService::ViewData reward;
        std::int64_t gems;
        std::string amount;
        std::string answer;
    };
    // 1234567 coins are shown shortened to "1.23M".
    config::RewardViewInfoService::ViewData coins{UniversalRewardType::Coin,
                                                  BigInteger(1234567),
                                                  "MagicDust",
                                                  "main_coins",
                                                  std::nullopt,
                                                  std::nullopt};
    // For a time potion the amount is a number of seconds, so 7200 is shown as " 2h" and not as a
    // count.
    config::RewardViewInfoService::ViewData potion{UniversalRewardType::TimePotion,
                                                   BigInteger(7200),
                                                   "TimePotion",
                                                   "time_potion",
                                                   std::nullopt,
                                                   std::nullopt};
    const std::vector<Case> cases{
        {"coins, affordable", coins, 40, "1.23M", "buy"},
        {"a potion's time, 15 gems short", potion, 25, " 2h", "short 15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetGems(c.gems);
        std::string answer;
        auto controller = Controller();
        controller
            ->ShowResourceBuyPopup(
                UniversalRewardType::Gem, BigInteger(40), c.reward, [&answer] { answer = "buy"; },
                [&answer](const BigInteger& missing) { answer = "short " + missing.ToString(); })
            .Forget();
        FinishAnimations();
        BuyResourcePopupProvider* popup = Open<BuyResourcePopupProvider>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(TextOf(popup->Owner(), "Content/Portrait/Amount"), c.amount);
        EXPECT_EQ(PriceText(*popup), "40 gems");
        Tap(*popup);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(Open<BuyResourcePopupProvider>(), nullptr);
        // The balance is the same after either answer, because the popup only reports the decision
        // and the caller has to charge the gems.
        EXPECT_EQ(Gems(), BigInteger(c.gems));
        EXPECT_TRUE(calls_.empty());
    }
}

// The free chests at the head of the queue, with the ad services: the queue holds a wooden chest
// with 100 elixir rolled, then an iron one.
class FreeChestPopupTest : public ShopBuyItemPopupTest {
protected:
    FreeChestPopupTest() {
        config::ChestConfig iron;
        iron.Id = "iron";
        iron.Type = tobrins::common::ChestVisualType::Iron;
        configs_.Chests.insert_or_assign("iron", iron);
        Refill();
    }
    // The popups go before the ad services they report to.
    ~FreeChestPopupTest() override { popups_.Dispose(); }

    // Puts the queue back to two chests. Both hold 100 elixir, which keeps a queued roll apart
    // from the 999 of a fresh one.
    void Refill() {
        queue_.clear();
        for (const char* id : {"wooden", "iron"}) {
            userdata::FreeChestData chest;
            chest.ChestId = id;
            config::ChestRewards rewards;
            rewards.Elixirs = BigInteger(100);
            chest.Rewards = rewards;
            queue_.push_back(chest);
        }
    }

    std::shared_ptr<ShopBuyItemPopupController> FreeController() {
        ShopBuyItemPopupController::Services services;
        services.Popups = &popups_;
        services.Purchases = &purchases_;
        services.Utilities = &utilities_;
        services.Resources = &utility_;
        services.Chests.Chests = &configs_.Chests;
        // The controller is handed the fixture's own reactive properties, so a test sets up
        // availability by setting these members.
        services.FreeChests =
            ShopBuyItemPopupController::FreeChestState{next_, freeAvailable_, adAvailable_, untilNext_};
        services.RewardedAds = &ads_;
        services.NoAds = &noAds_;
        services.Impressions = &impressions_;
        services.AdSkip = &adSkip_;
        // Counts the ad chests that were claimed without showing their ad, as happens under
        // no-ads.
        services.CountSkippedAd = [this] { ++skippedAds_; };
        return std::make_shared<ShopBuyItemPopupController>(std::move(services));
    }
    void OpenFreeChest() {
        // Kept in a member so that the controller is still alive after this function returns,
        // while the popup is being used.
        controller_ = FreeController();
        controller_->ShowChestBuyPopup({"wooden", BigInteger(0), UniversalRewardType::Gem, true}).Forget();
        FinishAnimations();
    }
    // Presses the free chest's button that is on screen.
    bool PressShown() {
        BuyChestPopupProvider* popup = Open<BuyChestPopupProvider>();
        if (popup == nullptr) {
            return false;
        }
        // Looks for whichever of the two buttons is visible and stops after it, so one call makes
        // at most one press even if the claim then shows the other button. The result is false
        // with no open popup, with both buttons hidden, or when the button refuses the press.
        for (const char* path : {"Content/FreeButton", "Content/AdFreeButton"}) {
            platform::engine::GameObject* button = popup->Owner().FindChild(path);
            if (button != nullptr && button->ActiveInHierarchy()) {
                const bool pressed = button->GetComponent<platform::ui::Button>()->Press();
                FinishAnimations();
                return pressed;
            }
        }
        return false;
    }

    platform::reactive::ReactiveProperty<userdata::NextFreeChest> next_{
        userdata::NextFreeChest{"wooden", {}}};
    platform::reactive::ReactiveProperty<bool> freeAvailable_{false};
    platform::reactive::ReactiveProperty<bool> adAvailable_{false};
    platform::reactive::ReactiveProperty<std::int64_t> untilNext_{0};
    testsupport::FakeRewardedAds ads_;
    testsupport::FakeNoAds noAds_;
    testsupport::RecordingImpressions impressions_;
    ads::AdSkipSignal adSkip_;
    int skippedAds_ = 0;
    std::shared_ptr<ShopBuyItemPopupController> controller_;
};

// How a free chest is claimed: without an ad it opens with what was rolled into the queue; an ad
// chest after a watched ad with a fresh roll, or, under no-ads, without the ad but counted as one.
// An ad that is not watched buys nothing and closes the popup.
TEST_F(FreeChestPopupTest, AFreeChestIsClaimedWithOrWithoutItsAd) {
    // One way of claiming and its expected traces. An empty watched means that no ad may be
    // requested; otherwise it is the answer that the fake ad gives.
    struct Case {
        const char* name;
        bool adChest;
        bool noAds;
        std::optional<bool> watched;
        std::vector<std::string> calls;
        std::size_t adsShown;
        int skipped;
        bool stillOpen;
    };
    // The elixir shows where the contents came from: 100 is the roll already in the queue, 999 a
    // fresh one. The no-ads case gets the 100 of the queue and raises the skipped count, while the
    // watched ad gets the 999.
    const std::vector<Case> cases{
        {"free chest", false, false, std::nullopt, {"chest wooden elixir 100"}, 0, 0, true},
        {"ad chest, ad watched", true, false, true, {"chest wooden elixir 999"}, 1, 0, true},
        {"ad chest, ad not watched", true, false, false, {}, 1, 0, false},
        {"ad chest under no-ads", true, true, std::nullopt, {"chest wooden elixir 100"}, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the queue and the recorders have to be emptied or the
        // counts of one case would run into the next.
        Refill();
        calls_.clear();
        ads_.Requests.clear();
        impressions_.Calls.clear();
        skippedAds_ = 0;
        // Exactly one of the two flags is on in each case, which decides whether the claim goes
        // through an ad.
        freeAvailable_.SetValue(!c.adChest);
        adAvailable_.SetValue(c.adChest);
        noAds_.Set(c.noAds);
        OpenFreeChest();
        ASSERT_NE(Open<BuyChestPopupProvider>(), nullptr);
        EXPECT_FALSE(Open<BuyChestPopupProvider>()->Owner().FindChild("Content/Price")->ActiveSelf());
        ASSERT_TRUE(PressShown());
        if (c.watched.has_value()) {
            // A second press while the ad runs is ignored.
            PressShown();
            // Two presses must have led to one request. It is an ASSERT because the lines below
            // index the list and answer that request.
            ASSERT_EQ(ads_.Requests.size(), 1U);
            EXPECT_EQ(ads_.Requests[0].Reward, "wooden");
            ads_.Answer(*c.watched);
            FinishAnimations();
        }
        EXPECT_EQ(calls_, c.calls);
        EXPECT_EQ(ads_.Requests.size(), c.adsShown);
        EXPECT_EQ(skippedAds_, c.skipped);
        // A reward impression belongs to an ad chest that was really granted, under no-ads too.
        // The plain free chest and the ad that was not watched both give 0.
        EXPECT_EQ(impressions_.Count("reward"), c.calls.empty() ? 0 : (c.adChest ? 1 : 0));
        EXPECT_EQ(Open<BuyChestPopupProvider>() != nullptr, c.stillOpen);
        // A claim takes one of the two chests off the queue, even when a fresh roll replaces its
        // contents; a refused ad leaves both there.
        EXPECT_EQ(queue_.size(), c.calls.empty() ? 2U : 1U);

        // Popups left open by a successful claim are closed here, so the next case starts with
        // none on screen. After the ad that was not watched there is nothing left to close.
        if (BuyChestPopupProvider* popup = Open<BuyChestPopupProvider>()) {
            popup->Close();
            FinishAnimations();
        }
    }
}

// After a claim the popup shows the next chest of the queue.
TEST_F(FreeChestPopupTest, AfterAClaimThePopupShowsTheNextChest) {
    freeAvailable_.SetValue(true);
    OpenFreeChest();
    BuyChestPopupProvider* popup = Open<BuyChestPopupProvider>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Header()->TokenValue(), configs_.Chests.at("wooden").ChestNameToken());
    // Taking a chest off the test's queue does not move next_, so the test advances it by hand
    // before the press.
    next_.SetValueAndForceNotify(userdata::NextFreeChest{"iron", {}});
    ASSERT_TRUE(PressShown());
    // The popup is reused for the next chest: same object, new header.
    ASSERT_EQ(Open<BuyChestPopupProvider>(), popup);
    EXPECT_EQ(popup->Header()->TokenValue(), configs_.Chests.at("iron").ChestNameToken());
}

// Closing the free chest's popup while an ad chest waits counts as skipping that ad.
TEST_F(FreeChestPopupTest, ClosingWhileAnAdChestWaitsSkipsTheAd) {
    int skips = 0;
    auto subscription = adSkip_.Skipped().Subscribe([&skips] { ++skips; });
    // Has to be on before the popup opens, because the start impression is expected as soon as it
    // is shown.
    adAvailable_.SetValue(true);
    OpenFreeChest();
    EXPECT_EQ(impressions_.Count("start"), 1);
    // Goes through the close button, as a player would; this one press has to give both the skip
    // signal and the finish impression.
    ASSERT_TRUE(Open<BuyChestPopupProvider>()->CloseButton()->Press());
    FinishAnimations();
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(impressions_.Count("finish"), 1);
    subscription.Dispose();
}

}  // namespace
}  // namespace tobrins::ui::popup::shop
