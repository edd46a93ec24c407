/*
 * Tests which gem packs and crystals are on sale as promotions start, run out and are bought up.
 * Start() installs the promotions config and initializes a provider, which then looks again each
 * second for a promotion that fits the time and the player's level. Purchases are counted in the
 * saved shop data, and a pack bought up to its limit gives way to the shop pack it stands for. The
 * tests set now_ themselves, let a second pass with PassSecond(), and read the provider's answers
 * next to the saved data and the announced starts.
 */
#include "balance/GemsInfoProvider.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "config/PiggyBankABConfigsContainer.h"
#include "events/EventsService.h"
#include "platform/device/FileSystem.h"
#include "platform/json/Json.h"
#include "platform/log/LogLevel.h"
#include "promotions/CriteriaInfo.h"
#include "promotions/GlobalShopData.h"
#include "promotions/ShopPromotionsConfig.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalConfigSet.h"
#include "state/GlobalUserDataContainer.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/IAPData.h"
#include "userdata/SaverTestSupport.h"
#include "userdata/SuccessTransactionDetails.h"

namespace tobrins::balance {
namespace {

using config::PaymentCriteria;
using platform::log::LogLevel;

config::ShopGemConfig Gem(std::string offerId, std::int32_t amount) {
    config::ShopGemConfig gem;
    gem.OfferId = std::move(offerId);
    gem.Amount = amount;
    return gem;
}

// The limit is how often the pack can be bought in one promotion; after that the slot named by
// original is sold in its place.
promotions::ShopGemWithPromotionConfig PromotionGem(std::string offerId, std::int32_t amount,
                                                    std::int32_t limit, std::string original) {
    promotions::ShopGemWithPromotionConfig gem;
    gem.OfferId = std::move(offerId);
    gem.Amount = amount;
    gem.PurchaseLimit = limit;
    gem.OriginalSlotId = std::move(original);
    return gem;
}

promotions::ShopPromotionConfig Timed(std::string id, std::int64_t start, std::int64_t end,
                                      std::vector<std::string> segments = {"timed"}) {
    promotions::ShopPromotionConfig promotion;
    promotion.Id = std::move(id);
    // Built from promotion.Id, since the parameter id has been moved from by now. The tests
    // recognise the running promotion by this key.
    promotion.LocaleKey = "Header_" + promotion.Id;
    promotion.Segments = std::move(segments);
    promotion.StartUtc = start;
    promotion.EndUtc = end;
    return promotion;
}

// The shop sells gem packs "g1", "g2", "g3" (positions 1 to 3). The promotion packs "p1", "p2", "p3"
// replace them, bought at most once each; "big" replaces "g1" up to twice. Segment "timed" sells p1
// and p2 with crystal slot "c1"; the welcome bonus "welcome" sells p1, p2, p3 in segment "wb".
class GemsInfoProviderTest : public userdata::test_support::SaverFixture {
protected:
    static constexpr std::int64_t Now = 1'000'000;

    GemsInfoProviderTest() {
        // The source is static and captures this, so it must not outlive the fixture; the
        // destructor clears it.
        common::ServerTime::SetCurrentUtcSource([this] { return now_; });
        configs_.Shop.Gems = {
            {"g1", Gem("gems_1", 100)}, {"g2", Gem("gems_2", 500)}, {"g3", Gem("gems_3", 1200)}};
        promotionsConfig_.Gems = {{"p1", PromotionGem("promo_1", 150, 1, "g1")},
                                  {"p2", PromotionGem("promo_2", 700, 1, "g2")},
                                  {"p3", PromotionGem("promo_3", 1800, 1, "g3")},
                                  {"big", PromotionGem("promo_big", 300, 2, "g1")}};
        config::ShopCrystalConfig crystal;
        crystal.Amount = 40;
        promotionsConfig_.Crystals = {{"c1", crystal}};
        promotions::ShopPromotionSegmentConfig timed;
        timed.Slots = {"p1", "p2"};
        timed.CrystalSlots = {"c1"};
        promotions::ShopPromotionSegmentConfig welcome;
        welcome.Slots = {"p1", "p2", "p3"};
        promotionsConfig_.Segments = {{"timed", timed}, {"wb", welcome}};
        // The welcome bonus is part of the base setup, so a test that wants no promotion at all
        // has to mark it complete in the saved data first.
        promotionsConfig_.WelcomeBonusRuby.Id = "welcome";
        promotionsConfig_.WelcomeBonusRuby.Segments = {"wb"};
    }
    ~GemsInfoProviderTest() override {
        if (provider_ != nullptr) {
            provider_->Dispose();
        }
        // Reset by hand because started_ and subscription_ are declared after provider_ and would
        // otherwise be destroyed before it, and so that the provider is gone before the time
        // source is cleared.
        provider_.reset();
        common::ServerTime::SetCurrentUtcSource({});
    }

    // Installs the promotions config and starts the provider on it.
    GemsInfoProvider& Start() {
        state::GlobalConfigSet set;
        // The provider gets a copy, so later edits to promotionsConfig_ have no effect until
        // Start() or ReplaceConfigs installs them.
        set.ShopPromotionsConfig = std::make_shared<promotions::ShopPromotionsConfig>(promotionsConfig_);
        globalConfigs_.ReplaceConfigs(std::move(set));
        provider_ = std::make_unique<GemsInfoProvider>(globalConfigs_, configs_.Shop, userData_.Persistent(),
                                                       global_.ShopData(), criteria_, events_);
        started_.clear();
        // Subscribed before Initialize, which can already start a promotion; a later subscription
        // would miss that one.
        subscription_ = provider_->PromotionStarted().Subscribe(
            [this](const PromotionGemsInfo& info) { started_.push_back(info); });
        provider_->Initialize();
        return *provider_;
    }

    promotions::GlobalShopData& Shop() { return global_.ShopData().ReadWrite(); }
    const promotions::GlobalShopData& SavedShop() { return global_.ShopData().ReadOnly().Data(); }

    // Keeps the order of the map, which is the order of the slots on sale.
    static std::vector<std::string> SlotIds(const GemsInfoProvider::GemSlots& gems) {
        std::vector<std::string> ids;
        for (const auto& entry : gems) {
            ids.push_back(entry.first);
        }
        return ids;
    }

    // One second of real time, which runs the provider's promotion timer, then its late tick.
    void PassSecond() {
        RunFrame(1.0);
        provider_->LateTick();
    }

    std::int64_t now_ = Now;
    state::SpecificConfigContainer configs_;
    state::GlobalConfigContainer globalConfigs_;
    promotions::ShopPromotionsConfig promotionsConfig_;
    state::GlobalUserDataContainer global_{saver_, "1.0.0"};
    state::UserDataContainer userData_{configs_, saver_, global_, globalConfigs_};
    events::EventsService events_;
    promotions::CriteriaInfo criteria_{
        global_,
        [this]() -> const config::PiggyBankABConfigsContainer* { return &globalConfigs_.PiggyBankConfigs(); },
        global_};
    std::unique_ptr<GemsInfoProvider> provider_;
    std::vector<PromotionGemsInfo> started_;
    platform::reactive::Disposable subscription_;
};

TEST_F(GemsInfoProviderTest, WithoutAPromotionTheShopGemsAreOnSale) {
    // Without this the welcome bonus would take the place of the shop packs.
    Shop().IsWelcomeBonusComplete = true;
    GemsInfoProvider& gems = Start();

    EXPECT_FALSE(gems.IsPromotionOrWelcomeBonusActive());
    EXPECT_EQ(SlotIds(gems.ActiveGems()), (std::vector<std::string>{"g1", "g2", "g3"}));
    EXPECT_TRUE(gems.Crystals().empty());
    EXPECT_EQ(gems.LocaleKey(), GemsInfoProvider::DefaultLocaleKey);
    EXPECT_EQ(gems.PromotionEndTime(), 0);
    EXPECT_EQ(gems.AllGems().size(), 3u);
    EXPECT_TRUE(started_.empty());
}

// Both promotions run at Now, and "earlier" wins by its start at Now - 50. The welcome bonus is
// not complete here either, so the test also shows that a timed promotion goes before it.
TEST_F(GemsInfoProviderTest, TheEarliestStartedTimedPromotionIsKeptUntilItEnds) {
    promotionsConfig_.Promotions = {Timed("later", Now - 10, Now + 100),
                                    Timed("earlier", Now - 50, Now + 20)};
    GemsInfoProvider& gems = Start();

    ASSERT_TRUE(gems.IsPromotionActive());
    EXPECT_FALSE(gems.IsWelcomeBonusActive());
    EXPECT_EQ(gems.PromotionEndTime(), Now + 20);
    EXPECT_EQ(gems.LocaleKey(), "Header_earlier");
    EXPECT_EQ(SlotIds(gems.ActiveGems()), (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(gems.Crystals().size(), 1u);
    ASSERT_TRUE(SavedShop().GemsPromotions.contains("earlier"));

    now_ = Now + 19;
    PassSecond();
    EXPECT_EQ(gems.PromotionEndTime(), Now + 20);

    // The end is exclusive: at Now + 19 the promotion still runs, at Now + 20 it is over, and
    // "later" takes over within the same second.
    now_ = Now + 20;
    PassSecond();
    EXPECT_EQ(gems.PromotionEndTime(), Now + 100);
    EXPECT_EQ(gems.LocaleKey(), "Header_later");
    ASSERT_EQ(started_.size(), 2u);
    EXPECT_EQ(started_[0].PromotionConfig->Id, "earlier");
    EXPECT_EQ(started_[1].PromotionConfig->Id, "later");
    EXPECT_EQ(started_[1].SegmentId, "timed");
}

// Four candidates, of which "future" has not started and "forLevel5" asks for a higher level. The
// remaining two start together, so the one listed first is taken.
TEST_F(GemsInfoProviderTest, EqualStartsKeepTheListOrderAndLevelAndWindowAreChecked) {
    auto lowLevel = Timed("forLevel5", Now - 100, Now + 100);
    lowLevel.MinGameLevel = 5;
    promotionsConfig_.Promotions = {Timed("future", Now + 1, Now + 100), lowLevel,
                                    Timed("first", Now - 10, Now + 10), Timed("second", Now - 10, Now + 10)};
    Shop().IsWelcomeBonusComplete = true;
    userData_.Persistent().ReadWrite().Level = 3;  // level number 4
    GemsInfoProvider& gems = Start();
    EXPECT_EQ(gems.LocaleKey(), "Header_first");

    provider_->Dispose();
    // Levels are stored from zero, so 4 meets a minimum of 5. "forLevel5" then wins because it
    // started at Now - 100, before the others.
    userData_.Persistent().ReadWrite().Level = 4;  // level number 5
    Start();
    EXPECT_EQ(provider_->LocaleKey(), "Header_forLevel5");
}

// The level in the user data is left alone; the stored main level 4 stands for level number 5 and
// meets the minimum while an event is running.
TEST_F(GemsInfoProviderTest, InALiveEventTheMainGameLevelCounts) {
    auto promotion = Timed("forLevel5", Now - 100, Now + 100);
    promotion.MinGameLevel = 5;
    promotionsConfig_.Promotions = {promotion};
    Shop().IsWelcomeBonusComplete = true;
    events::EventsService::SetCurrentEventId("Event1");
    events_.EventData().PlayerLevelInMain = 4;
    EXPECT_TRUE(Start().IsPromotionActive());
}

// The saved entry of the promotion goes together with the promotion, and the shop packs return.
TEST_F(GemsInfoProviderTest, AnEndedPromotionIsClearedOnTheNextSecond) {
    promotionsConfig_.Promotions = {Timed("sale", Now - 10, Now + 5)};
    Shop().IsWelcomeBonusComplete = true;
    GemsInfoProvider& gems = Start();
    ASSERT_TRUE(SavedShop().GemsPromotions.contains("sale"));

    now_ = Now + 5;
    PassSecond();

    EXPECT_FALSE(gems.IsPromotionOrWelcomeBonusActive());
    EXPECT_TRUE(SavedShop().GemsPromotions.empty());
    EXPECT_EQ(SlotIds(gems.ActiveGems()), (std::vector<std::string>{"g1", "g2", "g3"}));
}

// "big" may be bought twice: after one purchase it stays on sale, after the second "g1" appears in
// the same position. The second segment slot is not affected.
TEST_F(GemsInfoProviderTest, ASlotBoughtUpToItsLimitIsSoldAsItsOriginalSlot) {
    promotions::ShopPromotionSegmentConfig big;
    big.Slots = {"big", "p2"};
    promotionsConfig_.Segments.insert_or_assign("big", big);
    promotionsConfig_.Promotions = {Timed("sale", Now - 10, Now + 100, {"big"})};
    GemsInfoProvider& gems = Start();

    gems.OnGemsSlotPurchased("big");
    EXPECT_EQ(gems.GetPromotionSlotPurchaseCount("big"), 1);
    EXPECT_EQ(SlotIds(gems.ActiveGems()), (std::vector<std::string>{"big", "p2"}));

    gems.OnGemsSlotPurchased("big");
    // Naming the promotion gives the same counter as the short form, which uses the running one.
    EXPECT_EQ(gems.GetPromotionSlotPurchaseCount("big", "sale"), 2);
    const GemsInfoProvider::GemSlots onSale = gems.ActiveGems();
    EXPECT_EQ(SlotIds(onSale), (std::vector<std::string>{"g1", "p2"}));
    EXPECT_EQ(onSale.begin()->second, Gem("gems_1", 100));

    // Buying the original pack counts on the promotion slot that stands for it.
    gems.OnGemsSlotPurchased("g2");
    EXPECT_EQ(gems.GetPromotionSlotPurchaseCount("p2"), 1);
    EXPECT_EQ(SlotIds(gems.ActiveGems()), (std::vector<std::string>{"g1", "g2"}));
}

TEST_F(GemsInfoProviderTest, TwoSlotsBackOnOneShopSlotShowItOnce) {
    promotions::ShopPromotionSegmentConfig both;
    both.Slots = {"p1", "big", "p2"};
    promotionsConfig_.Segments.insert_or_assign("timed", both);
    promotionsConfig_.Promotions = {Timed("sale", Now - 10, Now + 100)};
    GemsInfoProvider& gems = Start();
    // Written straight into the saved data: "p1" is at its limit of 1 and "big" at its limit of 2.
    // Both fall back on "g1", which must be listed only once, at the first of the two positions.
    Shop().GemsPromotions["sale"].SlotsPurchaseHistory = {{"p1", 1}, {"big", 2}};

    EXPECT_EQ(SlotIds(gems.ActiveGems()), (std::vector<std::string>{"g1", "p2"}));
}

// Packs bought before the bonus existed are saved as positions counted from 1, and each marks the
// bonus slot at that position as bought. Positions {1, 3} therefore leave only "p2" of the bonus
// on sale, while {1, 2, 3} use it up before it is ever shown.
TEST_F(GemsInfoProviderTest, EarlierShopPurchasesCountOnTheWelcomeBonus) {
    struct Case {
        std::vector<std::int32_t> boughtPositions;
        bool welcomeBonusShown;
        std::vector<std::string> onSale;
    };
    const std::vector<Case> cases = {
        {{1, 3}, true, {"g1", "p2", "g3"}},
        {{0, 2, 4}, true, {"p1", "g2", "p3"}},  // positions outside the bonus's slots are ignored
        {{1, 2, 3}, false, {"g1", "g2", "g3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.boughtPositions));
        if (provider_ != nullptr) {
            provider_->Dispose();
        }
        // Clears the purchases and the completion flag of the previous case, which would otherwise
        // decide this one.
        global_.ShopData().SetReadWrite(promotions::GlobalShopData{});
        Shop().PurchasedGemPacksSlotIndexes = {c.boughtPositions.begin(), c.boughtPositions.end()};
        GemsInfoProvider& gems = Start();

        EXPECT_EQ(gems.IsWelcomeBonusActive(), c.welcomeBonusShown);
        EXPECT_EQ(SavedShop().IsWelcomeBonusComplete, !c.welcomeBonusShown);
        EXPECT_EQ(SlotIds(gems.ActiveGems()), c.onSale);
        if (c.welcomeBonusShown) {
            // The welcome bonus has no end time and no header of its own.
            EXPECT_EQ(gems.PromotionEndTime(), 0);
            EXPECT_EQ(gems.LocaleKey(), GemsInfoProvider::DefaultLocaleKey);
            ASSERT_EQ(started_.size(), 1u);
            EXPECT_EQ(started_[0].SegmentId, "wb");
        } else {
            EXPECT_TRUE(SavedShop().GemsPromotions.empty());
        }
    }
}

// Each bonus slot has a limit of 1, so the third purchase uses up the last one. The completion
// flag is saved at once and the purchase history is dropped.
TEST_F(GemsInfoProviderTest, TheWelcomeBonusEndsForGoodOnceEverySlotIsBoughtUp) {
    GemsInfoProvider& gems = Start();
    ASSERT_TRUE(gems.IsWelcomeBonusActive());
    gems.OnGemsSlotPurchased("p1");
    gems.OnGemsSlotPurchased("p2");
    EXPECT_TRUE(gems.IsWelcomeBonusActive());

    gems.OnGemsSlotPurchased("p3");

    EXPECT_TRUE(SavedShop().IsWelcomeBonusComplete);
    EXPECT_FALSE(gems.IsPromotionOrWelcomeBonusActive());
    EXPECT_TRUE(SavedShop().GemsPromotions.empty());
    // The next look for a promotion must not bring the bonus back; the saved flag prevents it.
    PassSecond();
    EXPECT_FALSE(gems.IsPromotionOrWelcomeBonusActive());
}

// A purchase needs a running promotion to count on, so none is recorded, and asking for a
// promotion without saved history gives 0.
TEST_F(GemsInfoProviderTest, PurchasesWithoutAPromotionAreNotCounted) {
    Shop().IsWelcomeBonusComplete = true;
    GemsInfoProvider& gems = Start();
    gems.OnGemsSlotPurchased("g1");
    EXPECT_TRUE(SavedShop().GemsPromotions.empty());
    EXPECT_EQ(gems.GetPromotionSlotPurchaseCount("p1", "welcome"), 0);
}

TEST_F(GemsInfoProviderTest, TheFirstSegmentWhoseCriteriaHoldIsChosen) {
    // "rich" is for players who paid at least 10 dollars at once within a week.
    promotions::ShopPromotionSegmentConfig rich;
    // The range is for a single receipt and 7 is the number of days looked back. A player without
    // payments does not meet it.
    rich.Criteria = {PaymentCriteria{config::Criteria::MaxReceiptByDays, 7, "[10-100]"}};
    rich.Slots = {"p3"};
    promotionsConfig_.Segments.insert_or_assign("rich", rich);
    // "rich" is listed first, so it is taken whenever its criteria hold, even though "timed" has
    // none and would hold too.
    promotionsConfig_.Promotions = {Timed("sale", Now - 10, Now + 100, {"rich", "timed"})};

    // Without payments the second segment is the first whose criteria hold.
    Start();
    EXPECT_EQ(SlotIds(provider_->ActiveGems()), (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(started_.at(0).SegmentId, "timed");
    EXPECT_FALSE(log_.Contains("Can't find valid shop promotion segment", LogLevel::Error));

    // A payment of 19.99 two days ago makes the player one of "rich".
    provider_->Dispose();
    // Shop data is emptied between the runs so that nothing saved by the last one can sway the
    // choice.
    global_.ShopData().SetReadWrite(promotions::GlobalShopData{});
    // 19.99 lies within 10 to 100, and 2 * 86400 seconds is two days, within the seven.
    global_.IAPData().ReadWrite().SuccessTransactionsDetails.insert_or_assign(
        "tx1",
        userdata::SuccessTransactionDetails{"tx1", "com.tobrins.gems_1200", 19.99, Now - 2 * 86400, "Main"});
    Start();
    EXPECT_EQ(SlotIds(provider_->ActiveGems()), (std::vector<std::string>{"p3"}));

    // No segment holding: the first listed one is taken, with an error.
    provider_->Dispose();
    global_.ShopData().SetReadWrite(promotions::GlobalShopData{});
    global_.IAPData().SetReadWrite(userdata::IAPData{});
    // Both segments now ask for the payment that was just removed, so neither holds.
    promotionsConfig_.Segments.insert_or_assign("timed", rich);
    Start();
    EXPECT_EQ(SlotIds(provider_->ActiveGems()), (std::vector<std::string>{"p3"}));
    EXPECT_TRUE(
        log_.Contains("Can't find valid shop promotion segment. Segments: [rich, timed]", LogLevel::Error));
}

TEST_F(GemsInfoProviderTest, PromotionStartedNamesThePromotionAndItsSegment) {
    Shop().IsWelcomeBonusComplete = true;
    Start();
    // The provider is already running without a promotion, so the new config has to be picked up
    // by the next second, not by Initialize.
    promotionsConfig_.Promotions = {Timed("sale", Now - 10, Now + 100)};
    state::GlobalConfigSet set;
    set.ShopPromotionsConfig = std::make_shared<promotions::ShopPromotionsConfig>(promotionsConfig_);
    globalConfigs_.ReplaceConfigs(std::move(set));

    PassSecond();

    ASSERT_EQ(started_.size(), 1u);
    EXPECT_EQ(*started_[0].PromotionConfig, promotionsConfig_.Promotions[0]);
    EXPECT_EQ(started_[0].SegmentId, "timed");
    // rfind with position 0 matches only at the very start, which makes this a prefix check.
    EXPECT_EQ(started_[0].ToString().rfind("PromotionGemsInfo { PromotionConfig = {", 0), 0u);
    EXPECT_NE(started_[0].ToString().find(", SegmentId = timed }"), std::string::npos);
}

// Changes are collected and announced by LateTick, so two purchases in one frame give a single
// announcement.
TEST_F(GemsInfoProviderTest, ChangesAreAnnouncedAtMostOnceAFrame) {
    promotionsConfig_.Promotions = {Timed("sale", Now - 10, Now + 100)};
    GemsInfoProvider& gems = Start();
    int changes = 0;
    auto subscription = gems.ChangedStream().Subscribe([&changes](platform::reactive::Unit) { ++changes; });

    // The subscription came after Initialize, yet the change is still announced, because it waits
    // for the first late tick.
    gems.LateTick();
    EXPECT_EQ(changes, 1);  // the promotion found by Initialize
    gems.LateTick();
    EXPECT_EQ(changes, 1);

    gems.OnGemsSlotPurchased("p1");
    gems.OnGemsSlotPurchased("p2");
    EXPECT_EQ(changes, 1);  // nothing before the late phase
    gems.LateTick();
    EXPECT_EQ(changes, 2);

    // A second without a change announces nothing.
    PassSecond();
    EXPECT_EQ(changes, 2);
}

TEST_F(GemsInfoProviderTest, AReloadWithTheSamePromotionIsNoChange) {
    promotionsConfig_.Promotions = {Timed("sale", Now - 10, Now + 100)};
    GemsInfoProvider& gems = Start();
    // Uses up the change left by Initialize, so that the count below covers only the reload.
    gems.LateTick();
    int changes = 0;
    auto subscription = gems.ChangedStream().Subscribe([&changes](platform::reactive::Unit) { ++changes; });

    state::GlobalConfigSet set;
    // A new object with equal content: promotions are compared by what they say, not by their
    // address.
    set.ShopPromotionsConfig = std::make_shared<promotions::ShopPromotionsConfig>(promotionsConfig_);
    globalConfigs_.ReplaceConfigs(std::move(set));
    PassSecond();

    EXPECT_EQ(changes, 0);
    EXPECT_EQ(gems.LocaleKey(), "Header_sale");
}

// A promotion without a usable segment is passed over. The welcome bonus is then not marked
// complete either, so it can still be shown once its segment is configured.
TEST_F(GemsInfoProviderTest, APromotionWithoutAConfiguredSegmentIsNotShown) {
    // As the default content's empty promotions config: no welcome bonus id, no segments.
    promotionsConfig_ = promotions::ShopPromotionsConfig{};
    GemsInfoProvider& gems = Start();
    EXPECT_FALSE(gems.IsPromotionOrWelcomeBonusActive());
    EXPECT_FALSE(SavedShop().IsWelcomeBonusComplete);

    provider_->Dispose();
    promotionsConfig_.WelcomeBonusRuby.Id = "welcome";
    promotionsConfig_.WelcomeBonusRuby.Segments = {"missing"};
    promotionsConfig_.Promotions = {Timed("sale", Now - 10, Now + 100, {"alsoMissing"})};
    Start();
    PassSecond();
    EXPECT_FALSE(provider_->IsPromotionOrWelcomeBonusActive());
    EXPECT_FALSE(SavedShop().IsWelcomeBonusComplete);
    EXPECT_EQ(SlotIds(provider_->ActiveGems()), (std::vector<std::string>{"g1", "g2", "g3"}));
    // One error for "sale" and one for "welcome"; the further look made by PassSecond adds none.
    EXPECT_EQ(log_.Count(LogLevel::Error), 2u);  // once per promotion, not once per second
}

// An unknown slot keeps its own id but carries the first shop pack, here "g1" with 100 gems. An
// unknown crystal slot is logged as well and still keeps its place, which makes 2 crystals.
TEST_F(GemsInfoProviderTest, UnknownSlotsAreLoggedAndReplacedByTheFirstEntry) {
    promotions::ShopPromotionSegmentConfig broken;
    broken.Slots = {"nowhere"};
    broken.CrystalSlots = {"c1", "noCrystal"};
    promotionsConfig_.Segments.insert_or_assign("timed", broken);
    promotionsConfig_.Promotions = {Timed("sale", Now - 10, Now + 100)};
    GemsInfoProvider& gems = Start();

    const GemsInfoProvider::GemSlots onSale = gems.ActiveGems();
    ASSERT_EQ(SlotIds(onSale), (std::vector<std::string>{"nowhere"}));
    EXPECT_EQ(onSale.begin()->second, Gem("gems_1", 100));
    EXPECT_TRUE(
        log_.Contains("Shop gems slot \"nowhere\" not found. ShopSlots: [g1, g2, g3] PromotionSlots: "
                      "[p1, p2, p3, big]",
                      LogLevel::Error));
    EXPECT_EQ(gems.Crystals().size(), 2u);
    EXPECT_TRUE(log_.Contains("noCrystal", LogLevel::Error));

    // The promotion packs are found by the indexer too; an empty shop answers an empty pack.
    EXPECT_EQ(gems["p3"].Amount, 1800);
    provider_->Dispose();
    // With no shop packs left there is no first entry to fall back on, so a default pack is the
    // answer.
    configs_.Shop.Gems = GemsInfoProvider::GemSlots{};
    Start();
    EXPECT_EQ(provider_->Item("nowhere"), config::ShopGemConfig{});
}

// Runs the shipped config file through the real parser, so an edit to that content which breaks
// its slots, segments or links to shop packs fails here.
TEST_F(GemsInfoProviderTest, TheDefaultContentOffersItsWelcomeBonusOverTheShopPacks) {
    const std::filesystem::path file = std::filesystem::path(TOBRINS_SOURCE_DIR) / "content" / "configs" /
                                       "1.0" / "global" / "ShopPromotionsConfig.json";
    const std::optional<std::string> text = platform::device::FileSystem::ReadAllText(file);
    ASSERT_TRUE(text.has_value());
    std::optional<promotions::ShopPromotionsConfig> loaded =
        platform::json::FromJson<promotions::ShopPromotionsConfig>(*text);
    ASSERT_TRUE(loaded.has_value());
    promotionsConfig_ = *loaded;
    // These keys have to match the original slots named in the file; buying "welcome_5" once must
    // bring back "9".
    configs_.Shop.Gems = {{"9", Gem("com.tobrins.gems_100", 100)}, {"10", Gem("com.tobrins.gems_550", 550)}};
    GemsInfoProvider& gems = Start();

    ASSERT_TRUE(gems.IsWelcomeBonusActive());
    const GemsInfoProvider::GemSlots onSale = gems.ActiveGems();
    ASSERT_EQ(SlotIds(onSale), (std::vector<std::string>{"welcome_5", "welcome_6"}));
    EXPECT_EQ(onSale.begin()->second.Amount, 200);
    gems.OnGemsSlotPurchased("welcome_5");
    EXPECT_EQ(SlotIds(gems.ActiveGems()), (std::vector<std::string>{"9", "welcome_6"}));
    // Any slot that could not be resolved would have been logged as an error.
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace tobrins::balance
