/*
 * Runs the jettons shop service over real user data containers and checks what a purchase, a
 * refusal, a store confirmation or a claim leaves behind. A slot id goes into the service, the
 * price comes out of the shared user data, and two fakes record what is asked of the store and of
 * the reward payer. Start runs before a test acts, so that the service is initialized and its two
 * streams fill the vectors the assertions read. A second fixture puts the progress service on top
 * of the same shop service and counts the save points it asks for when popups close.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ContentConfig.h"
#include "config/JettonsShopConfig.h"
#include "config/UniversalRewardType.h"
#include "meta/jettons/IJettonsShopPurchases.h"
#include "meta/jettons/IJettonsShopRewards.h"
#include "meta/jettons/JettonsShopProgressService.h"
#include "meta/jettons/JettonsShopService.h"
#include "meta/rewards/ResourceTaker.h"
#include "meta/rewards/ResourceUtility.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/PersistentData.h"
#include "userdata/ResourceBase.h"
#include "userdata/SaverTestSupport.h"
#include "userdata/ShopData.h"

namespace tobrins::meta::jettons {
namespace {

using config::UniversalRewardType;
using platform::numeric::BigInteger;

// Stands in for the store: requests and offers are only noted down, and a purchase is confirmed
// when a test pushes into the confirmed subject.
class FakeShopPurchases final : public IJettonsShopPurchases {
public:
    bool CanBuyWithRealMoney() override { return realMoneyAllowed; }
    void TryBuy(const std::string& productId, const std::string& contentId,
                const std::string& storeProductId) override {
        // The three arguments are joined so that one string comparison covers them; an empty
        // content id shows as two bars in a row, as in "money||com.test.jettons.money".
        requests.push_back(productId + "|" + contentId + "|" + storeProductId);
    }
    platform::reactive::Observable<JettonsShopConfirmedPurchase> PurchasedStream() const override {
        // The service subscribes during Start and the tests push later, so the returned observable
        // has to deliver what this subject receives afterwards.
        return confirmed;
    }
    void OfferToBuyRubies(const BigInteger& missingGems) override { offers.push_back(missingGems); }

    bool realMoneyAllowed = true;
    std::vector<std::string> requests;
    std::vector<BigInteger> offers;
    platform::reactive::Subject<JettonsShopConfirmedPurchase> confirmed;
};

// Notes the rewards it is asked to give without adding anything to the user data, so a changed
// balance in a test comes from the price alone.
class FakeShopRewards final : public IJettonsShopRewards {
public:
    struct Given {
        rewards::UniversalRewardConfig reward;
        bool useTimePotionNow = false;
    };
    // The call is noted before the answer is returned, so a reward that reports failure still
    // appears in given.
    bool Give(const rewards::UniversalRewardConfig& reward, bool useTimePotionNow) override {
        given.push_back({reward, useTimePotionNow});
        return pays;
    }

    // False makes Give report that nothing was paid, which is how the tests reach the failure
    // paths of Buy and GiveExtraReward.
    bool pays = true;
    std::vector<Given> given;
};

// The amount is text and optional in the config; the "broken" slot is made by resetting it
// afterwards.
config::ContentConfig GemsReward(const std::string& amount) {
    config::ContentConfig content;
    content.RewardType = UniversalRewardType::Gem;
    content.Amount = amount;
    return content;
}

// A limit of 0 leaves the slot open for repeated purchases, while a limit of 1 sells it out after
// the first one.
config::JettonsShopSlot Slot(const std::string& id, UniversalRewardType currency, std::int64_t price,
                             std::int32_t limit = 0) {
    config::JettonsShopSlot slot;
    slot.SlotId = id;
    slot.Group = "main";
    slot.Price.Resource = currency;
    slot.Price.Amount = BigInteger(price);
    slot.Reward = GemsReward("5");
    slot.Limit = limit;
    return slot;
}

// Wires the service to real containers and a small config with one slot for each path through Buy.
// Tests change the fields directly and the service sees the change through the pointers and
// callbacks it was given.
class JettonsShopServiceTest : public userdata::test_support::SaverFixture {
protected:
    JettonsShopServiceTest() {
        config.Slots.insert_or_assign("jettons30", Slot("jettons30", UniversalRewardType::Jetton, 30));
        config.Slots.insert_or_assign("gems100", Slot("gems100", UniversalRewardType::Gem, 100));
        config.Slots.insert_or_assign("once", Slot("once", UniversalRewardType::Jetton, 10, 1));
        // Sold for money: no currency, a price of zero and a store product id, which a
        // confirmation must match before the slot pays.
        config::JettonsShopSlot money = Slot("money", UniversalRewardType::None, 0);
        money.Price.IapId = "com.test.jettons.money";
        config.Slots.insert_or_assign("money", money);
        config::JettonsShopSlot potion = Slot("potion", UniversalRewardType::Jetton, 5);
        potion.Reward.RewardType = UniversalRewardType::TimePotion;
        // The potion slot named here becomes the Id of the reward, and its presence makes the
        // service keep the potion instead of using it at once.
        potion.Reward.TimePotionSlotId = "potion1";
        config.Slots.insert_or_assign("potion", potion);
        config::JettonsShopSlot broken = Slot("broken", UniversalRewardType::Jetton, 5);
        // Without an amount the reward cannot be paid, so Buy has to refuse this slot before
        // taking the 5 jettons.
        broken.Reward.Amount.reset();
        config.Slots.insert_or_assign("broken", broken);
        // The thresholds are running totals of jettons spent, in rising order: 40 for the first
        // claim and 100 in all for the second, not 100 more.
        config.ExtraRewards.push_back({40, GemsReward("7")});
        config.ExtraRewards.push_back({100, GemsReward("9")});
        // Member initializers have already run here, so this drops whatever they logged and leaves
        // the log to the test itself.
        log_.Clear();
    }

    // Sets the balance without going through a purchase, so the count of spent jettons stays as it
    // was.
    void SetAmount(UniversalRewardType kind, std::int64_t amount) {
        utility.GetResourceReadWrite(kind).ResetWithRedraw(BigInteger(amount));
    }
    BigInteger Amount(UniversalRewardType kind) const { return utility.GetResourceReadOnly(kind).Value(); }
    const userdata::ShopData::ReadOnly& Shop() { return mode.Shop().ReadOnly(); }

    // Subscribes the service and counts what it publishes.
    void Start() {
        service.Initialize();
        purchasedSubscription = service.Purchased().Subscribe(
            [this](const config::JettonsShopSlot& slot) { purchased.push_back(slot.SlotId); });
        extraSubscription = service.ExtraRewardGiven().Subscribe(
            [this](const config::JettonsShopExtraReward& entry) { extraGiven.push_back(entry.Jettons); });
    }

    // Members are built in the order of declaration and destroyed in reverse. The containers,
    // utility, taker and fakes refer to one another and are handed to the service, so they must
    // stay above it.
    state::SpecificConfigContainer modeConfigs;
    state::GlobalConfigContainer globalConfigs;
    state::GlobalUserDataContainer global{saver_, "1.0.0"};
    state::UserDataContainer mode{modeConfigs, saver_, global, globalConfigs};
    rewards::ResourceUtility utility{global, mode};
    rewards::ResourceTaker taker{utility};
    FakeShopPurchases purchases;
    FakeShopRewards rewardsGiven;
    platform::reactive::Subject<std::int32_t> levelLoads;
    config::JettonsShopConfig config;
    // The service reads this pointer through a callback, so a test can replace it with null while
    // the service is running.
    const config::JettonsShopConfig* shownConfig = &config;
    std::int32_t unlockLevel = 1;
    JettonsShopService service{{[this] { return shownConfig; }, &mode, &taker, &utility, &rewardsGiven,
                                &purchases, [this] { return unlockLevel; }, levelLoads}};
    std::vector<std::string> purchased;
    std::vector<std::int32_t> extraGiven;
    // Declared after the service and the vectors, so both subscriptions are destroyed before the
    // objects their handlers use.
    platform::reactive::Disposable purchasedSubscription;
    platform::reactive::Disposable extraSubscription;
};

// The 50 jettons less the price of 30 leave 20, and the same 30 is added to the spent total that
// the extra rewards are measured by.
TEST_F(JettonsShopServiceTest, BuyingWithJettonsPaysCountsTheSpentJettonsAndGrantsOnce) {
    Start();
    SetAmount(UniversalRewardType::Jetton, 50);

    service.Buy("jettons30");

    EXPECT_EQ(Amount(UniversalRewardType::Jetton), BigInteger(20));
    EXPECT_EQ(Shop().JettonsSpent(), BigInteger(30));
    EXPECT_EQ(Shop().GetJettonsShopSlotPurchaseCount("jettons30"), 1);
    ASSERT_EQ(rewardsGiven.given.size(), 1U);
    EXPECT_EQ(rewardsGiven.given[0].reward.Source, "jettonsShop");
    EXPECT_EQ(rewardsGiven.given[0].reward.Type, UniversalRewardType::Gem);
    // This reward names no potion slot, so the flag is true even though it pays gems.
    EXPECT_TRUE(rewardsGiven.given[0].useTimePotionNow);
    EXPECT_EQ(purchased, std::vector<std::string>{"jettons30"});
}

// Both purchases fall short, but only the gem one leads to an offer, for the missing part alone:
// 100 - 60 = 40. The jetton slot is tried first so that the empty list proves it made no offer.
TEST_F(JettonsShopServiceTest, ShortOfTheCurrencyNothingIsPaidAndOnlyGemsAreOffered) {
    Start();
    SetAmount(UniversalRewardType::Jetton, 20);
    SetAmount(UniversalRewardType::Gem, 60);

    service.Buy("jettons30");
    EXPECT_TRUE(purchases.offers.empty());
    service.Buy("gems100");

    EXPECT_EQ(purchases.offers, std::vector<BigInteger>{BigInteger(40)});
    EXPECT_EQ(Amount(UniversalRewardType::Jetton), BigInteger(20));
    EXPECT_EQ(Amount(UniversalRewardType::Gem), BigInteger(60));
    EXPECT_EQ(Shop().JettonsSpent(), BigInteger(0));
    EXPECT_TRUE(rewardsGiven.given.empty());
    EXPECT_TRUE(purchased.empty());
}

// The price of 100 gems leaves 50 of 150, and the spent total stays at zero because it counts
// jettons only.
TEST_F(JettonsShopServiceTest, GemSlotsDoNotCountTowardsTheExtraRewards) {
    Start();
    SetAmount(UniversalRewardType::Gem, 150);

    service.Buy("gems100");

    EXPECT_EQ(Amount(UniversalRewardType::Gem), BigInteger(50));
    EXPECT_EQ(Shop().JettonsSpent(), BigInteger(0));
    EXPECT_EQ(purchased, std::vector<std::string>{"gems100"});
}

TEST_F(JettonsShopServiceTest, AStoredTimePotionIsKeptInItsSlot) {
    Start();
    SetAmount(UniversalRewardType::Jetton, 10);

    service.Buy("potion");

    ASSERT_EQ(rewardsGiven.given.size(), 1U);
    EXPECT_FALSE(rewardsGiven.given[0].useTimePotionNow);
    EXPECT_EQ(rewardsGiven.given[0].reward.Id, "potion1");
}

// The first purchase is a valid one that uses up the limit of 1 and leaves 100 - 10 = 90 jettons.
// The records are then cleared so that later entries could come only from the refused purchases.
TEST_F(JettonsShopServiceTest, RefusedSlotsTakeNothing) {
    Start();
    SetAmount(UniversalRewardType::Jetton, 100);
    service.Buy("once");
    ASSERT_EQ(Amount(UniversalRewardType::Jetton), BigInteger(90));
    rewardsGiven.given.clear();
    purchased.clear();
    log_.Clear();

    struct Case {
        std::string slot;
        std::string logged;
    };
    // The log is not cleared between the cases, so their expected texts must differ; otherwise an
    // earlier message could satisfy a later check.
    for (const Case& c :
         {Case{"once", "sold out"}, Case{"unknown", "Unknown slot"}, Case{"broken", "cannot be paid"}}) {
        SCOPED_TRACE(c.slot);
        service.Buy(c.slot);
        EXPECT_TRUE(log_.Contains(c.logged));
    }

    EXPECT_EQ(Amount(UniversalRewardType::Jetton), BigInteger(90));
    EXPECT_EQ(Shop().JettonsSpent(), BigInteger(10));
    EXPECT_EQ(Shop().GetJettonsShopSlotPurchaseCount("once"), 1);
    EXPECT_TRUE(rewardsGiven.given.empty());
    EXPECT_TRUE(purchased.empty());
    EXPECT_TRUE(service.IsSoldOut("once"));
    EXPECT_FALSE(service.IsSoldOut("jettons30"));
}

// The balance ends at 50 again, and the purchase count and the spent total must also read zero, or
// a failed purchase would bring the player closer to an extra reward or a limit.
TEST_F(JettonsShopServiceTest, ARewardThatPaysNothingGivesThePriceBack) {
    Start();
    SetAmount(UniversalRewardType::Jetton, 50);
    rewardsGiven.pays = false;

    service.Buy("jettons30");

    // The reward was asked for once: the refund follows a failed attempt, not a refusal
    // beforehand.
    EXPECT_EQ(rewardsGiven.given.size(), 1U);
    EXPECT_EQ(Amount(UniversalRewardType::Jetton), BigInteger(50));
    EXPECT_EQ(Shop().JettonsSpent(), BigInteger(0));
    EXPECT_EQ(Shop().GetJettonsShopSlotPurchaseCount("jettons30"), 0);
    EXPECT_TRUE(purchased.empty());
    EXPECT_TRUE(log_.Contains("given back"));
}

// Buy only sends the request to the store here. The reward, the count and the event wait for a
// confirmation whose slot and store product both match the config.
TEST_F(JettonsShopServiceTest, RealMoneySlotsPayOnlyOnTheirOwnStoreConfirmation) {
    Start();
    SetAmount(UniversalRewardType::Jetton, 50);

    service.Buy("money");
    EXPECT_EQ(purchases.requests, std::vector<std::string>{"money||com.test.jettons.money"});
    EXPECT_TRUE(rewardsGiven.given.empty());

    // Confirmations of another product, of a slot not sold for money, of an unknown slot.
    purchases.confirmed.OnNext({"money", "com.test.other"});
    // This slot exists but has no store product id, so a confirmation must not hand out its reward
    // for nothing.
    purchases.confirmed.OnNext({"jettons30", "com.test.jettons.money"});
    purchases.confirmed.OnNext({"nothing", "com.test.jettons.money"});
    EXPECT_TRUE(rewardsGiven.given.empty());
    EXPECT_EQ(Amount(UniversalRewardType::Jetton), BigInteger(50));

    purchases.confirmed.OnNext({"money", "com.test.jettons.money"});
    ASSERT_EQ(rewardsGiven.given.size(), 1U);
    EXPECT_EQ(rewardsGiven.given[0].reward.Source, "jettonsShop");
    EXPECT_EQ(Shop().GetJettonsShopSlotPurchaseCount("money"), 1);
    // A purchase for money adds nothing to the spent jettons.
    EXPECT_EQ(Shop().JettonsSpent(), BigInteger(0));
    EXPECT_EQ(purchased, std::vector<std::string>{"money"});
}

TEST_F(JettonsShopServiceTest, NoStorePurchaseStartsWhenRealMoneyMayNotBeSpent) {
    Start();
    purchases.realMoneyAllowed = false;

    service.Buy("money");

    EXPECT_TRUE(purchases.requests.empty());
    EXPECT_TRUE(rewardsGiven.given.empty());
}

// Claims compare the running total with the entry at the current index. With 60 spent, 40 is
// reached and 100 is not; at 120 the second opens. Claiming does not lower the total.
TEST_F(JettonsShopServiceTest, ExtraRewardsAreClaimedInTurnOnceTheSpentJettonsReachThem) {
    Start();
    SetAmount(UniversalRewardType::Jetton, 200);

    service.GiveExtraReward();  // nothing spent yet
    EXPECT_TRUE(rewardsGiven.given.empty());
    EXPECT_FALSE(service.CanGiveExtraReward());

    service.Buy("jettons30");
    service.Buy("jettons30");  // 60 spent
    // Drops the two slot rewards, so that the sizes checked below count claims only.
    rewardsGiven.given.clear();
    ASSERT_TRUE(service.CanGiveExtraReward());
    service.GiveExtraReward();

    ASSERT_EQ(rewardsGiven.given.size(), 1U);
    EXPECT_EQ(rewardsGiven.given[0].reward.Source, "jettonsShopBonusReward");
    // An extra reward passes false here, unlike a bought slot that names no potion slot.
    EXPECT_FALSE(rewardsGiven.given[0].useTimePotionNow);
    EXPECT_EQ(Shop().JettonsShopExtraRewardIndex(), 1);
    EXPECT_EQ(Shop().JettonsSpent(), BigInteger(60));
    EXPECT_EQ(extraGiven, std::vector<std::int32_t>{40});

    // The next one waits for 100.
    service.GiveExtraReward();
    EXPECT_EQ(rewardsGiven.given.size(), 1U);
    EXPECT_EQ(Shop().JettonsShopExtraRewardIndex(), 1);

    service.Buy("jettons30");
    service.Buy("jettons30");  // 120 spent
    rewardsGiven.given.clear();
    service.GiveExtraReward();
    EXPECT_EQ(Shop().JettonsShopExtraRewardIndex(), 2);

    // Every one claimed: nothing more.
    log_.Clear();
    // The index now equals the number of entries, so there is no current one; the call must log
    // and leave the index at 2.
    service.GiveExtraReward();
    EXPECT_EQ(rewardsGiven.given.size(), 1U);
    EXPECT_EQ(Shop().JettonsShopExtraRewardIndex(), 2);
    EXPECT_EQ(extraGiven, (std::vector<std::int32_t>{40, 100}));
    EXPECT_TRUE(log_.Contains("not reached or does not exist"));
}

TEST_F(JettonsShopServiceTest, AnExtraRewardThatPaysNothingStaysTheCurrentOne) {
    Start();
    // Writes the total directly, past the threshold of 40, so that the claim fails because of the
    // payer and not for lack of spent jettons.
    mode.Shop().ReadWrite().JettonsShop.JettonsSpent = BigInteger(50);
    rewardsGiven.pays = false;

    service.GiveExtraReward();

    EXPECT_EQ(Shop().JettonsShopExtraRewardIndex(), 0);
    EXPECT_TRUE(extraGiven.empty());
}

// The stored level is one behind the unlock level: with 5 required, a stored 3 keeps the shop shut
// and a stored 4 opens it.
TEST_F(JettonsShopServiceTest, TheShopOpensWithTheRightMiniGameButton) {
    unlockLevel = 5;
    mode.Persistent().ReadWrite().Level = 3;
    std::vector<bool> states;
    Start();
    // The subscriber receives the current value at once, which is the first false in states.
    platform::reactive::Disposable watch =
        service.IsMechanicUnlocked().Subscribe([&states](const bool& value) { states.push_back(value); });
    EXPECT_FALSE(service.IsMechanicUnlocked().Value());

    mode.Persistent().ReadWrite().Level = 4;
    levelLoads.OnNext(4);
    EXPECT_TRUE(service.IsMechanicUnlocked().Value());
    // The same level again leaves the value unchanged, so nothing is published for it.
    levelLoads.OnNext(4);

    // A config without slots shuts the shop even at a sufficient level. The null config that
    // follows keeps it shut, so no second false is added.
    config.Slots.clear();
    levelLoads.OnNext(4);
    EXPECT_FALSE(service.IsMechanicUnlocked().Value());
    shownConfig = nullptr;
    levelLoads.OnNext(4);
    EXPECT_EQ(states, (std::vector<bool>{false, true, false}));
    watch.Dispose();
}

// Adds the progress service to the shop fixture. The base is built first, so the shop service
// exists when its address is passed on.
class JettonsShopProgressServiceTest : public JettonsShopServiceTest {
protected:
    JettonsShopProgressServiceTest() {
        Start();
        progress.Initialize();
        // Enough for the two purchases of 30, whose total of 60 also reaches the first extra
        // reward at 40.
        SetAmount(UniversalRewardType::Jetton, 100);
    }
    // Runs before the members and the base are destroyed, so the progress service is disposed
    // while the shop service and the subjects still exist.
    ~JettonsShopProgressServiceTest() override { progress.Dispose(); }

    platform::reactive::Subject<platform::reactive::Unit> dailyJettons;
    platform::reactive::Subject<std::string> popupHides;
    std::int32_t savePoints = 0;
    // The name given here picks the popup whose closing counts; the callback stands for the save
    // and only raises a counter.
    JettonsShopProgressService progress{
        {&service, dailyJettons, popupHides, "JettonsShopPopupProvider", [this] { ++savePoints; }}};
};

// Activity is remembered until the shop popup closes and is then forgotten. Two purchases
// therefore give one save point, and closing again without new activity gives none.
TEST_F(JettonsShopProgressServiceTest, OneSavePointPerClosingAfterActivityAndNoneWithout) {
    popupHides.OnNext("JettonsShopPopupProvider");
    EXPECT_EQ(savePoints, 0);

    service.Buy("jettons30");
    service.Buy("jettons30");
    // Another popup closing neither saves nor forgets the two purchases, as the next closing of
    // the shop shows.
    popupHides.OnNext("ShopBuyItemPopupProvider");
    EXPECT_EQ(savePoints, 0);
    popupHides.OnNext("JettonsShopPopupProvider");
    EXPECT_EQ(savePoints, 1);
    popupHides.OnNext("JettonsShopPopupProvider");
    EXPECT_EQ(savePoints, 1);

    service.GiveExtraReward();
    popupHides.OnNext("JettonsShopPopupProvider");
    EXPECT_EQ(savePoints, 2);

    // Daily jettons count as activity without any purchase in the shop.
    dailyJettons.OnNext({});
    popupHides.OnNext("JettonsShopPopupProvider");
    EXPECT_EQ(savePoints, 3);

    // A refused purchase is no activity.
    service.Buy("unknown");
    popupHides.OnNext("JettonsShopPopupProvider");
    EXPECT_EQ(savePoints, 3);
}

}  // namespace
}  // namespace tobrins::meta::jettons
