/*
 * Places shafts and other entities on a real field and checks two things: the summary computed
 * from that field, and the events sent when a shaft is activated or automated. The summary
 * functions only need the field, so their test never starts the group. The other tests call Start,
 * add shafts and then flip their flags, since it is the change of a flag that is reported.
 * Automating the smithy is the exception and is reported by a direct call.
 */
#include "analytics/events/ObjectEvents.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "field/AnalyticsFieldExtensions.h"
#include "field/Barrel.h"
#include "field/Field.h"
#include "field/Gate.h"
#include "field/Portal.h"
#include "field/Rock.h"
#include "field/Shaft.h"
#include "field/ShaftAutomateRequirementsConfig.h"
#include "platform/log/ScopedLogCapture.h"
#include "ui/MemoryRecordProxy.h"

namespace tobrins::analytics::events {
namespace {

using test_support::MemoryStatistics;
using test_support::RecordingAnalytics;

class ObjectEventsTest : public ::testing::Test {
protected:
    // All properties are set before the shaft joins the field, so the flags given here are its
    // starting state and not changes to be reported. Every entity in a test needs its own cell,
    // and the check on AddToField shows a refused placement at once.
    std::shared_ptr<field::Shaft> AddShaft(common::ShaftType type, std::int32_t level, bool activated,
                                           bool automated, common::Int2 cell) {
        auto shaft = std::make_shared<field::Shaft>();
        shaft->SetGridPosition(cell);
        shaft->SetCells({cell});
        shaft->SetType(type);
        shaft->SetLevel(level);
        shaft->SetIsActivated(activated);
        shaft->SetIsAutomated(automated);
        EXPECT_TRUE(field_.AddToField(shaft));
        return shaft;
    }

    // For entities that matter only by their level; T needs the same grid, cell and level setters
    // as a shaft.
    template <typename T>
    void AddFilled(std::int32_t level, common::Int2 cell) {
        auto entity = std::make_shared<T>();
        entity->SetGridPosition(cell);
        entity->SetCells({cell});
        entity->SetLevel(level);
        EXPECT_TRUE(field_.AddToField(entity));
    }

    void Start() {
        ObjectEventsSources sources;
        // The written return type makes this a reference to requirements_. Without it the lambda
        // would return a copy, and a reference taken to that would dangle.
        sources.Requirements = [this]() -> const field::ShaftAutomateRequirementsConfig& {
            return requirements_;
        };
        // Only Rare has a nonzero amount, so 14 in an event proves that the rare requirement was
        // chosen.
        sources.RequiredCardAmount = [](common::ShaftType, common::RarityType rarity) {
            return platform::numeric::BigInteger(rarity == common::RarityType::Rare ? 14 : 0);
        };
        sources.Elixir = [] { return platform::numeric::BigInteger(50); };
        sources.ElixirCumulative = [] { return platform::numeric::BigInteger(700); };
        sources.Place = [] { return platform::json::Value(); };
        sources.EventDuration = [] { return platform::json::Value(); };
        events_ =
            std::make_unique<ObjectEvents>(analytics_, field_, persistent_, statistics_, std::move(sources));
        events_->Initialize();
    }

    RecordingAnalytics analytics_;
    field::Field field_;
    ui::testsupport::MemoryRecordProxy<userdata::PersistentData> persistent_;
    MemoryStatistics statistics_;
    field::ShaftAutomateRequirementsConfig requirements_;
    // Destroyed before field_ and the records, because it is declared after them.
    std::unique_ptr<ObjectEvents> events_;
};

TEST_F(ObjectEventsTest, TheShaftsSummaryCountsActivatedShaftsAndTellsTheSmithyApart) {
    // An empty field gives level 0 and an empty map, not an error.
    EXPECT_EQ(field::AnalyticsFieldExtensions::GetShaftsAnalyticsInfo(field_).ForgeLevel, 0);
    EXPECT_TRUE(field::AnalyticsFieldExtensions::GetShaftsAnalyticsInfo(field_).MinesLevel.empty());
    AddShaft(common::ShaftType::Smithy, 5, true, true, {2, 2});
    AddShaft(common::ShaftType::Third, 4, true, true, {3, 3});
    AddShaft(common::ShaftType::First, 2, true, false, {4, 4});
    AddShaft(common::ShaftType::Second, 9, false, false, {5, 5});
    AddShaft(common::ShaftType::Thirteenth, 1, true, true, {6, 6});
    const field::ShaftsAnalyticsInfo info = field::AnalyticsFieldExtensions::GetShaftsAnalyticsInfo(field_);
    EXPECT_EQ(info.ForgeLevel, 5);
    // Maps the shaft number to its level. The second shaft is missing because it is not activated,
    // and the smithy because its level is told as ForgeLevel.
    EXPECT_EQ(info.MinesLevel, (std::map<std::int32_t, std::int32_t>{{1, 2}, {3, 4}, {13, 1}}));
    // The third and thirteenth shafts count; the smithy is automated as well but is left out.
    EXPECT_EQ(info.AutomatedMines, 2);

    EXPECT_EQ(field::AnalyticsFieldExtensions::GetMinObjectLevelForAnalytics(field_), 0)
        << "shafts, gates and the portal do not count";
    // Both have level 1, lower than the rocks added next, so counting them would turn the final
    // minimum of 4 into 1.
    AddFilled<field::Gate>(1, {7, 7});
    AddFilled<field::Portal>(1, {8, 8});
    EXPECT_EQ(field::AnalyticsFieldExtensions::GetMinObjectLevelForAnalytics(field_), 0);
    AddFilled<field::Rock>(6, {3, 9});
    AddFilled<field::Rock>(4, {4, 9});
    EXPECT_EQ(field::AnalyticsFieldExtensions::GetMinObjectLevelForAnalytics(field_), 4);
}

TEST_F(ObjectEventsTest, ActivatingAndAutomatingAShaftReportsItsEventsInKeyOrder) {
    // One entry per level, counted from 0. With the stored level 1 the second entry applies, Rare;
    // entry 0 would be Common and give 0 cards.
    requirements_.insert_or_assign(common::ShaftType::Third,
                                   config::ConfigEntryList<field::ShaftAutomateRequirementConfig>{
                                       {common::RarityType::Common, 1}, {common::RarityType::Rare, 3}});
    persistent_.ReadWrite().Level = 1;
    Start();
    // The smithy sends no event of its own here but supplies the forge_level of 5.
    AddShaft(common::ShaftType::Smithy, 5, true, false, {2, 2});
    auto shaft = AddShaft(common::ShaftType::Third, 4, false, false, {3, 3});
    // Added inactive after Start, the shaft now changes under the group's eyes: this line causes
    // mine_open and the next one mine_automatization.
    shaft->SetIsActivated(true);
    shaft->SetIsAutomated(true);
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"mine_open", "mine_automatization"}));
    const AnalyticsEventInfo& open = analytics_.events[0];
    EXPECT_EQ(open.Name, "mine_open");
    EXPECT_EQ(open.AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
    EXPECT_EQ(RecordingAnalytics::Keys(open),
              (std::vector<std::string>{"id", "forge_level", "mines_level", "mines", "soft_currency",
                                        "soft_cummulative", "cards", "object_level", "obstacle_level",
                                        "tobrin_level", "tobrin_min_level", "duration", "place",
                                        "event_duration"}));
    EXPECT_EQ(*open.Find("id"), platform::json::Value(3));
    EXPECT_EQ(*open.Find("forge_level"), platform::json::Value(5));
    EXPECT_EQ(*open.Find("cards"), platform::json::Value("14")) << "the rare card of level index 1";
    EXPECT_EQ(*open.Find("obstacle_level"), platform::json::Value(4));
    const AnalyticsEventInfo& automated = analytics_.events[1];
    EXPECT_EQ(automated.Name, "mine_automatization");
    EXPECT_EQ(automated.AnalyticsToSend, AnalyticsEventInfo::NonAppMetricaAnalytics());
    EXPECT_EQ(RecordingAnalytics::Keys(automated),
              (std::vector<std::string>{"id", "object_level", "forge_level", "mines_level", "mines",
                                        "soft_cummulative", "tobrin_level", "tobrin_min_level", "duration",
                                        "place", "event_duration"}));
    // The count already includes the shaft being reported, so the event is built after its flag
    // has changed. The smithy is not automated here and would not count.
    EXPECT_EQ(*automated.Find("mines"), platform::json::Value(1));
    EXPECT_EQ(*automated.Find("soft_cummulative"), platform::json::Value(platform::numeric::BigInteger(700)))
        << "the big integer itself";
}

TEST_F(ObjectEventsTest, AShaftAutomatedBeforeTheLevelLoadedAndTheSmithyAreNeverHeardFromTheField) {
    Start();
    auto smithy = AddShaft(common::ShaftType::Smithy, 2, true, false, {2, 2});
    auto automated = AddShaft(common::ShaftType::First, 3, true, true, {3, 3});
    // Neither smithy change is reported from the field. The other shaft joined already automated,
    // so setting the flag again reports nothing either.
    smithy->SetIsAutomated(true);
    smithy->SetIsActivated(true);
    automated->SetIsAutomated(true);
    EXPECT_TRUE(analytics_.events.empty());

    events_->OnSmithyIsAutomated(*smithy);
    ASSERT_EQ(analytics_.Names(), (std::vector<std::string>{"mine_automatization"}));
    // The smithy is told with id 0, while the other shafts use their number, such as 3 for the
    // third.
    EXPECT_EQ(*analytics_.events[0].Find("id"), platform::json::Value(0));
}

TEST_F(ObjectEventsTest, AMissingRequirementIsLoggedAndSendsNoMineOpen) {
    // Twelve entries have indexes 0 to 11, so the stored level 12 is just past the end. The fourth
    // shaft gets no list at all, which leads to the other message.
    requirements_.insert_or_assign(common::ShaftType::Second,
                                   config::ConfigEntryList<field::ShaftAutomateRequirementConfig>(12));
    persistent_.ReadWrite().Level = 12;
    Start();
    auto second = AddShaft(common::ShaftType::Second, 1, false, false, {3, 3});
    auto fourth = AddShaft(common::ShaftType::Fourth, 1, false, false, {4, 4});
    // Has to exist before the activations, as they write the messages it is asked for below.
    platform::log::ScopedLogCapture log;
    second->SetIsActivated(true);
    fourth->SetIsActivated(true);
    EXPECT_TRUE(
        log.Contains("No requriement for level 12. Levels: 12 Shaft: ", platform::log::LogLevel::Error));
    EXPECT_TRUE(log.Contains("No Requirements for shaft ", platform::log::LogLevel::Error));
    // A failed lookup drops the whole event; no mine_open goes out with its cards left empty.
    EXPECT_TRUE(analytics_.events.empty());

    // Once disposed, the group sends nothing when a shaft it had been following leaves the field.
    events_->Dispose();
    field_.RemoveFromField(second, 0);
    EXPECT_TRUE(analytics_.events.empty());
}

}  // namespace
}  // namespace tobrins::analytics::events
