/*
 * Drives JettonsShopEvents through reactive subjects and checks the analytics events that a
 * recording back end collects. The fixture wires each source to a member the test controls, so a
 * test publishes on a subject and then reads names, targets, keys and values from the recorder.
 * Purchase counts and the jetton balance are pulled by callback while an event is being built, so
 * they must be set before the publish that needs them.
 */
#include "analytics/events/JettonsShopEvents.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics::events {
namespace {

using platform::json::Value;
using platform::numeric::BigInteger;
using test_support::RecordingAnalytics;

// Empty tag types: the predicates compare only the type_index, so no popup object is ever built.
// OtherPopup matches neither predicate and stands for an unrelated popup.
struct ShopPopup {};
struct HelpPopup {};
struct OtherPopup {};

class JettonsShopEventsTest : public ::testing::Test {
protected:
    JettonsShopEventsTest() {
        JettonsShopEventsSources sources;
        sources.PopupShow = shown_;
        sources.PopupHide = hidden_;
        sources.IsShopPopup = [](std::type_index type) { return type == std::type_index(typeid(ShopPopup)); };
        sources.IsHelpPopup = [](std::type_index type) { return type == std::type_index(typeid(HelpPopup)); };
        sources.Purchased = purchased_;
        sources.ExtraRewardGiven = extra_;
        sources.JettonsSpent = spent_;
        // Reads counts_ at the moment of the call, so a test sets the count before publishing the
        // purchase. operator[] gives 0 for a slot that was never set.
        sources.PurchaseCount = [this](const std::string& slot) { return counts_[slot]; };
        sources.Jettons = [this] { return jettons_; };
        events_ = std::make_unique<JettonsShopEvents>(analytics_, std::move(sources));
        events_->Initialize();
    }

    static config::JettonsShopSlot Slot(std::string id, config::UniversalRewardType resource,
                                        std::int64_t price, std::int32_t limit) {
        config::JettonsShopSlot slot;
        slot.SlotId = std::move(id);
        slot.Price.Resource = resource;
        slot.Price.Amount = BigInteger(price);
        slot.Limit = limit;
        return slot;
    }

    RecordingAnalytics analytics_;
    platform::reactive::Subject<std::type_index> shown_;
    platform::reactive::Subject<std::type_index> hidden_;
    platform::reactive::Subject<config::JettonsShopSlot> purchased_;
    platform::reactive::Subject<config::JettonsShopExtraReward> extra_;
    platform::reactive::Subject<BigInteger> spent_;
    std::map<std::string, std::int32_t> counts_;
    BigInteger jettons_{0};
    // Declared last, so it is destroyed first, while the recorder it was given and the subjects
    // and values behind its sources are still alive.
    std::unique_ptr<JettonsShopEvents> events_;
};

TEST_F(JettonsShopEventsTest, ThePopupsAreToldToTheOwnBackEndOnly) {
    // The unrelated popup goes first: if it were reported, it would shift the name list checked
    // below and the events[0] to events[2] lookups with it.
    shown_.OnNext(typeid(OtherPopup));
    shown_.OnNext(typeid(ShopPopup));
    shown_.OnNext(typeid(HelpPopup));
    // Closing the help popup, or another one, tells nothing.
    hidden_.OnNext(typeid(HelpPopup));
    hidden_.OnNext(typeid(OtherPopup));
    hidden_.OnNext(typeid(ShopPopup));
    ASSERT_EQ(analytics_.Names(),
              (std::vector<std::string>{"jettons_shop_open", "help_open", "jettons_shop_close"}));
    for (const AnalyticsEventInfo& event : analytics_.events) {
        EXPECT_EQ(event.AnalyticsToSend, AnalyticsEventInfo::OstrelOnly());
    }
    EXPECT_TRUE(analytics_.events[0].Parameters.empty());
    EXPECT_EQ(RecordingAnalytics::Keys(analytics_.events[1]), (std::vector<std::string>{"str_id"}));
    EXPECT_EQ(*analytics_.events[1].Find("str_id"), Value("jettonsShop"));
    EXPECT_TRUE(analytics_.events[2].Parameters.empty());
}

TEST_F(JettonsShopEventsTest, OnlySlotsBoughtForJettonsAreTold) {
    struct Case {
        config::JettonsShopSlot slot;
        // Copied into counts_ before the purchase is published, and expected back as
        // "amount_current". The last case pairs a limit of 0 with a count of 7, so both numbers
        // must be passed on as they are.
        std::int32_t countAfter;
        bool told;
    };
    const std::vector<Case> cases{
        {Slot("slot_a", config::UniversalRewardType::Jetton, 150, 3), 1, true},
        {Slot("slot_b", config::UniversalRewardType::Gem, 40, 2), 1, false},
        {Slot("slot_a", config::UniversalRewardType::Jetton, 150, 3), 2, true},
        // A slot sold for money names no reward kind of its own: gems by default, told by the shop.
        {Slot("slot_iap", config::UniversalRewardType::Gem, 0, 1), 1, false},
        {Slot("slot_c", config::UniversalRewardType::Jetton, 12, 0), 7, true},
    };
    std::vector<const Case*> told;
    // The balance drops by 10 after every case, told or not, so each purchase sees its own value:
    // 500, 490, 480, 470, 460. The told cases are the first, third and fifth, which gives 500, 480
    // and 460 in jettonsAfter.
    std::int64_t jettons = 500;
    for (const Case& c : cases) {
        counts_[c.slot.SlotId] = c.countAfter;
        jettons_ = BigInteger(jettons);
        if (c.told) {
            // Pointers into cases stay valid because the vector is const and never reallocates.
            told.push_back(&c);
        }
        purchased_.OnNext(c.slot);
        jettons -= 10;
    }
    // Stops the test on a wrong count, since the loop below indexes events by the position in
    // told.
    ASSERT_EQ(analytics_.events.size(), told.size());
    const std::vector<std::int64_t> jettonsAfter{500, 480, 460};
    for (std::size_t i = 0; i < told.size(); ++i) {
        SCOPED_TRACE(i);
        const AnalyticsEventInfo& event = analytics_.events[i];
        EXPECT_EQ(event.Name, "jettons_shop_purchase");
        EXPECT_EQ(event.AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
        EXPECT_EQ(RecordingAnalytics::Keys(event),
                  (std::vector<std::string>{"id", "value", "amount", "amount_current", "jettons"}));
        EXPECT_EQ(*event.Find("id"), Value(told[i]->slot.SlotId));
        EXPECT_EQ(*event.Find("value"), Value(told[i]->slot.Price.Amount));
        EXPECT_EQ(*event.Find("amount"), Value(told[i]->slot.Limit));
        EXPECT_EQ(*event.Find("amount_current"), Value(told[i]->countAfter));
        EXPECT_EQ(*event.Find("jettons"), Value(BigInteger(jettonsAfter[i])));
    }
}

TEST_F(JettonsShopEventsTest, TheBonusRewardAndTheEventJettonsAreTold) {
    config::JettonsShopExtraReward bonus;
    bonus.Jettons = 300;
    extra_.OnNext(bonus);
    // Must come before the publish below, because the event reads the balance when it is built.
    // The expected "jettons" is 1250 as it stands; the 75 travels separately as "value" and is not
    // subtracted.
    jettons_ = BigInteger(1250);
    spent_.OnNext(BigInteger(75));
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"jettons_shop_bonus_reward", "jettons_get"}));
    EXPECT_EQ(analytics_.events[0].AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
    EXPECT_EQ(RecordingAnalytics::Keys(analytics_.events[0]), (std::vector<std::string>{"value"}));
    EXPECT_EQ(*analytics_.events[0].Find("value"), Value(300));
    EXPECT_EQ(analytics_.events[1].AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
    EXPECT_EQ(RecordingAnalytics::Keys(analytics_.events[1]), (std::vector<std::string>{"value", "jettons"}));
    EXPECT_EQ(*analytics_.events[1].Find("value"), Value(BigInteger(75)));
    EXPECT_EQ(*analytics_.events[1].Find("jettons"), Value(BigInteger(1250)));

    // After Dispose a spend and a shop opening, both reported earlier by a live group, must add
    // nothing, so the count stays at the two events already recorded.
    events_->Dispose();
    spent_.OnNext(BigInteger(5));
    shown_.OnNext(typeid(ShopPopup));
    EXPECT_EQ(analytics_.events.size(), 2U);
}

}  // namespace
}  // namespace tobrins::analytics::events
