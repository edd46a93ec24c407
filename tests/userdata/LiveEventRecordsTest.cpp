/*
 * Checks the saved records around live events: the event itself, its rotations, its coolness and
 * the counters of the current day. Records are turned into text and compared with the exact JSON,
 * or a file is written under the fixture's root, loaded, and looked at through its read-only view.
 * Key names, key order and defaults are therefore all pinned, and a change to any of them shows up
 * here as a change of the file format. Further tests cover when a stored variant may be reused and
 * when it picks config variants.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "events/EventsService.h"
#include "userdata/CoolnessData.h"
#include "userdata/CurrentDayData.h"
#include "userdata/EventData.h"
#include "userdata/RotationData.h"

namespace tobrins::userdata {
namespace {

using common::EventType;

class LiveEventRecordsTest : public test_support::RecordFixture {};

TEST_F(LiveEventRecordsTest, FreshFilesHoldEveryKeyWithItsDefault) {
    // Each row holds finished text, so a mismatch names the file it belongs to. An unset id is
    // written as null and not left out. The rotation maps start with ten event types already
    // filled in with "" or 0, and the coolness record is the one without a Version key.
    const struct {
        std::string fileName;
        std::string written;
        const char* expected;
    } rows[] = {
        {EventData{}.FileName(), Text(EventData{}),
         R"({"EventId":null,"Visits":0,"MaxWorkerLevel":0,"PlayerLevelInMain":0,"Variant":null,)"
         R"("currentRotationID":null,"availableEventID":null,"WasMagicLevelLocked":false,"RatingHistory":[],)"
         R"("randomCardsDropHistory":{"values":[]},"startCoolness":0,"isInitialized":false,)"
         R"("useRealRating":false,"keysCollected":false,"crownRewardsClaimed":false,"currentEventConfigBackup":{},)"
         R"("swapCompassRewards":false,"LoadedEventType":"None","Version":0})"},
        {RotationData{}.FileName(), Text(RotationData{}),
         R"({"LastIssuedVariants":{"Candy":"","Desert":"","Zombie":"","Space":"","Halloween":"",)"
         R"("Christmas":"","Valentine":"","Easter":"","Submarine":"","Dinoage":""},)"
         R"("CoolnessOnLastIssuedVariant":{"Candy":0,"Desert":0,"Zombie":0,"Space":0,"Halloween":0,)"
         R"("Christmas":0,"Valentine":0,"Easter":0,"Submarine":0,"Dinoage":0},)"
         R"("ComplexityIdOnLastIssuedVariant":{"Candy":"","Desert":"","Zombie":"","Space":"","Halloween":"",)"
         R"("Christmas":"","Valentine":"","Easter":"","Submarine":"","Dinoage":""},"Version":0})"},
        {CoolnessData{}.FileName(), Text(CoolnessData{}),
         R"({"eventAdCount":{},"eventKeysCount":{},"dataByEvents":{}})"},
        {CurrentDayData{}.FileName(), Text(CurrentDayData{}),
         R"({"LastRefreshUtc":0,"Counters":{},"Version":0})"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.written, row.expected) << row.fileName;
    }
    EXPECT_EQ(EventData{}.FileName(), "event.json");
    EXPECT_EQ(EventData{}.DirectoryPath(), Root());
    EXPECT_EQ(RotationData{}.FileName(), "rotationData.json");
    EXPECT_EQ(CoolnessData{}.FileName(), "coolness.json");
    EXPECT_EQ(CurrentDayData{}.FileName(), "currentDay.json");
}

TEST_F(LiveEventRecordsTest, TheEventRecordKeepsItsVariantHistoriesAndBackup) {
    EventData record;
    // Nearly every member gets a value other than its default, so that a member lost in writing or
    // reading changes the text. CrownRewardsClaimed stays false.
    record.EventId.emplace("Event55");
    record.Visits = 2;
    record.MaxWorkerLevel = 9;
    record.PlayerLevelInMain = 14;
    config::EventVariantConfig variant;
    variant.ComplexityId = "2";
    variant.MagicPointsMin = 100;
    variant.MagicPointsMax = 200;
    variant.LevelConfigName = "hard";
    variant.ShaftAutomateConfigName = "automate_hard";
    record.Variant = variant;
    // The available event comes first and the rotation second, while the file writes them the
    // other way round. Swapping two strings compiles without complaint, so the different values
    // are what would reveal it.
    record.MemoriseCurrentRotationAndEventForVariant("available_7", "rotation_3");
    record.WasMagicLevelLocked = true;
    record.RatingHistory = {{"Event54", 310}, {"Event55", 12}};
    record.RandomCardsDropHistory.Add(common::RarityType::Epic, 10);
    record.StartCoolness = 4;
    record.IsInitialized = true;
    record.UseRealRating = true;
    record.KeysCollected = true;
    record.CurrentEventConfigBackup.insert_or_assign(
        "Event55", config::EventConfig{"Event55", EventType::Candy, 5, 1'699'000'000, 1'701'000'000});
    record.SwapCompassRewards = true;
    record.LoadedEventType = EventType::Candy;

    const std::string text = Text(record);
    // The name is taken from the variant itself, so the test fixes where it is written but not how
    // it is worded.
    const std::string variantName = R"("Name":")" + variant.Name() + R"(")";
    // The config names that were not set appear as null. RatingHistory is a list of Key and Value
    // pairs, whereas the config backup is an object keyed by event id, and event types and
    // rarities are written by name.
    EXPECT_EQ(
        text,
        R"({"EventId":"Event55","Visits":2,"MaxWorkerLevel":9,"PlayerLevelInMain":14,)"
        R"("Variant":{"complexityId":"2","magicPointsMin":100,"magicPointsMax":200,)"
        R"("shaftAutomateConfigName":"automate_hard","levelConfigName":"hard","eventRatingConfigName":null,)"
        R"("gatesOnLevelsConfigName":null,"shaftBonusLevelsConfigName":null,)" +
            variantName +
            R"(},"currentRotationID":"rotation_3","availableEventID":"available_7",)"
            R"("WasMagicLevelLocked":true,"RatingHistory":[{"Key":"Event54","Value":310},)"
            R"({"Key":"Event55","Value":12}],"randomCardsDropHistory":{"values":["Epic"]},)"
            R"("startCoolness":4,"isInitialized":true,"useRealRating":true,"keysCollected":true,"crownRewardsClaimed":false,)"
            R"("currentEventConfigBackup":{"Event55":{"id":"Event55","resourceId":"Candy",)"
            R"("availabilityLevel":5,"startDate":1699000000,"endDate":1701000000}},)"
            R"("swapCompassRewards":true,"LoadedEventType":"Candy","Version":0})");
    // Reading and writing again must give the same text, which covers each key above without
    // comparing members one by one.
    EXPECT_EQ(Text(FromText<EventData>(text)), text);

    // The variant's readable name is for people only: a file saying otherwise changes nothing.
    const EventData renamed = FromText<EventData>(R"({"Variant":{"magicPointsMax":5,"Name":"anything"}})");
    ASSERT_TRUE(renamed.Variant.has_value());
    // A variant built in code with the same single field supplies the name to expect. Had the read
    // taken over the Name key, the result would be "anything" instead.
    config::EventVariantConfig expected;
    expected.MagicPointsMax = 5;
    EXPECT_EQ(renamed.Variant->Name(), expected.Name());
}

TEST_F(LiveEventRecordsTest, TheVariantIsReusedOnlyForTheSameEventAndRotation) {
    EventData record;
    // Nothing has been memorised yet, and ids that are not set must not match empty strings;
    // otherwise a fresh record would seem to have a variant to reuse.
    EXPECT_FALSE(record.IsSameRotationAndEventForVariant("", ""));
    record.MemoriseCurrentRotationAndEventForVariant("event_a", "rotation_1");
    // Both ids have to match, so each of the middle rows changes just one of them. The last row
    // shows that the comparison respects upper and lower case.
    const struct {
        const char* availableEvent;
        const char* rotation;
        bool same;
    } rows[] = {
        {"event_a", "rotation_1", true},
        {"event_a", "rotation_2", false},
        {"event_b", "rotation_1", false},
        {"EVENT_A", "rotation_1", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(record.IsSameRotationAndEventForVariant(row.availableEvent, row.rotation), row.same)
            << row.availableEvent << " " << row.rotation;
    }
    EXPECT_EQ(record.AvailableEventID(), "event_a");
    EXPECT_EQ(record.CurrentRotationID(), "rotation_1");
}

TEST_F(LiveEventRecordsTest, OnlyARunningEventWithAVariantPicksConfigVariants) {
    config::EventVariantConfig variant;
    variant.ShaftAutomateConfigName = "a";
    variant.GatesOnLevelsConfigName = "g";
    variant.ShaftBonusLevelsConfigName = "b";
    const config::ComplexitySpecificConfig picked{"a", "g", "b"};
    // The config names are picked only when both conditions hold. The first row has a variant but
    // runs "Main", the third runs an event but has no variant, and both fall back to the default.
    const struct {
        const char* eventId;
        bool hasVariant;
        config::ComplexitySpecificConfig expected;
    } rows[] = {
        {"Main", true, config::ComplexitySpecificConfig::Default()},
        {"Event55", true, picked},
        {"Event55", false, config::ComplexitySpecificConfig::Default()},
    };
    for (const auto& row : rows) {
        // The running event is read from EventsService and not from the record, whose own EventId
        // stays unset here. It is shared state, so each row sets it before asking.
        events::EventsService::SetCurrentEventId(row.eventId);
        EventData record;
        if (row.hasVariant) {
            record.Variant = variant;
        }
        const config::ComplexitySpecificConfig result = record.GetComplexitySpecificConfig();
        EXPECT_TRUE(result == row.expected)
            << row.eventId << " " << row.hasVariant << " " << result.ShaftAutomateConfigName;
    }
    EXPECT_EQ(config::ComplexitySpecificConfig::Default().GatesOnLevelsConfigName, "default");
}

TEST_F(LiveEventRecordsTest, RotationsReadFromAFileKeepTheDefaultsOfTypesItLeavesOut) {
    // Only Candy is in the file. The other types must keep the entries a new record starts with,
    // so reading has to merge into the maps and not replace them.
    Write(Root() / "rotationData.json",
          R"({"LastIssuedVariants":{"Candy":"rotation_4"},"CoolnessOnLastIssuedVariant":{"Candy":7},)"
          R"("ComplexityIdOnLastIssuedVariant":{"Candy":"3"}})");
    const auto proxy = Load<RotationData>();
    const RotationData::ReadOnly& view = proxy->ReadOnly();

    // Desert and Dinoage have an entry holding an empty rotation, while Main and None have no
    // entry at all. Both cases answer the same way: not issued, an empty string and 0, with no
    // exception for the absent key.
    const struct {
        EventType type;
        bool issued;
        const char* rotation;
        int coolness;
        const char* complexity;
    } rows[] = {
        {EventType::Candy, true, "rotation_4", 7, "3"},
        {EventType::Desert, false, "", 0, ""},
        {EventType::Dinoage, false, "", 0, ""},
        {EventType::Main, false, "", 0, ""},
        {EventType::None, false, "", 0, ""},
    };
    for (const auto& row : rows) {
        std::string rotation;
        EXPECT_EQ(view.TryGetRotation(row.type, rotation), row.issued) << static_cast<int>(row.type);
        EXPECT_EQ(rotation, row.rotation) << static_cast<int>(row.type);
        EXPECT_EQ(view.GetCoolnessOnLastRotationSet(row.type), row.coolness) << static_cast<int>(row.type);
        EXPECT_EQ(view.GetComplexityIdOnLastRotationSet(row.type), row.complexity)
            << static_cast<int>(row.type);
    }
    // This comes after the lookups on purpose: ten entries and no Main show that asking for an
    // absent type didn't add it.
    EXPECT_EQ(view.Data().LastIssuedVariants.size(), 10u);
    EXPECT_FALSE(view.Data().LastIssuedVariants.contains(EventType::Main));
}

TEST_F(LiveEventRecordsTest, CoolnessAndDayCountersSurviveAWriteAndARead) {
    CoolnessData coolness;
    coolness.EventAdCount.insert_or_assign("Event55", 3);
    coolness.EventKeysCount.insert_or_assign("Event55", 40);
    coolness.DataByEvents.insert_or_assign("Event55", CoolnessEventData{"Event55", 120, 1'699'000'000});
    const std::string coolnessText = Text(coolness);
    EXPECT_EQ(coolnessText, R"({"eventAdCount":{"Event55":3},"eventKeysCount":{"Event55":40},)"
                            R"("dataByEvents":{"Event55":{"eventId":"Event55","gemsSpentForEvent":120,)"
                            R"("startEventTime":1699000000}}})");
    // The text checked above is written to the file and loaded again, so the comparison covers the
    // whole path through storage and not just the conversion.
    Write(Root() / "coolness.json", coolnessText);
    EXPECT_TRUE(Load<CoolnessData>()->ReadOnly().Data() == coolness);

    // The Version key is left out here, and the record must still load. The counters are compared
    // as a sorted map, so their order in the file doesn't matter, and the counter at 0 must be
    // kept like the other one.
    Write(Root() / "currentDay.json",
          R"({"LastRefreshUtc":1699990000,"Counters":{"wheel_ads":2,"gifts":0}})");
    const auto currentDay = Load<CurrentDayData>();
    EXPECT_EQ(currentDay->ReadOnly().LastRefreshUtc, 1'699'990'000);
    EXPECT_EQ(currentDay->ReadOnly().Counters, (std::map<std::string, int>{{"gifts", 0}, {"wheel_ads", 2}}));
}

}  // namespace
}  // namespace tobrins::userdata
