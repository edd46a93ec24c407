/*
 * Checks the saved promotion record in three ways: its JSON text, the questions its read-only view
 * answers, and the automatic promotion counters. Tests write through Record() and read through
 * View(), both over the same detached proxy, so a change made in one is seen by the other. The
 * promotion configs are passed into a query where it needs them and are not part of the record.
 * The clock and the current event are process-wide and shared with other tests, so the fixture
 * puts both back when a test ends.
 */
#include "promotions/PromotionsData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/CurrentEvent.h"
#include "common/ServerTime.h"
#include "platform/json/Json.h"
#include "promotions/PromotionModeConfigs.h"
#include "userdata/DetachedUserDataProxy.h"

namespace tobrins::promotions {
namespace {

// Sets only the id and the end time. The version and start time keep their defaults, which the
// whole-entry comparison in the last test relies on.
ActivePromotionData Active(const std::string& id, std::int64_t end = 0) {
    ActivePromotionData entry;
    entry.Id = id;
    entry.EndPromotionTimestamp = end;
    return entry;
}

// The parent id decides the role: left empty, the config is a parent; filled in, it is a variant
// of that parent.
PromotionParametersConfig Parameters(
    const std::string& id, const std::string& parent = {},
    common::PromotionTriggerType trigger = common::PromotionTriggerType::None) {
    PromotionParametersConfig config;
    config.Id = id;
    config.ParentPromotionId = parent;
    config.Trigger = trigger;
    return config;
}

class PromotionsDataTest : public ::testing::Test {
protected:
    // Without this reset, the "Desert" event or the clock fixed at 5000 would leak into whichever
    // test runs next in the process.
    ~PromotionsDataTest() override {
        common::CurrentEvent::SetId(std::string(common::CurrentEvent::MainEventId));
        common::ServerTime::SetCurrentUtcSource({});
    }

    PromotionsData& Record() { return proxy_.ReadWrite(); }
    const PromotionsData::ReadOnly& View() const { return proxy_.ReadOnly(); }

    userdata::DetachedUserDataProxy<PromotionsData> proxy_;
};

TEST_F(PromotionsDataTest, AFileWithoutKeysLoadsEmptyAndAFullRecordKeepsEveryFieldUnderItsKey) {
    // A file without keys must parse to a default record and not to nullopt, so a player with
    // nothing saved is not treated as a failed load.
    const std::optional<PromotionsData> empty = platform::json::FromJson<PromotionsData>("{}");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(*empty, PromotionsData{});

    // The clock is fixed before the closed entry is built, because ClosedPromotionData takes no
    // time argument and stamps the close time itself. That is where the 5000 in the text below
    // comes from.
    common::ServerTime::SetCurrentUtcSource([] { return 5000; });
    PromotionsData record;
    ActivePromotionData active = Active("offer_1", 9000);
    active.StartPromotionTimestamp = 4000;
    active.Version = "2.38.0";
    record.AllActiveStandardPromotions.insert_or_assign("offer_1", active);
    record.AllClosedStandardPromotions.insert_or_assign(
        "offer_2", ClosedPromotionData("offer_2", CloseReasonType::Bought, "2.37.0"));
    ActiveSpecialPromotionData special;
    special.Id = "special_1";
    special.CountEnteringOnLevelWithThisPromo = 3;
    record.ActiveSpecialPromotions.insert_or_assign("special_1", special);
    record.MegaPromotionLastClose.insert_or_assign("mega_1", 77);
    record.BlockedPromotions.insert("blocked_1");
    record.NoNeedToCheckCampaignsConditionForNoAds = true;
    record.PromotionsViwedByPlayer.insert("offer_1");
    record.PromotionsEventData.ShaftActivationCount = 2;
    record.PromotionsEventData.HasFirstWorkOnLevel.insert_or_assign(4, true);
    // Adds one to the counter of level 3, zone 1, which is written as the nested object
    // {"3":{"1":1}}.
    record.AutoPromoData.SetNewAutoPromo(3, 1);
    record.AutoPromoData.RequiredSpecificCardData.insert_or_assign("auto_1", "card_7");
    // Filled so that its absence from the text proves the field is left out on purpose, not merely
    // because it was empty.
    record.RequestNotShowingOnActivate.insert("offer_1");

    const std::string text = platform::json::ToJson(record);
    // Pins the names in the saved text, which differ from some members:
    // AllActiveStandardPromotions is stored as ActivePromotions. Close reasons are stored by name,
    // numeric map keys become strings, and a timestamp left unset is still written as 0. Renaming
    // a key fails here, although a plain round trip would still pass.
    for (const char* expected :
         {"\"ActivePromotions\":{\"offer_1\":", "\"ClosedPromotions\":{\"offer_2\":",
          "\"CloseReason\":\"Bought\"", "\"ClosePromotionTimestamp\":5000",
          "\"CountEnteringOnLevelWithThisPromo\":3", "\"ReceivedAutoPromoData\":{\"3\":{\"1\":1}}",
          "\"HasFirstWorkOnLevel\":{\"4\":true}", "\"DaysElapsedNextUpdateTimestamp\":0",
          "\"PromotionsViwedByPlayer\":[\"offer_1\"]"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;
    }
    EXPECT_EQ(text.find("RequestNotShowingOnActivate"), std::string::npos);

    std::optional<PromotionsData> loaded = platform::json::FromJson<PromotionsData>(text);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->RequestNotShowingOnActivate.empty());
    // This field does not survive saving, so it is copied over by hand; the comparison that
    // follows then speaks about the saved fields alone.
    loaded->RequestNotShowingOnActivate = record.RequestNotShowingOnActivate;
    EXPECT_EQ(*loaded, record);
    EXPECT_EQ(loaded->AllActiveStandardPromotions.at("offer_1").VersionObject(),
              common::Version::TryParse("2.38.0"));
}

TEST_F(PromotionsDataTest, ParentsAndVariantsAreTheActiveAndClosedEntriesWithAStandardConfig) {
    PromotionModeConfigs configs;
    // "p1" names no parent and "p1_v1" names "p1", so they land in different groups. "gone" has no
    // config at all and must appear in neither.
    configs.SetPromotionParameters(
        PromotionsParametersConfig{{"p1", Parameters("p1")}, {"p1_v1", Parameters("p1_v1", "p1")}});
    // The same three ids go into the active and the closed map, so all four getters can be held to
    // the same two answers.
    for (const char* id : {"p1", "p1_v1", "gone"}) {
        Record().AllActiveStandardPromotions.insert_or_assign(id, Active(id));
        Record().AllClosedStandardPromotions.insert_or_assign(
            id, ClosedPromotionData(id, CloseReasonType::Bought, ""));
    }
    // Generic because active and closed maps hold different entry types. The ids come out in the
    // map's own order.
    const auto keys = [](const auto& map) {
        std::vector<std::string> ids;
        for (const auto& [id, entry] : map) {
            ids.push_back(id);
        }
        return ids;
    };
    using Ids = std::vector<std::string>;
    EXPECT_EQ(keys(View().GetActiveStandardPromotionsParents(configs)), Ids{"p1"});
    EXPECT_EQ(keys(View().GetActiveStandardPromotionsVariants(configs)), Ids{"p1_v1"});
    EXPECT_EQ(keys(View().GetClosedStandardPromotionsParents(configs)), Ids{"p1"});
    EXPECT_EQ(keys(View().GetClosedStandardPromotionsVariants(configs)), Ids{"p1_v1"});
    // The getters filter only what they return; the entry without a config stays in the record
    // itself.
    EXPECT_TRUE(View().AllActiveStandardPromotions().contains("gone"));
}

TEST_F(PromotionsDataTest, WhetherAnOfferCanBeMadeAgainDependsOnItsStateAndPrice) {
    Record().AllActiveStandardPromotions.insert_or_assign("active", Active("active"));
    Record().AllClosedStandardPromotions.insert_or_assign(
        "closed", ClosedPromotionData("closed", CloseReasonType::Bought, ""));
    struct Case {
        const char* id;
        PriceType price;
        bool notInData;
    };
    // An active offer blocks a new one for both prices tried. A closed offer blocks it only when
    // the price is Real: closed with Gems, Both or Free may be made again. An id the record has
    // not seen is free to use.
    for (const Case& c : std::vector<Case>{{"closed", PriceType::Real, false},
                                           {"closed", PriceType::Gems, true},
                                           {"closed", PriceType::Both, true},
                                           {"closed", PriceType::Free, true},
                                           {"active", PriceType::Real, false},
                                           {"active", PriceType::Gems, false},
                                           {"never", PriceType::Real, true}}) {
        EXPECT_EQ(View().PromotionNotInUserData(c.id, c.price), c.notInData)
            << c.id << " " << static_cast<int>(c.price);
    }

    // Special and mega offers are looked up in their own maps, so an id known to one kind is still
    // unused for the other.
    Record().ClosedSpecialPromotions.insert_or_assign(
        "special", ClosedPromotionData("special", CloseReasonType::Bought, ""));
    Record().ActiveMegaPromotions.insert_or_assign("mega", Active("mega"));
    EXPECT_FALSE(View().SpecialPromotionNotInUserData("special"));
    EXPECT_TRUE(View().SpecialPromotionNotInUserData("mega"));
    EXPECT_FALSE(View().MegaPromotionNotInUserData("mega"));
    EXPECT_TRUE(View().MegaPromotionNotInUserData("special"));
}

TEST_F(PromotionsDataTest, TheAutoPromotionLimitCountsTheLevelInTheMainGameAndTheZoneInAnEvent) {
    // The counters apply to the ShaftAutomateInability trigger. The Level trigger of the other
    // config gets true whatever the counters say.
    const PromotionParametersConfig autoPromo =
        Parameters("auto", {}, common::PromotionTriggerType::ShaftAutomateInability);
    const PromotionParametersConfig other = Parameters("other", {}, common::PromotionTriggerType::Level);
    Record().AutoPromoData.SetNewAutoPromo(3, 1);
    const std::string before = platform::json::ToJson(View().Data());

    struct Case {
        bool mainMode;
        std::int32_t level;
        std::int32_t zone;
        bool reached;
    };
    // With one promotion counted on level 3, zone 1, an event asks for that exact zone, so level
    // 3, zone 2 is not reached. The main game sums up the level, so the same question gives true
    // there.
    for (const Case& c : std::vector<Case>{{false, 3, 1, true},
                                           {false, 3, 2, false},
                                           {false, 4, 1, false},
                                           {true, 3, 1, true},
                                           {true, 3, 2, true},
                                           {true, 2, 1, false}}) {
        common::CurrentEvent::SetId(c.mainMode ? std::string(common::CurrentEvent::MainEventId) : "Desert");
        EXPECT_EQ(View().AutoPromoLimitsPassed(autoPromo, c.level, c.zone), c.reached)
            << c.mainMode << " " << c.level << " " << c.zone;
        EXPECT_TRUE(View().AutoPromoLimitsPassed(other, c.level, c.zone));
    }
    // Asking about levels and zones without a count leaves no trace in the saved file.
    EXPECT_EQ(platform::json::ToJson(View().Data()), before);

    // Two more in zone 2 bring level 3 to 1 + 2 = 3 while zone 2 itself holds 2. Asking for a
    // level without counters gives 0 instead of failing.
    Record().AutoPromoData.SetNewAutoPromo(3, 2);
    Record().AutoPromoData.SetNewAutoPromo(3, 2);
    EXPECT_EQ(View().AutoPromoData().GetCountAutoPromoOnLevel(3), 3);
    EXPECT_EQ(View().AutoPromoData().GetCountAutoPromoOnZone(3, 2), 2);
    EXPECT_EQ(View().AutoPromoData().GetCountAutoPromoOnZone(9, 9), 0);
}

TEST_F(PromotionsDataTest, ActiveSpecialPromotionsReadAsPlainActiveEntries) {
    ActiveSpecialPromotionData special;
    special.Id = "special_1";
    special.EndPromotionTimestamp = 42;
    special.CountEnteringOnLevelWithThisPromo = 5;
    Record().ActiveSpecialPromotions.insert_or_assign("special_1", special);
    // Converting to the base entry drops the entering count of 5, so the result equals a plain
    // entry with the same id and end time.
    const PromotionsData::ActiveMap asBase = View().ActiveSpecialPromotionsAsBase();
    ASSERT_EQ(asBase.size(), 1U);
    EXPECT_EQ(asBase.at("special_1"), Active("special_1", 42));
}

}  // namespace
}  // namespace tobrins::promotions
