/*
 * Checks how the container swaps an event's configs in and out as the game mode changes. The
 * recorded event version picks an entry of the pack, the recorded rotation id picks the providers
 * in it, and the loaded configs replace the old ones together or not at all. Chests and variants
 * carry marks such as "v1_r1", so a test can tell which version and rotation it got.
 * eventInitialized counts how often the container reported that it is ready, and a failed reload
 * must leave that count and the configs as they were.
 */
#include <string>

#include <gtest/gtest.h>

#include "config/ModeConfigTestSupport.h"
#include "state/EventConfigContainer.h"

namespace tobrins::config {
namespace {

using common::EventType;
using platform::log::LogLevel;
using test_support::ProviderDocuments;

// Builds a document with a single variant that spans 0 to 1000 points, so the 10 points asked for
// in the tests fall inside it and return the mark as the complexity id.
std::string Variants(const std::string& complexity) {
    return R"({"variants": [{"complexityId": ")" + complexity +
           R"(", "magicPointsMin": 0, "magicPointsMax": 1000, "gatesOnLevelsConfigName": ")" + complexity +
           R"("}]})";
}
// The raw string needs its own delimiter because the formula ends in a parenthesis followed by a
// quote, which would close a plain raw string too early.
std::string Chest(const std::string& id) {
    return R"json({")json" + id + R"json(": {"CrownFormula": "bi(1)"}})json";
}

// Version 1.0 has the Desert rotations r1 and r2, version 2.0 the rotation r1 of its own and
// version 3.0 none; the event providers mark their chests and variants.
class EventConfigContainerTest : public test_support::ModeConfigFixture {
protected:
    // The documents passed in belong to rotation r2 of version 1.0 and let a test replace its
    // chests or variants.
    void AddStandardPack(ProviderDocuments r2 = {}) {
        AddModeProvider("Main.asset", "main");
        AddEventProvider("Event_v1_r1.asset", "v1/r1",
                         {{"EventChestConfigTextAsset", Chest("v1_r1_chest")},
                          {"EventVariantsConfigTextAsset", Variants("v1_r1")}});
        // emplace leaves an existing key alone, so a document from the test wins and the standard
        // one only fills a gap. With "[broken" passed for the chests, r2 keeps the broken chests
        // and still gets valid variants.
        r2.emplace("EventChestConfigTextAsset", Chest("v1_r2_chest"));
        r2.emplace("EventVariantsConfigTextAsset", Variants("v1_r2"));
        AddEventProvider("Event_v1_r2.asset", "v1/r2", r2);
        AddEventProvider("Event_v2_r1.asset", "v2/r1", {{"EventChestConfigTextAsset", Chest("v2_r1_chest")}});
        AddRotations("Rotations_1.0.asset", {{"r1", {"Main.asset", "Event_v1_r1.asset"}},
                                             {"r2", {"Main.asset", "Event_v1_r2.asset"}}});
        AddRotations("Rotations_2.0.asset", {{"r1", {"Main.asset", "Event_v2_r1.asset"}}});
        AddVersion("1.0", "Main.asset", "Rotations_1.0.asset");
        AddVersion("2.0", "Main.asset", "Rotations_2.0.asset");
        // Version 3.0 is the newest and has no rotations, so an event version the pack does not
        // know ends up here and finds nothing for Desert.
        AddVersion("3.0", "Main.asset");
        // The pack has to be complete before the start. The first argument of SetBalanceVersions
        // is the main game's version, the second the event's.
        Start();
        SetBalanceVersions("1.0", "1.0");
        SetRotation(EventType::Desert, "r1");
    }

    bool HoldsNothing() const {
        return eventContainer->DamageAndHealth() == nullptr &&
               eventContainer->RewardFromRockFill() == nullptr && eventContainer->Chests() == nullptr &&
               eventContainer->CardUnlock() == nullptr && eventContainer->VariantsConfig() == nullptr;
    }

    // The null check matters because the container has no chests at all while the main game is on.
    bool HasChest(const std::string& id) const {
        return eventContainer->Chests() != nullptr && eventContainer->Chests()->contains(id);
    }
};

TEST_F(EventConfigContainerTest, AnEventLoadsItsFiveConfigsAndTheMainGameHoldsNone) {
    AddStandardPack();
    ASSERT_TRUE(ReloadEvent(EventType::Desert));
    EXPECT_NE(eventContainer->DamageAndHealth(), nullptr);
    EXPECT_NE(eventContainer->RewardFromRockFill(), nullptr);
    EXPECT_NE(eventContainer->CardUnlock(), nullptr);
    EXPECT_TRUE(HasChest("v1_r1_chest"));
    const auto variant = eventContainer->GetEventComplexityVariant(platform::numeric::BigInteger(10));
    ASSERT_TRUE(variant.has_value());
    EXPECT_EQ(variant->ComplexityId, "v1_r1");
    EXPECT_EQ(eventInitialized, 1);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);

    // Back in the main game: empty at once, and ready before the call returns.
    auto main = eventContainer->Reload(EventType::Main);
    // Nothing is awaited between the call and this check, so the switch to the main game has to
    // finish inside Reload itself.
    EXPECT_TRUE(main.IsCompleted());
    EXPECT_EQ(eventInitialized, 2);
    EXPECT_TRUE(HoldsNothing());
    EXPECT_FALSE(eventContainer->GetEventComplexityVariant(platform::numeric::BigInteger(10)).has_value());

    // A reload without a mode repeats the last one.
    ASSERT_TRUE(ReloadEvent(EventType::Desert));
    auto again = eventContainer->Reload();
    ASSERT_TRUE(Finish(again));
    EXPECT_TRUE(HasChest("v1_r1_chest"));
    // The count runs 1 for Desert, 2 for the main game, 3 for Desert again and 4 for the repeated
    // reload: loading the same mode once more also reports ready.
    EXPECT_EQ(eventInitialized, 4);
}

TEST_F(EventConfigContainerTest, TheRecordedRotationOfTheEventVersionIsLoaded) {
    AddStandardPack();
    SetRotation(EventType::Desert, "r2");
    ASSERT_TRUE(ReloadEvent(EventType::Desert));
    EXPECT_TRUE(HasChest("v1_r2_chest"));
    EXPECT_TRUE(log_.Contains(
        "Event Configs Rotation> [EventConfig] Selected rotation element for event Desert: r2"));

    // The event's version, not the main game's, picks the providers.
    SetBalanceVersions("1.0", "2.0");
    // r1 exists in both versions with different chests, so the v2 mark proves that the event's
    // version was used while the main game's stayed at 1.0.
    SetRotation(EventType::Desert, "r1");
    ASSERT_TRUE(ReloadEvent(EventType::Desert));
    EXPECT_TRUE(HasChest("v2_r1_chest"));
    EXPECT_TRUE(log_.Contains("Versioning> Loading balance with version 2.0. [EventConfig]"));

    // A version the pack does not know gives way to the newest one, which has no Desert rotations.
    SetBalanceVersions("1.0", "0.5");
    EXPECT_FALSE(ReloadEvent(EventType::Desert));
    EXPECT_TRUE(
        log_.Contains("Has no EventRotationProvider with version 0.5. The latest version \"3.0\" is used",
                      LogLevel::Error));
    EXPECT_TRUE(log_.Contains("[EventConfig] Has no rotations for event Desert", LogLevel::Error));
    // The failed switch leaves the configs of the last good one, and the count stays at the two
    // reloads that worked.
    EXPECT_TRUE(HasChest("v2_r1_chest"));
    EXPECT_EQ(eventInitialized, 2);
}

// One way to lose a rotation: the recorded id, the event version and the error expected for them.
// The name becomes part of the test's name, where GoogleTest takes no blanks or punctuation.
struct MissingRotation {
    const char* name;
    const char* rotation;
    const char* eventVersion;
    const char* log;
};

class EventConfigMissingRotationTest : public EventConfigContainerTest,
                                       public testing::WithParamInterface<MissingRotation> {};

// An event whose rotation cannot be found fails its reload, so the switch into it can go back: the
// configs before stay and nobody is told they are ready.
TEST_P(EventConfigMissingRotationTest, TheReloadFailsAndKeepsTheConfigsBefore) {
    const MissingRotation& missing = GetParam();
    AddStandardPack();
    // A good load comes first so that the failing one has configs to keep and a count of 1 to
    // leave alone.
    ASSERT_TRUE(ReloadEvent(EventType::Desert));
    ASSERT_TRUE(HasChest("v1_r1_chest"));

    SetRotation(EventType::Desert, missing.rotation);
    SetBalanceVersions("1.0", missing.eventVersion);
    EXPECT_FALSE(ReloadEvent(EventType::Desert));
    EXPECT_TRUE(log_.Contains(missing.log, LogLevel::Error)) << missing.log;
    EXPECT_TRUE(HasChest("v1_r1_chest"));
    EXPECT_EQ(eventInitialized, 1);

    // The main game needs no rotation: it loads and tells it is ready.
    ASSERT_TRUE(eventContainer->Reload(EventType::Main).IsCompleted());
    EXPECT_TRUE(HoldsNothing());
    EXPECT_EQ(eventInitialized, 2);
}

// The three cases fail at different steps: no id is recorded, the id r7 is not among the rotations
// of 1.0, or the id is a usual one but version 3.0 has no rotations for the event.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventConfigMissingRotationTest,
    testing::Values(MissingRotation{"NoneRecorded", "", "1.0", "Has no rotation for event: Desert"},
                    MissingRotation{
                        "UnknownId", "r7", "1.0",
                        "[EventConfig] Has no element with this id in rotation r7. Configs will not created"},
                    MissingRotation{"VersionWithoutTheEvent", "r1", "3.0",
                                    "[EventConfig] Has no rotations for event Desert"}),
    [](const testing::TestParamInfo<MissingRotation>& info) { return std::string(info.param.name); });

TEST_F(EventConfigContainerTest, TheNoModeTypeChangesNothing) {
    AddStandardPack();
    ASSERT_TRUE(ReloadEvent(EventType::Desert));
    // The reload counts as successful although it logs an error and loads nothing, so a caller
    // cannot tell from the result alone that the mode was None.
    ASSERT_TRUE(ReloadEvent(EventType::None));
    EXPECT_TRUE(log_.Contains("Has no EventType value!", LogLevel::Error));
    EXPECT_TRUE(HasChest("v1_r1_chest"));
    EXPECT_EQ(eventInitialized, 1);
}

TEST_F(EventConfigContainerTest, AReloadFailingHalfWayKeepsTheConfigsBefore) {
    // Only the chests of r2 are broken. Its variants are valid and may already be loaded when the
    // chests fail, which is the half-done state this test is after.
    AddStandardPack({{"EventChestConfigTextAsset", "[broken"}});
    ASSERT_TRUE(ReloadEvent(EventType::Desert));
    const auto variants = eventContainer->VariantsConfig();

    SetRotation(EventType::Desert, "r2");
    EXPECT_FALSE(ReloadEvent(EventType::Desert));
    EXPECT_TRUE(log_.Contains("the configs loaded before stay in use", LogLevel::Error));
    EXPECT_TRUE(HasChest("v1_r1_chest"));
    // Whatever of r2 had loaded when its chests failed never replaces r1's.
    EXPECT_EQ(eventContainer->VariantsConfig(), variants);
    EXPECT_EQ(eventInitialized, 1);
}

TEST_F(EventConfigContainerTest, APlayerOfAGroupWithoutAVariantGetsGroupA) {
    AddStandardPack();
    abTests.AddTest(test_support::MakeTest("chests", "eventChests"));
    // The event providers have no chests for group C. The container logs that as an error, falls
    // back to group A's chests and still completes the reload, so the player is not kept out of
    // the event.
    abTests.Player().Assign("chests", AbTestGroup::C);
    ASSERT_TRUE(ReloadEvent(EventType::Desert));
    EXPECT_TRUE(
        log_.Contains("Has no target group: C id:  -  for config: EventChestsConfig in Event_v1_r1. "
                      "Try get default group A",
                      LogLevel::Error));
    EXPECT_TRUE(HasChest("v1_r1_chest"));
}

}  // namespace
}  // namespace tobrins::config
