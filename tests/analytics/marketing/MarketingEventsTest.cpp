/*
 * Drives MarketingEvents through hand-fed streams and checks which analytics events come out, in
 * what order and with what parameters and targets. The fixture owns the subjects, the saved
 * records and a recording analytics; Start() wires them into a new MarketingEvents, a test pushes
 * values with OnNext or calls a method, and the assertions read the recorder and the statistics
 * record. The records stay in the fixture while Start() replaces the object, so a second Start()
 * plays a restart of the scene with its saved data kept. Tiers and prices have to be set before
 * Start(), while values read through a lambda can change afterwards.
 */
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/IAnalytics.h"
#include "analytics/events/AnalyticsEventsTestSupport.h"
#include "analytics/marketing/MarketingEvents.h"
#include "common/AnalyticsName.h"
#include "config/UniversalRewardType.h"
#include "platform/log/LogLevel.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Subject.h"
#include "promotions/GlobalShopData.h"
#include "userdata/CardResource.h"
#include "userdata/CrystalResource.h"
#include "userdata/ElixirResource.h"
#include "userdata/HardResource.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::analytics::marketing {
namespace {

using platform::numeric::BigInteger;
using platform::reactive::Subject;

// Every event handed to the analytics front, the purchase channel's among them in their place.
class MarketingRecordingAnalytics final : public IAnalytics {
public:
    struct Sent {
        AnalyticsEventInfo event;
        // Both kinds are stored as AnalyticsEventInfo, so this flag is what tells a channel event
        // from an ordinary one; both can be named "purchase".
        bool purchaseChannel = false;
    };

    // Stores a copy, because the reference belongs to the caller and the tests look at the event
    // after the call has returned.
    void SendEvent(AnalyticsEventInfo& eventInfo) override { sent.push_back({eventInfo, false}); }
    void SendPurchaseEvent(AnalyticsPurchaseEventInfo& eventInfo) override {
        sent.push_back({eventInfo, true});
    }
    platform::reactive::Observable<platform::reactive::Unit> AnaliticsInitilizedStream() const override {
        return {};
    }

    // The names in order; the purchase channel's event is written "purchase(channel)".
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Sent& one : sent) {
            names.push_back(one.purchaseChannel ? one.event.Name + "(channel)" : one.event.Name);
        }
        return names;
    }
    // Gives the first ordinary event of that name, or null. Channel events are passed over, or the
    // channel's "purchase" would be found in place of the typed one. The pointer leads into sent,
    // so a further event or a clear() can make it invalid.
    const AnalyticsEventInfo* Find(const std::string& name) const {
        for (const Sent& one : sent) {
            if (!one.purchaseChannel && one.event.Name == name) {
                return &one.event;
            }
        }
        return nullptr;
    }
    // Keeps the sending order, so an index into the result is the position among events of that
    // name, not in sent. The pointers are as short-lived as Find's.
    std::vector<const AnalyticsEventInfo*> All(const std::string& name) const {
        std::vector<const AnalyticsEventInfo*> found;
        for (const Sent& one : sent) {
            if (!one.purchaseChannel && one.event.Name == name) {
                found.push_back(&one.event);
            }
        }
        return found;
    }
    static std::string Text(const AnalyticsEventInfo& event, const std::string& key) {
        const platform::json::Value* value = event.Find(key);
        if (value == nullptr) {
            return "<none>";
        }
        if (value->IsString()) {
            return value->AsString();
        }
        return value->IsNull() ? "null" : value->AsBigInteger().ToString();
    }

    std::vector<Sent> sent;
};

// Keeps the order of Parameters, so comparing the result with a list checks the order of the keys
// too, and an extra key fails the test.
std::vector<std::string> RecordingKeys(const AnalyticsEventInfo& event) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : event.Parameters) {
        keys.push_back(key);
    }
    return keys;
}

// Holds the global shop record in memory. The record and its read-only view are built on the same
// shared pointer.
class MarketingGlobalShop final : public userdata::IUserDataProxy<promotions::GlobalShopData> {
public:
    MarketingGlobalShop() : record_(std::make_shared<promotions::GlobalShopData>()), view_(record_) {}
    promotions::GlobalShopData& ReadWrite() override { return *record_; }
    // Assigns into the existing record instead of replacing the pointer, since view_ and
    // references handed out by ReadWrite() belong to that object.
    void SetReadWrite(promotions::GlobalShopData record) override { *record_ = std::move(record); }
    const promotions::GlobalShopData::ReadOnly& ReadOnly() const override { return view_; }
    // Saving does nothing here: the record lives as long as the fixture, which is all that a
    // restart through Start() needs.
    void RequestSave() override {}
    void ForceSave() override {}
    void ForceIsDirty() override {}

private:
    // Declared before view_, because members are built in declaration order and view_ takes this
    // pointer.
    std::shared_ptr<promotions::GlobalShopData> record_;
    promotions::GlobalShopData::ReadOnly view_;
};

// The scene's streams and records as a test drives them; the records outlive each group, as the
// saved data outlives a scene.
class MarketingEventsTest : public ::testing::Test {
protected:
    // The defaults give an install version that can earn "payer100" and three tiers with a product
    // in each: gems_1 and gems_2 in the first, gems_3 at 7.5 in the second, big_pack at 19.99 in
    // the open-ended third.
    MarketingEventsTest() {
        statistics.data.AppInstallVersion = "2.23.0";
        tiers = "[0-4.99],[5-9.99],[10+";
        prices = {{"gems_1", 1.99}, {"gems_2", 4.99}, {"gems_3", 7.5}, {"big_pack", 19.99}};
    }

    // Can be called repeatedly. What the old object kept in memory is lost, while statistics and
    // globalShop carry over unless the test resets them.
    MarketingEvents& Start() {
        if (events != nullptr) {
            // The old object has to let go of the subjects before the new one subscribes, or one
            // OnNext could reach both and be recorded twice.
            events->Dispose();
        }
        MarketingEventsSources sources;
        sources.BeforeProcessPurchase = beforeProcess;
        // Two subjects feed this one source, as with ShopPurchased below, so a test can drive
        // either stream by itself.
        sources.PromotionActivated = {promotionActivated, chainActivated};
        sources.ShopPurchased = {shopPurchased, subscriptionPurchased};
        sources.PromotionPurchased = {promotionPurchased};
        sources.PromotionBought = promotionBought;
        sources.ChainBought = chainBought;
        sources.InGamePurchased = inGamePurchased;
        sources.JettonsShopPurchased = jettonsPurchased;
        sources.ConesPremiumPurchased = conesPurchased;
        sources.SubscriptionRenewed = renewed;
        sources.SubscriptionCanceled = canceled;
        sources.PiggyBankPurchased = piggyBankPurchased;
        sources.GemPromotionStarted = gemPromotionStarted;
        sources.MarketingPricesTiers = tiers;
        sources.InAppPrices = prices;
        // Searches the fixture's list at the time of the call; an id missing from it gives
        // nullopt, which is the unknown promotion case.
        sources.FindPromotion = [this](const std::string& id) -> std::optional<MarketingPromotion> {
            for (const MarketingPromotion& promotion : promotions) {
                if (promotion.Id == id) {
                    return promotion;
                }
            }
            return std::nullopt;
        };
        sources.MultiContentIds = [this](const std::string& id) -> std::optional<std::vector<std::string>> {
            const auto found = multiContent.find(id);
            return found != multiContent.end() ? std::optional(found->second) : std::nullopt;
        };
        // Only slot "2" has a bonus, and its 30 is what that slot's purchase events are expected
        // to carry as "content_id".
        sources.GemSlotBonusPercent = [](const std::string& slotId) -> std::optional<std::int32_t> {
            return slotId == "2" ? std::optional<std::int32_t>(30) : std::nullopt;
        };
        sources.ActiveGemProducts = [this] { return activeGems; };
        // The events are expected to report level 5, one above this saved value.
        sources.SavedLevel = [] { return 4; };
        // Read on demand from the fixture, so a test can switch the mode without a new Start().
        sources.IsMainMode = [this] { return mainMode; };
        sources.TimeSinceInstall = [this] { return sinceInstall; };
        // Plain pointers to fixture members: the spent gems and sent tiers are written into the
        // statistics record, where the tests read them back.
        sources.Statistics = &statistics;
        sources.GlobalShop = &globalShop;
        events = std::make_unique<MarketingEvents>(analytics, std::move(sources));
        events->Initialize();
        return *events;
    }

    // A store purchase of the gem shop's slot of that id; the manager counts it once it is paid.
    shop::PurchaseInfo GemPurchase(const std::string& slotId, const std::string& product) const {
        shop::PurchaseInfo purchase;
        purchase.Processor = "Shop";
        purchase.Id = slotId;
        purchase.BoughtProductInfo.Price = "4.99";
        purchase.Product.DefinitionId = product;
        purchase.Product.LocalizedPrice = 4.99;
        purchase.Product.IsoCurrencyCode = "USD";
        purchase.Product.TransactionId = "t-" + product;
        purchase.Product.Receipt = "receipt-" + product;
        return purchase;
    }
    // The order matters: announced before processing, then reported as bought, then counted.
    // Purchases goes up last so that the handlers of a first payment still see zero; raising it
    // earlier would make that payment look like a later one.
    void Pay(const shop::PurchaseInfo& purchase) {
        beforeProcess.OnNext(purchase);
        shopPurchased.OnNext(purchase);
        ++statistics.data.Purchases;
    }

    // Disposes while the subjects and records are still alive, since members are destroyed only
    // after this body has run.
    ~MarketingEventsTest() override {
        if (events != nullptr) {
            events->Dispose();
        }
    }

    MarketingRecordingAnalytics analytics;
    events::test_support::MemoryStatistics statistics;
    MarketingGlobalShop globalShop;
    std::string tiers;
    std::vector<std::pair<std::string, double>> prices;
    std::vector<MarketingPromotion> promotions;
    std::map<std::string, std::vector<std::string>> multiContent;
    // The order matters: gems_2 is the third entry, which goes with the expected
    // "purchase_ruby_3".
    std::vector<std::string> activeGems = {"gems_1", "gems_4", "gems_2"};
    bool mainMode = true;
    std::chrono::seconds sinceInstall{3600};

    Subject<shop::PurchaseInfo> beforeProcess;
    Subject<std::pair<std::string, std::string>> promotionActivated;
    Subject<std::pair<std::string, std::string>> chainActivated;
    Subject<shop::PurchaseInfo> shopPurchased;
    Subject<shop::PurchaseInfo> subscriptionPurchased;
    Subject<shop::PromotionPurchase> promotionPurchased;
    Subject<shop::PromotionBoughtData> promotionBought;
    Subject<MarketingChainPurchase> chainBought;
    Subject<shop::PurchaseEvent> inGamePurchased;
    Subject<config::JettonsShopSlot> jettonsPurchased;
    Subject<shop::PurchaseInfo> conesPurchased;
    Subject<shop::PurchaseInfo> renewed;
    Subject<shop::SubscriptionCanceledInfo> canceled;
    Subject<shop::PurchaseInfo> piggyBankPurchased;
    Subject<MarketingGemPromotion> gemPromotionStarted;
    // Declared last and so destroyed first, before the subjects, records and analytics it works
    // with.
    std::unique_ptr<MarketingEvents> events;
};

// The first real-money purchase: the milestone, the purchase channel's revenue event and the
// payer mark come before the payout; the typed purchase, the gem slot's mark, the store-priced copy
// and the price tier after it. A second purchase of the same pack after a restart of the scene
// repeats only the purchase reports: the tier and the slot are remembered in the saved data.
TEST_F(MarketingEventsTest, TheFirstPurchaseSendsItsMilestonesOnceAcrossARestart) {
    Start();
    // A payout the processor declines comes again from the store: the milestone is sent once.
    beforeProcess.OnNext(GemPurchase("2", "gems_2"));
    ASSERT_EQ(analytics.Names(),
              (std::vector<std::string>{"first_purchase", "purchase(channel)", "payer100"}));
    analytics.sent.clear();
    // The channel event comes again because beforeProcess fires again. The milestone and the payer
    // mark do not, although Purchases is still 0, so the first attempt must have been remembered.
    Pay(GemPurchase("2", "gems_2"));
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"purchase(channel)", "purchase", "purchase_ruby_3",
                                                           "ch_purchase", "purchase_tier_1"}));
    analytics.sent.clear();
    // Emptying both saved records and then starting a new object gives a new player: neither saved
    // nor in-memory marks are left, and a single Pay() yields the whole sequence.
    statistics.data = {};
    statistics.data.AppInstallVersion = "2.23.0";
    globalShop.SetReadWrite({});
    Start();
    Pay(GemPurchase("2", "gems_2"));
    EXPECT_EQ(analytics.Names(),
              (std::vector<std::string>{"first_purchase", "purchase(channel)", "payer100", "purchase",
                                        "purchase_ruby_3", "ch_purchase", "purchase_tier_1"}));
    // Index 1 follows from the list just checked. Find() would not do here, as it passes over
    // channel events.
    const AnalyticsEventInfo& channel = analytics.sent[1].event;
    EXPECT_EQ(RecordingKeys(channel),
              (std::vector<std::string>{"item_id", "price", "currency", "receipt", "transaction_id"}));
    EXPECT_EQ(MarketingRecordingAnalytics::Text(channel, "item_id"), "gems_2");
    EXPECT_DOUBLE_EQ(channel.Find("price")->AsDouble(), 4.99);
    EXPECT_EQ(MarketingRecordingAnalytics::Text(channel, "currency"), "USD");

    const AnalyticsEventInfo* typed = analytics.Find("purchase");
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->AnalyticsToSend, AnalyticsEventInfo::NonAppMetricaAnalytics());
    EXPECT_EQ(RecordingKeys(*typed), (std::vector<std::string>{"type", "offer_id", "value", "content_id"}));
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*typed, "type"), "1");
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*typed, "offer_id"), "2");
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*typed, "value"), "4.99");
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*typed, "content_id"), "30");

    const AnalyticsEventInfo* ruby = analytics.Find("purchase_ruby_3");
    ASSERT_NE(ruby, nullptr);
    // This mark goes to AppsFlyer alone, while "ch_purchase" below leaves AppsFlyer out, so the
    // targets are checked along with the content.
    EXPECT_EQ(*ruby->AnalyticsToSend, (std::vector<common::AnalyticsName>{common::AnalyticsName::AppsFlyer}));

    const AnalyticsEventInfo* ch = analytics.Find("ch_purchase");
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->AnalyticsToSend, AnalyticsEventInfo::NonAppsFlyerAnalytics());
    EXPECT_EQ(RecordingKeys(*ch),
              (std::vector<std::string>{"type", "offer_id", "value", "currency", "content_id",
                                        "transaction_id", "no_ads", "index"}));
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*ch, "content_id"), "30");
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*ch, "no_ads"), "0");
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*ch, "index"), "2");
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*ch, "transaction_id"), "t-gems_2");
    // This saved name is what keeps the tier from being sent again after the restart below.
    EXPECT_EQ(statistics.data.SentMarketingPricesTiers, (std::vector<std::string>{"purchase_tier_1"}));
    // At least one save must have been requested; the exact number is left open.
    EXPECT_GE(statistics.saveRequests, 1);

    analytics.sent.clear();
    // Nothing is reset this time, so Purchases is 1 and the saved marks remain. Of the seven
    // events above, the four one-time ones are gone: "first_purchase", "payer100",
    // "purchase_ruby_3" and "purchase_tier_1".
    Start();
    Pay(GemPurchase("2", "gems_2"));
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"purchase(channel)", "purchase", "ch_purchase"}));
}

// Each configured price falls into the first tier that holds it; a tier written without its opening
// bracket never matches, and a product without a configured price has no tier.
TEST_F(MarketingEventsTest, APurchaseReportsTheLowestTierThatHoldsItsPrice) {
    struct Case {
        std::string tiers;
        std::string product;
        std::string expected;
    };
    // The tier number is the position of the matching entry, counted from 1. 4.99 still lies in
    // [0-4.99], so the upper bound is included, and [10+ has none, so 19.99 fits. An empty entry
    // between commas takes no number: 7.5 is tier 2 in "[0-4.99],,[5-9.99]". Where ranges overlap
    // the earlier one wins, so [0-100] puts 7.5 into tier 1.
    const std::vector<Case> cases = {
        {"[0-4.99],[5-9.99],[10+", "gems_2", "purchase_tier_1"},
        {"[0-4.99],[5-9.99],[10+", "gems_3", "purchase_tier_2"},
        {"[0-4.99],[5-9.99],[10+", "big_pack", "purchase_tier_3"},
        {"[0-4.99],,[5-9.99]", "gems_3", "purchase_tier_2"},
        {"[0-4.99],5-9.99],[10+", "gems_3", ""},
        {"[0-100],[5-9.99]", "gems_3", "purchase_tier_1"},
        {"", "gems_3", ""},
        {"[0-4.99],[5-9.99],[10+", "unknown_pack", ""},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.tiers + " " + one.product);
        analytics.sent.clear();
        // Without this, a tier sent in one case would count as already reported in the next, and
        // the repeated "purchase_tier_1" would be missing.
        statistics.data.SentMarketingPricesTiers.clear();
        tiers = one.tiers;
        Start();
        // The purchase stream alone is enough to bring the tier, so beforeProcess is left out.
        shopPurchased.OnNext(GemPurchase("1", one.product));
        // Stays empty when no tier was sent, which is what the cases with an empty expectation
        // compare against.
        std::string sentTier;
        for (const auto& sent : analytics.sent) {
            if (sent.event.Name.rfind("purchase_tier_", 0) == 0) {
                sentTier = sent.event.Name;
            }
        }
        EXPECT_EQ(sentTier, one.expected);
    }
}

// "payer100" comes with the first payment or once more than 99 gems are spent, once, and only for
// installs from the version that introduced it on.
TEST_F(MarketingEventsTest, GemsSpentReachPayer100OnlyFromItsVersionOn) {
    struct Case {
        std::string installVersion;
        std::vector<std::int64_t> spent;
        // The purchase after which "payer100" is expected; -1 for never.
        int payerAfter;
    };
    // The gems add up over the purchases: 60, 99, 100. So 99 is just not enough and the mark comes
    // at index 2, while a single 100 brings it at index 0. Version 2.22.9 lies right below 2.23.0
    // and gets no mark however much is spent.
    const std::vector<Case> cases = {
        {"2.23.0", {60, 39, 1, 500}, 2},
        {"2.30.1", {100, 5}, 0},
        {"2.22.9", {60, 39, 1, 500}, -1},
        {"1.0", {1000}, -1},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.installVersion);
        // Each case needs an empty record, or the gems spent in the previous one would already be
        // past the limit.
        statistics.data = {};
        statistics.data.AppInstallVersion = one.installVersion;
        analytics.sent.clear();
        Start();
        int payerAfter = -1;
        for (std::size_t i = 0; i < one.spent.size(); ++i) {
            inGamePurchased.OnNext(
                {shop::PurchaseEventType::Chest, one.spent[i], "chest_" + std::to_string(i)});
            // The event stays in the recorder once sent, so only the first index at which it is
            // found may be kept.
            if (analytics.Find(MarketingEvents::Payer100) != nullptr && payerAfter < 0) {
                payerAfter = static_cast<int>(i);
            }
        }
        EXPECT_EQ(payerAfter, one.payerAfter);
        EXPECT_LE(analytics.All(MarketingEvents::Payer100).size(), 1u);
        std::int64_t total = 0;
        for (std::int64_t amount : one.spent) {
            total += amount;
        }
        // The spending is counted for older installs as well, although they get no mark.
        EXPECT_EQ(statistics.data.SpentGemsCount, total);
        const AnalyticsEventInfo* first = analytics.Find("ingame_purchase");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(RecordingKeys(*first), (std::vector<std::string>{"slot_id", "type", "amount", "level"}));
        EXPECT_EQ(MarketingRecordingAnalytics::Text(*first, "type"), "4");
        EXPECT_EQ(MarketingRecordingAnalytics::Text(*first, "level"), "5");
    }
    // A first payment of a newer install is enough.
    statistics.data = {};
    statistics.data.AppInstallVersion = "2.23.0";
    analytics.sent.clear();
    Start();
    // No gems have been spent since the reset, so the payment alone has to bring the mark.
    Pay(GemPurchase("1", "gems_1"));
    EXPECT_EQ(analytics.All(MarketingEvents::Payer100).size(), 1u);
}

// Every way of spending gems: its "type", and the gems counted; a slot without id is neither sent
// nor counted, a jettons slot priced in jettons is not spending gems.
TEST_F(MarketingEventsTest, EachGemSpendingIsReportedWithItsKind) {
    Start();
    inGamePurchased.OnNext({shop::PurchaseEventType::Elixir, 10, "elixir_1"});
    inGamePurchased.OnNext({shop::PurchaseEventType::Undefined, 3, "odd"});
    inGamePurchased.OnNext({shop::PurchaseEventType::TimePotion, 50, ""});
    config::JettonsShopSlot gemSlot;
    gemSlot.SlotId = "js_1";
    gemSlot.Price.Resource = config::UniversalRewardType::Gem;
    gemSlot.Price.Amount = BigInteger(7);
    jettonsPurchased.OnNext(gemSlot);
    // A copy that differs in the resource alone, so nothing else can be the reason why it is not
    // reported.
    config::JettonsShopSlot jettonSlot = gemSlot;
    jettonSlot.Price.Resource = config::UniversalRewardType::Jetton;
    jettonsPurchased.OnNext(jettonSlot);
    // The empty content id has to come out as a null "content_id" with its key still present. In
    // the next purchase the flag stands for real money, so its 999 are not gems.
    promotionBought.OnNext({"promo_gems", "", false, 20});
    promotionBought.OnNext({"promo_money", "c", true, 999});
    // Takes effect without a new Start() and turns "event_type" from 1 into 2 for the purchase
    // that follows.
    mainMode = false;
    promotionBought.OnNext({"promo_event", "c2", false, 5});

    const auto spent = analytics.All("ingame_purchase");
    // In order: the elixir, the undefined kind, the jettons shop slot priced in gems, and the two
    // promotions bought with gems.
    ASSERT_EQ(spent.size(), 5u);
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*spent[0], "type"), "1");
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*spent[1], "type"), "0");
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*spent[2], "type"), "9");
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*spent[2], "slot_id"), "js_1");
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*spent[3], "type"), "8");
    EXPECT_EQ(RecordingKeys(*spent[3]),
              (std::vector<std::string>{"type", "amount", "event_type", "level", "offer_id", "content_id"}));
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*spent[3], "event_type"), "1");
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*spent[3], "content_id"), "null");
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*spent[4], "event_type"), "2");
    // Left out are the 50 without a slot id, the 7 jettons and the 999 paid in money, which leaves
    // 45.
    EXPECT_EQ(statistics.data.SpentGemsCount, 10 + 3 + 7 + 20 + 5);
}

// The missing resources bought with gems: one event each with its kind and exact price, the sum
// counted. Gems beyond the 64-bit range stop at its maximum with a log line, while the events keep
// the exact amounts.
TEST_F(MarketingEventsTest, MissingResourcesAndHugeAmountsAreCountedWithoutWrapping) {
    platform::log::ScopedLogCapture log;
    Start();
    userdata::CardResource card;
    userdata::CrystalResource crystals;
    userdata::ElixirResource elixir;
    userdata::HardResource gems;
    // Each pair is a missing resource and the gems paid for it. HardResource has no type code of
    // its own, so it is logged and sent as -1, yet its gem is counted: 12 + 30 + 5 + 1 = 48.
    events->OnAbsentResourcePurchased({{&card, BigInteger(12)},
                                       {&crystals, BigInteger(30)},
                                       {&elixir, BigInteger(5)},
                                       {&gems, BigInteger(1)}});
    // These pointers are used only until the next purchase below, which may reallocate the
    // recorder's vector.
    const auto bought = analytics.All("ingame_purchase");
    ASSERT_EQ(bought.size(), 4u);
    const std::vector<std::string> types = {"5", "6", "7", "-1"};
    for (std::size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(MarketingRecordingAnalytics::Text(*bought[i], "type"), types[i]);
        EXPECT_EQ(MarketingRecordingAnalytics::Text(*bought[i], "slot_id"), "null");
    }
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*bought[1], "amount"), "30");
    EXPECT_EQ(statistics.data.SpentGemsCount, 48);
    EXPECT_TRUE(log.Contains("Unexpected resource type provided", platform::log::LogLevel::Error));

    // Thirty digits, while the largest signed 64-bit value has nineteen, so the sum with the 48
    // already counted cannot be held.
    const BigInteger huge = BigInteger::Parse("123456789012345678901234567890");
    // The price's resource is left at its default, and the test expects the slot to count as spent
    // gems.
    config::JettonsShopSlot slot;
    slot.SlotId = "js_huge";
    slot.Price.Amount = huge;
    jettonsPurchased.OnNext(slot);
    EXPECT_EQ(statistics.data.SpentGemsCount, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*analytics.All("ingame_purchase").back(), "amount"),
              huge.ToString());
    EXPECT_TRUE(log.Contains("leave the 64-bit range", platform::log::LogLevel::Error));
    // The count already stands at the maximum, so this shows that a further addition leaves it
    // there instead of wrapping to a negative number.
    events->OnAbsentResourcePurchased({{&elixir, huge}});
    EXPECT_EQ(statistics.data.SpentGemsCount, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*analytics.All("ingame_purchase").back(), "amount"),
              huge.ToString());
}

// The promotions put on offer: a chain is type 3, any other 2, a multi-content one reports each of
// its contents, a content id equal to the promotion's is left out, and a promotion the parameters
// do not know is logged and skipped.
TEST_F(MarketingEventsTest, OffersReportEachPromotionAndSkipUnknownOnes) {
    platform::log::ScopedLogCapture log;
    // The flag on chain_1 is what makes its offer type 3, and the number behind it comes back as
    // "duration".
    promotions = {{"starter", false, 3600}, {"chain_1", true, 7200}, {"multi", false, 60}};
    multiContent["multi"] = {"a", "b", "c"};
    Start();
    promotionActivated.OnNext({"starter", "starter"});
    chainActivated.OnNext({"chain_1", "seg_2"});
    // The content id passed here is empty; the three contents come from multiContent, with one
    // event for each.
    promotionActivated.OnNext({"multi", ""});
    promotionActivated.OnNext({"gone", "x"});
    // A gem promotion brings its own duration and is not listed in promotions, yet it must be
    // reported, as type 1.
    gemPromotionStarted.OnNext({"gems_sale", "seg_1", 86400});

    const auto offers = analytics.All("offer_get");
    // One for starter, one for chain_1, three for multi, none for gone and one for the gem
    // promotion.
    ASSERT_EQ(offers.size(), 6u);
    EXPECT_EQ(RecordingKeys(*offers[0]), (std::vector<std::string>{"offer_id", "level", "type", "duration"}));
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*offers[0], "type"), "2");
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*offers[0], "duration"), "3600");
    EXPECT_EQ(RecordingKeys(*offers[1]),
              (std::vector<std::string>{"offer_id", "level", "content_id", "type", "duration"}));
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*offers[1], "type"), "3");
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(MarketingRecordingAnalytics::Text(*offers[2 + i], "offer_id"), "multi");
        // Builds "a", "b" and "c" from the index, which also checks that the contents keep their
        // order.
        EXPECT_EQ(MarketingRecordingAnalytics::Text(*offers[2 + i], "content_id"), std::string(1, 'a' + i));
    }
    // The key order differs from the chain's offer: here "content_id" comes before "level".
    EXPECT_EQ(RecordingKeys(*offers[5]),
              (std::vector<std::string>{"offer_id", "content_id", "level", "type", "duration"}));
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*offers[5], "type"), "1");
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*offers[5], "duration"), "86400");
    EXPECT_TRUE(log.Contains("'gone'", platform::log::LogLevel::Error));
}

// The other real-money sellers: each "purchase" type and the index "ch_purchase" carries; a
// subscription has no index and reports its own content id; a renewal reports the revenue again.
TEST_F(MarketingEventsTest, EachSellerReportsItsPurchaseTypeAndIndex) {
    Start();
    shop::PurchaseInfo subscription = GemPurchase("vip", "vip_month");
    subscription.Processor = "Subscription";
    subscription.ContentId = "vip_seg";
    subscription.BoughtProductInfo.ProductType = 2;
    subscriptionPurchased.OnNext(subscription);
    // This id is not a number, so no index can be had from it: the failure is logged and "index"
    // is left out, but the purchase is still reported.
    shop::PurchaseInfo jettons = GemPurchase("abc", "js_pack");
    jettons.Processor = "JettonsShop";
    platform::log::ScopedLogCapture log;
    shopPurchased.OnNext(jettons);
    EXPECT_TRUE(log.Contains("Failed to parse id 'abc' into an integer. Processor: JettonsShop"));
    shop::PurchaseInfo promotion = GemPurchase("p", "promo_pack");
    // The content id travels beside the purchase here instead of inside it, and it is the one the
    // event has to carry.
    promotionPurchased.OnNext({promotion, "promo", "content_2"});
    shop::PurchaseInfo piggy = GemPurchase("PiggyBank", "piggy_pack");
    piggy.ContentId = "seg_piggy";
    piggyBankPurchased.OnNext(piggy);
    shop::PurchaseInfo link = GemPurchase("chain", "link_pack");
    link.ContentId = "chain_seg";
    // The number beside the purchase comes back unchanged as "index".
    chainBought.OnNext({link, 4});
    conesPurchased.OnNext(GemPurchase("cones", "cones_pack"));
    // A renewal sends a channel event and "vip_continue" but no "purchase", so the typed purchases
    // stay at six.
    renewed.OnNext(subscription);
    canceled.OnNext({"vip", "vip_seg", "2026-12-01"});

    struct Expected {
        std::string type;
        std::string contentId;
        std::string index;
    };
    const std::vector<Expected> expected = {{"1", "vip_seg", "<none>"},   {"1", "", "<none>"},
                                            {"2", "content_2", "<none>"}, {"2", "seg_piggy", "<none>"},
                                            {"3", "chain_seg", "4"},      {"3", "", "<none>"}};
    const auto typed = analytics.All("purchase");
    const auto ch = analytics.All("ch_purchase");
    ASSERT_EQ(typed.size(), expected.size());
    ASSERT_EQ(ch.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(MarketingRecordingAnalytics::Text(*typed[i], "type"), expected[i].type);
        EXPECT_EQ(MarketingRecordingAnalytics::Text(*ch[i], "type"), expected[i].type);
        EXPECT_EQ(MarketingRecordingAnalytics::Text(*ch[i], "content_id"), expected[i].contentId);
        EXPECT_EQ(MarketingRecordingAnalytics::Text(*ch[i], "index"), expected[i].index);
    }
    // The typed event leaves out the subscription's content id, although "ch_purchase" carries it.
    EXPECT_EQ(typed[0]->Find("content_id"), nullptr);
    // The last typed purchase is the cones one; it goes to all analytics, unlike the gem shop's.
    EXPECT_EQ(typed.back()->AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
    const AnalyticsEventInfo* renewal = analytics.Find("vip_continue");
    ASSERT_NE(renewal, nullptr);
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*renewal, "content_id"), "vip_seg");
    // Counted from the end: "vip_cancel" is last, "vip_continue" stands before it, and the
    // renewal's channel event is third.
    EXPECT_EQ(analytics.sent[analytics.sent.size() - 3].purchaseChannel, true);
    const AnalyticsEventInfo* cancel = analytics.Find("vip_cancel");
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(MarketingRecordingAnalytics::Text(*cancel, "cancel_data"), "2026-12-01");
}

// The play-time marks: 70 minutes within the first day of the install, 130 minutes at any time.
TEST_F(MarketingEventsTest, PlayTimeMarksAreSentWhenCrossed) {
    struct Case {
        std::int64_t previous;
        std::int64_t current;
        std::chrono::seconds sinceInstall;
        std::vector<std::string> expected;
    };
    // In seconds, 70 minutes are 4200 and 130 minutes are 7800. A mark is due when previous lies
    // below it and current has reached it: 4000 to 4200 sends, 4200 to 4300 does not. Exactly 24
    // hours after the install is still within the first day, 25 hours is not. One step from 4100
    // to 8000 crosses both marks and sends them in rising order.
    const std::vector<Case> cases = {
        {4000, 4300, std::chrono::hours(2), {"playtime70_1d"}},
        {4000, 4200, std::chrono::hours(24), {"playtime70_1d"}},
        {4000, 4300, std::chrono::hours(25), {}},
        {4200, 4300, std::chrono::hours(1), {}},
        {7700, 7800, std::chrono::hours(48), {"playtime130"}},
        {7790, 7850, std::chrono::hours(48), {"playtime130"}},
        {7800, 7900, std::chrono::hours(48), {}},
        {4100, 8000, std::chrono::hours(3), {"playtime70_1d", "playtime130"}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(std::to_string(one.previous) + " -> " + std::to_string(one.current));
        analytics.sent.clear();
        // The statistics are not reset between cases, although the same marks are expected
        // repeatedly: the two times and the install's age decide, not a saved flag.
        sinceInstall = one.sinceInstall;
        Start();
        events->OnTotalTimeInGameUpdate(one.previous, one.current);
        // Compares the whole list, so an unexpected mark fails as well, and an empty expectation
        // means that nothing at all was sent.
        EXPECT_EQ(analytics.Names(), one.expected);
    }
}

}  // namespace
}  // namespace tobrins::analytics::marketing
