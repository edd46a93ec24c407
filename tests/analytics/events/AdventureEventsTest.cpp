/*
 * Checks what AdventureEvents reports about the adventure map. Opening and closing the map are
 * direct calls, while an unlocked zone and a claimed bonus arrive through two subjects. A test
 * fills the fixture with a map, the bought passes and a compass count, which the object under test
 * reads through callbacks. Make also initializes that object, and after Dispose it no longer
 * reacts to the subjects.
 */
#include "analytics/events/AdventureEvents.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "adventure/AdventureLevelData.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics::events {
namespace {

using adventure::AdventureEntityState;
using platform::json::Value;
using platform::numeric::BigInteger;
using test_support::RecordingAnalytics;

// Three zones: the first two open, the third behind its gate.
adventure::AdventureLevelData AdventureEventsMap(const std::vector<std::vector<AdventureEntityState>>& zones,
                                                 std::int32_t lastUnlocked) {
    adventure::AdventureLevelData map;
    for (std::size_t zone = 0; zone < zones.size(); ++zone) {
        // Zone numbers start at 1 while the vector starts at 0. With lastUnlocked 2 the gates of
        // zones 1 and 2 are open and those after them locked; with 0 every gate is locked.
        const auto number = static_cast<std::int32_t>(zone + 1);
        adventure::BaseAdventureEntity gate;
        gate.State = number <= lastUnlocked ? AdventureEntityState::Unlocked : AdventureEntityState::Locked;
        map.ZoneGates.insert_or_assign(number, gate);
        adventure::AdventureLevelData::ZoneCells cells;
        for (std::size_t cell = 0; cell < zones[zone].size(); ++cell) {
            adventure::AdventureEntity entity;
            entity.State = zones[zone][cell];
            // The key joins the zone number and the index of the cell within it, so the first cell
            // of the second zone is "2_0".
            cells.insert_or_assign(std::to_string(number) + "_" + std::to_string(cell), entity);
        }
        map.ZoneEntities.insert_or_assign(number, std::move(cells));
    }
    return map;
}

class AdventureEventsTest : public ::testing::Test {
protected:
    std::unique_ptr<AdventureEvents> Make() {
        AdventureEventsSources sources;
        sources.ZoneUnlocked = zoneUnlocked_;
        sources.BonusRewardClaimed = bonusClaimed_;
        // The map, the passes and the compasses are read when an event needs them, so a test may
        // change these members after Make as well.
        sources.LevelData = [this]() -> const adventure::AdventureLevelData& { return map_; };
        sources.IsPremiumBought = [this](std::int32_t zone) { return bought_.count(zone) > 0; };
        sources.Compasses = [this] { return compasses_; };
        auto events = std::make_unique<AdventureEvents>(analytics_, std::move(sources));
        // Initialization is done here so that a test can push values into the subjects as soon as
        // it has the object.
        events->Initialize();
        return events;
    }

    // These members outlive the AdventureEvents object that a test keeps in a local variable, and
    // whose callbacks reach back into the fixture.
    RecordingAnalytics analytics_;
    platform::reactive::Subject<std::int32_t> zoneUnlocked_;
    platform::reactive::Subject<std::int32_t> bonusClaimed_;
    adventure::AdventureLevelData map_;
    std::set<std::int32_t> bought_;
    BigInteger compasses_{0};
};

TEST_F(AdventureEventsTest, EnteringAndLeavingTellTheMapsState) {
    using S = AdventureEntityState;
    // The three numbers are the dug cells of the whole map, the cells not yet dug in the last
    // unlocked zone, and all cells of the map.
    struct Case {
        const char* what;
        std::vector<std::vector<S>> zones;
        std::int32_t lastUnlocked;
        std::set<std::int32_t> bought;
        std::int64_t excavated;
        std::int64_t leftInLast;
        std::int64_t cells;
    };
    // In the second case Claimed, Excavated, PremiumLocked and PremiumUnlocked make 4 dug cells,
    // zone 2 has one Unlocked cell left, and the zones hold 2 + 3 + 1 = 6 cells. In the first case
    // the three Locked cells of zone 2 count as left. With no zone open there is no last zone, so
    // nothing is left in it.
    const std::vector<Case> cases{
        {"nothing dug yet",
         {{S::Unlocked, S::Unlocked}, {S::Locked, S::Locked, S::Locked}, {S::Locked}},
         2,
         {},
         0,
         3,
         6},
        // A premium cell dug without its pass counts as dug.
        {"every dug state counts",
         {{S::Claimed, S::Excavated}, {S::PremiumLocked, S::PremiumUnlocked, S::Unlocked}, {S::Locked}},
         2,
         {2},
         4,
         1,
         6},
        {"no zone open", {{S::Locked}, {S::Locked}}, 0, {1}, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder belongs to the fixture and is shared by the cases, so the events of the
        // case before must go.
        analytics_.events.clear();
        map_ = AdventureEventsMap(c.zones, c.lastUnlocked);
        bought_ = c.bought;
        compasses_ = BigInteger(37);
        auto events = Make();
        events->OnAdventureEnter();
        events->OnAdventureExit();
        ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"adventure_open", "adventure_close"}));
        // Opening and closing carry the same parameters in the same order, so one set of checks
        // serves both events.
        for (const AnalyticsEventInfo& event : analytics_.events) {
            EXPECT_EQ(event.AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
            EXPECT_EQ(
                RecordingAnalytics::Keys(event),
                (std::vector<std::string>{"id", "json_str", "compass", "amount_current", "amount", "value"}));
            // The id is the number of the last unlocked zone, and 0 when none is open.
            EXPECT_EQ(*event.Find("id"), Value(c.lastUnlocked));
            EXPECT_EQ(*event.Find("compass"), Value(BigInteger(37)));
            EXPECT_EQ(*event.Find("amount_current"), Value(c.excavated));
            EXPECT_EQ(*event.Find("amount"), Value(c.leftInLast));
            EXPECT_EQ(*event.Find("value"), Value(c.cells));
            // One entry per zone of the map.
            const Value& passes = *event.Find("json_str");
            ASSERT_TRUE(passes.IsObject());
            // Zones without a pass, and those still behind a locked gate, have an entry too, so
            // the size must equal the number of zones.
            ASSERT_EQ(passes.Size(), c.zones.size());
            for (std::size_t zone = 1; zone <= c.zones.size(); ++zone) {
                const Value* bought = passes.Find(std::to_string(zone));
                ASSERT_NE(bought, nullptr) << zone;
                EXPECT_EQ(*bought, Value(c.bought.count(static_cast<std::int32_t>(zone)) > 0)) << zone;
            }
        }
    }
}

TEST_F(AdventureEventsTest, AZoneUnlockedAndABonusClaimedAreTold) {
    using S = AdventureEntityState;
    map_ = AdventureEventsMap({{S::Claimed, S::Excavated}, {S::PremiumLocked, S::Unlocked}}, 2);
    bought_ = {1};
    compasses_ = BigInteger(120);
    auto events = Make();
    // The number pushed into the subject becomes the id of the event; the passes and compasses
    // come from the callbacks.
    zoneUnlocked_.OnNext(2);
    bonusClaimed_.OnNext(100);
    ASSERT_EQ(analytics_.Names(),
              (std::vector<std::string>{"adventure_region_unlock", "adventure_bonus_reward"}));

    const AnalyticsEventInfo& region = analytics_.events[0];
    EXPECT_EQ(region.AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
    EXPECT_EQ(RecordingAnalytics::Keys(region), (std::vector<std::string>{"id", "json_str", "compass"}));
    EXPECT_EQ(*region.Find("id"), Value(2));
    EXPECT_EQ(region.Find("json_str")->Members(), (Value::Object{{"1", Value(true)}, {"2", Value(false)}}));
    EXPECT_EQ(*region.Find("compass"), Value(BigInteger(120)));

    const AnalyticsEventInfo& bonus = analytics_.events[1];
    EXPECT_EQ(bonus.AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
    EXPECT_EQ(RecordingAnalytics::Keys(bonus),
              (std::vector<std::string>{"value", "amount_current", "compass"}));
    EXPECT_EQ(*bonus.Find("value"), Value(100));
    // The dug cells are counted over both zones: Claimed, Excavated and PremiumLocked make 3, and
    // the Unlocked one is left out.
    EXPECT_EQ(*bonus.Find("amount_current"), Value(3));
    EXPECT_EQ(*bonus.Find("compass"), Value(BigInteger(120)));

    // The subjects live on in the fixture after this, so the two pushes below show that disposing
    // has ended the reaction to them.
    events->Dispose();
    zoneUnlocked_.OnNext(3);
    bonusClaimed_.OnNext(200);
    EXPECT_EQ(analytics_.events.size(), 2U);
}

}  // namespace
}  // namespace tobrins::analytics::events
