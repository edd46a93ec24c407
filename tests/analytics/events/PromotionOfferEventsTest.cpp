/*
 * Checks four groups of promotion reports: mega promotions, promotion chains, delayed rewards and
 * the ruby promotion. Each group gets its input from subjects the test pushes into and from
 * callbacks that read test data on demand, and writes to a RecordingAnalytics. Initialize has to
 * come before the first push, and Dispose ends the listening. Most expectations compare whole
 * lines of event name plus JSON, so key order, number or text form and the order of events are all
 * part of the contract.
 */
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "analytics/AnalyticsEventInfo.h"
#include "analytics/events/DelayedRewardEvents.h"
#include "analytics/events/MegaPromotionEvents.h"
#include "analytics/events/PromotionChainEvents.h"
#include "analytics/events/RubyPromotionEvents.h"
#include "common/ServerTime.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "promotions/PromotionContentData.h"

namespace tobrins::analytics::events {
namespace {

using platform::reactive::Subject;
using test_support::RecordingAnalytics;

// One line per recorded event, in sending order: the name, a space, then the event's parameters as
// JSON. A missing, extra or reordered event or key therefore shows up in a single comparison.
std::vector<std::string> PromotionEventLines(const RecordingAnalytics& analytics) {
    std::vector<std::string> lines;
    for (const AnalyticsEventInfo& event : analytics.events) {
        lines.push_back(event.Name + " " + event.ToString());
    }
    return lines;
}

// Popup view types the groups are told apart by.
struct DelayedRewardsPopupForTest {};
struct RubyInfoPopupForTest {};
struct OtherPopupForTest {};

// One mega promotion with three children. The two lookup callbacks read the maps when called, so
// they reflect the maps' current contents.
struct MegaPromotionFixture {
    MegaPromotionFixture() {
        MegaPromotionEventsSources sources;
        sources.BeforeShow = beforeShow;
        sources.BonusRewardClaimed = bonusClaimed;
        sources.MegaPromotionActivated = activated;
        sources.PromotionGemsStarted = gemsStarted;
        sources.ChildPromotions = [this](const std::string& id) {
            const auto found = children.find(id);
            // An unknown promotion has no children, which is how activating "unknown_mega" leads
            // to no report.
            return found != children.end() ? found->second : std::vector<std::string>{};
        };
        sources.IssuedContent = [this](const std::string& id) {
            const auto found = issued.find(id);
            return found != issued.end() ? found->second : std::string();
        };
        events = std::make_unique<MegaPromotionEvents>(analytics, std::move(sources));
        events->Initialize();
    }
    // Ends the subscriptions before the subjects and maps they use are destroyed.
    ~MegaPromotionFixture() { events->Dispose(); }

    RecordingAnalytics analytics;
    Subject<promotions::MegaPromotionOpenEvent> beforeShow;
    Subject<promotions::BonusRewardEvent> bonusClaimed;
    Subject<std::string> activated;
    Subject<std::pair<std::string, std::string>> gemsStarted;
    std::map<std::string, std::vector<std::string>> children{{"mega_1", {"child_a", "child_b", "child_c"}}};
    // child_b is left out on purpose: its reports must then carry its own id as content_id.
    std::map<std::string, std::string> issued{{"child_a", "content_a2"}, {"child_c", "content_c1"}};
    std::unique_ptr<MegaPromotionEvents> events;
};

// Opened by a tap or on its own: one report per child still on sale, in the children's order, each
// with the content issued for it or its own id.
TEST(MegaPromotionEventsTest, ThePopupReportsEachChildWithItsContentAndTheSource) {
    // Each source is paired with the number expected as "type". It is kept as text because it is
    // spliced into the expected JSON below.
    const std::vector<std::pair<promotions::MegaPromotionOpenSource, std::string>> sources{
        {promotions::MegaPromotionOpenSource::UiClick, "1"},
        {promotions::MegaPromotionOpenSource::Auto, "2"},
        {promotions::MegaPromotionOpenSource::Undefined, "-1"}};
    for (const auto& [source, type] : sources) {
        SCOPED_TRACE(type);
        MegaPromotionFixture fixture;
        platform::log::ScopedLogCapture log;
        // The event's own list is not what is reported: the children are read as they stand.
        fixture.beforeShow.OnNext({"mega_1", {"child_a"}, source});
        EXPECT_EQ(
            PromotionEventLines(fixture.analytics),
            (std::vector<std::string>{
                "mega_offer_open {\"type\":" + type + R"(,"offer_id":"child_a","content_id":"content_a2"})",
                "mega_offer_open {\"type\":" + type + R"(,"offer_id":"child_b","content_id":"child_b"})",
                "mega_offer_open {\"type\":" + type +
                    R"(,"offer_id":"child_c","content_id":"content_c1"})"}));
        // An undefined source is still reported, with type -1, but logs an error as well; the two
        // known sources must not log it.
        EXPECT_EQ(log.Contains("Mega promotion analytics error. Unexpected source provided 0",
                               platform::log::LogLevel::Error),
                  type == "-1");
    }
}

TEST(MegaPromotionEventsTest, ActivationGemPromotionsAndFreeRewardsAreReported) {
    MegaPromotionFixture fixture;
    fixture.activated.OnNext("mega_1");
    // Not a key of children, so this push adds nothing to the expected lines.
    fixture.activated.OnNext("unknown_mega");
    fixture.gemsStarted.OnNext({"MegaGems_2", "segment_7"});
    // Neither this id nor "meg" may be reported, so having "mega" at the end, or only the first
    // three letters, does not make a gem promotion count. MegaGems_2 is the one that does, and it
    // is sent with the segment as its content_id.
    fixture.gemsStarted.OnNext({"gems_mega", "segment_8"});
    fixture.gemsStarted.OnNext({"meg", "segment_9"});
    // Reported under "promoId" rather than "offer_id", with the index 2 passed on unshifted and no
    // split into children.
    fixture.bonusClaimed.OnNext({"mega_1", 2, {}});
    EXPECT_EQ(
        PromotionEventLines(fixture.analytics),
        (std::vector<std::string>{R"(mega_offer_get {"offer_id":"child_a","content_id":"content_a2"})",
                                  R"(mega_offer_get {"offer_id":"child_b","content_id":"child_b"})",
                                  R"(mega_offer_get {"offer_id":"child_c","content_id":"content_c1"})",
                                  R"(mega_offer_get {"offer_id":"MegaGems_2","content_id":"segment_7"})",
                                  R"(mega_offer_free_reward {"promoId":"mega_1","index":2})"}));
    for (const AnalyticsEventInfo& event : fixture.analytics.events) {
        EXPECT_EQ(event.AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
    }
}

// A finite chain with a fixed clock. The clock source is static and shared, so only one of these
// fixtures may be alive at a time: the destructor of one would take the clock away from another.
struct ChainFixture {
    ChainFixture() {
        // Set before the events are created, so that time read from here on is the fixture's now
        // and not the real clock.
        common::ServerTime::SetCurrentUtcSource([this] { return now; });
        PromotionChainEventsSources sources;
        sources.ChainLinkGiven = linkGiven;
        sources.AdRevenuePaid = adRevenue;
        sources.ChainData = [this] { return chain; };
        sources.EndPromotionTime = [this] { return end; };
        sources.CurrentLinkNumber = [this] { return currentLink; };
        sources.CurrentEventEndTime = [this] { return eventEnd; };
        events = std::make_unique<PromotionChainEvents>(analytics, std::move(sources));
        events->Initialize();
    }
    ~ChainFixture() {
        events->Dispose();
        // The installed callback captures this fixture; left in place, it would reach a destroyed
        // object the next time something asks for the time.
        common::ServerTime::SetCurrentUtcSource({});
    }

    // Builds a link holding a single item of 25 gems. The other item fields keep their defaults,
    // which matters to the test that looks for their keys.
    static promotions::PromotionChainContentItemsData Link(promotions::ChainContentItemPriceType price,
                                                           std::int32_t number) {
        promotions::PromotionChainContentItemsData link;
        link.PriceType = price;
        link.Number = number;
        promotions::PromotionContentData gems;
        gems.RewardType = config::UniversalRewardType::Gem;
        gems.RewardAmount = platform::numeric::BigInteger(25);
        link.Items.push_back(gems);
        return link;
    }
    // Plays an ad that has just paid. Only the revenue is filled in.
    void Paid(double revenue) {
        ads::AdRevenueInfo info;
        info.Info.Revenue = revenue;
        adRevenue.OnNext(info);
    }
    // A missing key gives the bare text none. A JSON string would come out in quotes, so the two
    // cannot be confused.
    std::string Value(std::size_t index, const std::string& key) const {
        const platform::json::Value* value = analytics.events.at(index).Find(key);
        return value != nullptr ? platform::json::Dump(*value) : "none";
    }

    RecordingAnalytics analytics;
    Subject<std::pair<promotions::PromotionChainContentItemsData, std::string>> linkGiven;
    Subject<ads::AdRevenueInfo> adRevenue;
    // Offer id, content id and whether the chain is infinite, in that order.
    std::optional<PromotionChainEventsSources::Chain> chain{{"chain_1", "chain_1_b", false}};
    std::int64_t now = 1'000'000;
    // 3600 seconds after now, which is the duration expected for a finite chain.
    std::int64_t end = 1'003'600;
    std::int32_t currentLink = 3;
    // Takes the place of end when the chain is infinite; with no value it counts as zero.
    std::optional<std::int64_t> eventEnd;
    std::unique_ptr<PromotionChainEvents> events;
};

TEST(PromotionChainEventsTest, ThePopupReportsTheCurrentLinkAndTheTimeLeft) {
    struct Case {
        bool infinite;
        std::optional<std::int64_t> eventEnd;
        std::int32_t link;
        std::string duration;
    };
    // The duration is the end time minus now. A finite chain gives 1003600 - 1000000 = 3600, and
    // an infinite one uses the event's end: 1000500 - 1000000 = 500. With no event the end is 0,
    // so the result is -1000000; it is not clamped, and neither is the link number -1.
    const std::vector<Case> cases{
        {false, std::nullopt, 3, "3600"}, {true, 1'000'500, 3, "500"}, {true, std::nullopt, -1, "-1000000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        ChainFixture fixture;
        fixture.chain->IsInfinite = c.infinite;
        fixture.eventEnd = c.eventEnd;
        fixture.currentLink = c.link;
        // The popup is announced by a direct call here, not through a stream.
        fixture.events->OnPopupOpened();
        EXPECT_EQ(
            PromotionEventLines(fixture.analytics),
            std::vector<std::string>{R"(chain_open {"offer_id":"chain_1","content_id":"chain_1_b","index":)" +
                                     std::to_string(c.link) + R"(,"duration":)" + c.duration + "}"});
    }
}

// An ad link carries the revenue of the ad that paid for it, once; a money link its price.
TEST(PromotionChainEventsTest, EachLinkGivenCarriesItsPriceKindItemsAndValue) {
    using Price = promotions::ChainContentItemPriceType;
    ChainFixture fixture;
    // Given before an ad has paid, so it must have no value at all.
    fixture.linkGiven.OnNext({ChainFixture::Link(Price::Free, 1), ""});
    fixture.Paid(0.0125);
    // Takes the 0.0125 paid just before. The next ad link comes without a new payment and must
    // have no value, which shows that the revenue is used up by the first one.
    fixture.linkGiven.OnNext({ChainFixture::Link(Price::Ads, 2), ""});
    fixture.linkGiven.OnNext({ChainFixture::Link(Price::Ads, 3), ""});
    fixture.Paid(0.02);
    // An unused ad revenue of 0.02 is waiting at this point, yet the money link must show its own
    // price text.
    fixture.linkGiven.OnNext({ChainFixture::Link(Price::Real, 4), "$4.99"});
    ASSERT_EQ(fixture.analytics.Names(), std::vector<std::string>(4, "chain_award"));
    // Looks at the second event because it is one that has a value; in the links without one the
    // "value" key is absent, not null.
    EXPECT_EQ(RecordingAnalytics::Keys(fixture.analytics.events[1]),
              (std::vector<std::string>{"type", "offer_id", "content_id", "index", "duration", "json_str",
                                        "value"}));
    const std::vector<std::pair<std::string, std::string>> typeAndValue{
        {"1", "none"}, {"2", "0.0125"}, {"2", "none"}, {"3", R"("$4.99")"}};
    for (std::size_t i = 0; i < typeAndValue.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fixture.Value(i, "type"), typeAndValue[i].first);
        EXPECT_EQ(fixture.Value(i, "value"), typeAndValue[i].second);
        // The index is the given link's own number, 1 to 4, and not the fixture's current link,
        // which stays at 3.
        EXPECT_EQ(fixture.Value(i, "index"), std::to_string(i + 1));
        EXPECT_EQ(fixture.Value(i, "duration"), "3600");
        EXPECT_EQ(fixture.Value(i, "offer_id"), R"("chain_1")");
    }
    // The items travel as a string containing JSON, so they have to be parsed a second time.
    const platform::json::Value items =
        platform::json::Parse(fixture.analytics.events[0].Find("json_str")->AsString());
    ASSERT_TRUE(items.IsArray());
    ASSERT_EQ(items.Size(), 1u);
    const platform::json::Value& item = items[0];
    for (const char* key : {"rewardType", "rewardId", "rewardAmount", "cardRarity", "scrollType",
                            "timePotionSlotId", "chestRewards"}) {
        // Checks only that the key exists. Link sets just the reward type and amount, so the rest
        // must be written even when left at their defaults.
        EXPECT_NE(item.Find(key), nullptr) << key;
    }
    EXPECT_EQ(platform::json::Dump(*item.Find("rewardAmount")), "25");
}

TEST(PromotionChainEventsTest, ThePriceKindCodes) {
    using Price = promotions::ChainContentItemPriceType;
    EXPECT_EQ(PromotionChainEvents::PriceCode(Price::Free), 1);
    EXPECT_EQ(PromotionChainEvents::PriceCode(Price::Real), 3);
    EXPECT_EQ(PromotionChainEvents::PriceCode(Price::Ads), 2);
    // A value matching none of the three kinds maps to 0 instead of failing.
    EXPECT_EQ(PromotionChainEvents::PriceCode(static_cast<Price>(9)), 0);
}

// Three contents, one per state: claimed at requirement 0, unlocked at 2 and locked at 5. The
// events get a pointer to data, so a test can edit the contents between pushes.
struct DelayedRewardsFixture {
    DelayedRewardsFixture() {
        using State = promotions::DelayedRewardsPromotionContentState;
        data.PromotionId = "delayed_1";
        data.ContentId = "delayed_1_a";
        for (const auto& [requirement, state] : std::vector<std::pair<std::int32_t, State>>{
                 {0, State::Claimed}, {2, State::Unlocked}, {5, State::Locked}}) {
            promotions::PromotionDelayedRewardsContentItemsData content;
            content.RequirementValue = requirement;
            content.ContentState = state;
            data.CurrentContentData.push_back(content);
        }
        DelayedRewardEventsSources sources;
        sources.PopupShow = popupShow;
        // The popup is recognised by its C++ type alone, so empty structs are enough to stand for
        // popups.
        sources.IsDelayedRewardsPopup = [](std::type_index type) {
            return type == std::type_index(typeid(DelayedRewardsPopupForTest));
        };
        sources.ContentClaimed = claimed;
        sources.PromotionData = [this] { return &data; };
        events = std::make_unique<DelayedRewardEvents>(analytics, std::move(sources));
        events->Initialize();
    }
    ~DelayedRewardsFixture() { events->Dispose(); }

    RecordingAnalytics analytics;
    Subject<std::type_index> popupShow;
    Subject<promotions::PromotionDelayedRewardsContentItemsData> claimed;
    promotions::DelayedRewardsPromotionData data;
    std::unique_ptr<DelayedRewardEvents> events;
};

TEST(DelayedRewardEventsTest, ItsPopupReportsEachContentsRequirementAndState) {
    DelayedRewardsFixture fixture;
    // The two foreign popups come first; the check for exactly one event name fails if either is
    // reported.
    fixture.popupShow.OnNext(typeid(OtherPopupForTest));
    fixture.popupShow.OnNext(typeid(RubyInfoPopupForTest));
    fixture.popupShow.OnNext(typeid(DelayedRewardsPopupForTest));
    ASSERT_EQ(fixture.analytics.Names(), std::vector<std::string>{"offer_delayed_reward_open"});
    const platform::json::Value* map = fixture.analytics.events[0].Find("json_str");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsObject()) << "a nested map, not text";
    // The keys count contents from one. A claimed content is both available and collected, an
    // unlocked one only available, and a locked one neither.
    EXPECT_EQ(
        PromotionEventLines(fixture.analytics),
        std::vector<std::string>{
            R"(offer_delayed_reward_open {"offer_id":"delayed_1","content_id":"delayed_1_a","json_str":{)"
            R"("1":{"req":0,"available":1,"collected":1},)"
            R"("2":{"req":2,"available":1,"collected":0},)"
            R"("3":{"req":5,"available":0,"collected":0}}})"});
}

TEST(DelayedRewardEventsTest, AClaimedContentIsReportedWithItsPositionFromOne) {
    DelayedRewardsFixture fixture;
    fixture.claimed.OnNext(fixture.data.CurrentContentData[0]);  // the first, at purchase
    promotions::PromotionDelayedRewardsContentItemsData second = fixture.data.CurrentContentData[1];
    second.ContentState = promotions::DelayedRewardsPromotionContentState::Claimed;
    // The stored list is updated together with the pushed copy, so the two agree when the position
    // is looked up.
    fixture.data.CurrentContentData[1] = second;
    fixture.claimed.OnNext(second);
    // Matches none of the stored contents. It is still reported, with position 0, which cannot
    // clash with real positions because they start at 1.
    promotions::PromotionDelayedRewardsContentItemsData stranger;
    stranger.RequirementValue = 9;
    fixture.claimed.OnNext(stranger);
    // Here "id" is the position and "index" is the requirement value. The first content tells them
    // apart with id 1 and index 0, while for the second both happen to be 2.
    EXPECT_EQ(
        PromotionEventLines(fixture.analytics),
        (std::vector<std::string>{
            R"(offer_delayed_reward_get {"offer_id":"delayed_1","content_id":"delayed_1_a","id":1,"index":0})",
            R"(offer_delayed_reward_get {"offer_id":"delayed_1","content_id":"delayed_1_a","id":2,"index":2})",
            R"(offer_delayed_reward_get {"offer_id":"delayed_1","content_id":"delayed_1_a","id":0,"index":9})"}));
}

// Uses locals instead of a fixture. The events object is declared after the subjects and data it
// refers to, so it is destroyed before them.
TEST(RubyPromotionEventsTest, EachLevelRewardAndTheHelpAreReported) {
    RecordingAnalytics analytics;
    Subject<std::pair<promotions::RubyPromotionLevelRewardData, std::int32_t>> claimed;
    Subject<std::type_index> popupShow;
    promotions::RubyPromotionData data;
    data.PromotionId = "ruby_pass";
    data.ContentId = "ruby_pass_c";
    RubyPromotionEventsSources sources;
    sources.ContentClaimed = claimed;
    sources.PopupShow = popupShow;
    sources.IsInfoPopup = [](std::type_index type) {
        return type == std::type_index(typeid(RubyInfoPopupForTest));
    };
    sources.PromotionData = [&data] { return &data; };
    RubyPromotionEvents events(analytics, std::move(sources));
    events.Initialize();

    promotions::RubyPromotionLevelRewardData free;
    promotions::RubyPromotionLevelRewardData premium;
    premium.IsPremium = true;
    claimed.OnNext({free, 4});
    // Changed between claims to show that "status" is read from the promotion at the time of each
    // claim.
    data.IsPurchased = true;
    claimed.OnNext({premium, 4});
    // A free reward after the purchase gives type 0 with status 1, so status follows the purchase
    // and not the kind of reward.
    claimed.OnNext({free, 5});
    popupShow.OnNext(typeid(DelayedRewardsPopupForTest));
    popupShow.OnNext(typeid(OtherPopupForTest));
    popupShow.OnNext(typeid(RubyInfoPopupForTest));
    events.Dispose();
    // Pushed after Dispose, so the expected lines hold a single help_open.
    popupShow.OnNext(typeid(RubyInfoPopupForTest));

    const std::string head =
        R"(offer_level_progress_reward_get {"offer_id":"ruby_pass","content_id":"ruby_pass_c",)";
    EXPECT_EQ(
        PromotionEventLines(analytics),
        (std::vector<std::string>{
            head + R"("index":4,"type":0,"status":0})", head + R"("index":4,"type":1,"status":1})",
            head + R"("index":5,"type":0,"status":1})", R"(help_open {"str_id":"LevelProgressReward"})"}));
    // The help report, sent last, leaves AppMetrica out, while the level rewards go to the full
    // set.
    EXPECT_EQ(analytics.events.back().AnalyticsToSend, AnalyticsEventInfo::NonAppMetricaAnalytics());
    EXPECT_EQ(analytics.events.front().AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
}

}  // namespace
}  // namespace tobrins::analytics::events
