/*
 * Checks what happens to a player's saved records when a mode is loaded, switched or saved. A test
 * writes JSON files into the fixture's folder, lets StartUp load them and then compares the
 * records in memory, the files, or both. Some tests cover the repairs and adjustments made during
 * a load. The others move between the main game and an event with SwitchMode, to show that each
 * mode keeps records of its own and that the main game's survive the trip.
 */
#include "state/UserDataContainer.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "events/EventsService.h"
#include "platform/device/FileSystem.h"
#include "platform/log/LogLevel.h"
#include "state/PermanentNoAdsEnd.h"
#include "userdata/ContainerTestSupport.h"

namespace tobrins::userdata {
namespace {

using platform::device::FileSystem;

using state::test_support::kPermanentNoAdsEndUtc;

class UserDataContainerTest : public test_support::ContainerFixture {
protected:
    // A mode the player has entered before, so that no starting amounts are given.
    void WriteEnteredMode(const std::string& eventId = "Main") {
        // Must be written before the mode is loaded. Without it the load counts as a first entry
        // and hands out starting amounts, which would cover the values under test.
        Write(ModeFile(eventId, "firstEnter.json"), R"({"IsFirstEnter":false,"RegistrationDate":0})");
    }

    const std::string& ConesLine() const { return mode_->ConesData().ReadOnly().CurrentLine.Line; }
};

TEST_F(UserDataContainerTest, ALostTutorialBeyondTheTutorialLevelsIsSwitchedOffAndNoted) {
    // Level 7 with empty progress is still normal, while from 8 on it means that the progress was
    // lost. At level 8 nothing is repaired if progress is present, and a tutorial that was already
    // off stays off without the save being marked as damaged.
    const struct {
        int level;
        const char* progress;
        bool disabled;
        bool expectDisabled;
        bool expectDamaged;
    } cases[] = {
        {7, "{}", false, false, false},
        {8, "{}", false, true, true},
        {8, R"({"intro":3})", false, false, false},
        {8, "{}", true, true, false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(fmt::format("level {} progress {} disabled {}", testCase.level, testCase.progress,
                                 testCase.disabled));
        // The files are rewritten in each round, since the load of the round before has saved its
        // own results over them.
        WriteEnteredMode();
        Write(MainFile("persistent.json"), fmt::format(R"({{"Level":{}}})", testCase.level));
        // Doubled braces are literal ones for fmt, and a bool is printed as true or false, so the
        // result is valid JSON.
        Write(MainFile("tutorial.json"), fmt::format(R"({{"isTutorialDisabled":{},"tutorialProgress":{}}})",
                                                     testCase.disabled, testCase.progress));
        StartUp();

        EXPECT_EQ(mode_->TutorialData().ReadOnly().IsTutorialDisabled, testCase.expectDisabled);
        EXPECT_EQ(mode_->Persistent().ReadOnly().IsUserDataDamagedBySpaceEvent(), testCase.expectDamaged);
        // The repair is saved by the load itself.
        EXPECT_EQ(ReadJson(MainFile("tutorial.json")).Find("isTutorialDisabled")->AsBool(),
                  testCase.expectDisabled);
    }
}

TEST_F(UserDataContainerTest, NoAdsKeepsTheDoubledIncomeOnInTheMainGameOnly) {
    // In the main game the doubled income lasts until the later of its own end and the permanent
    // one: 100 is raised to the constant, but the constant plus 50 is kept. A no-ads end of 0
    // changes nothing, and neither does no-ads inside an event.
    const struct {
        const char* eventId;
        std::int64_t noAdsEnd;
        std::int64_t incomeEnd;
        std::int64_t expected;
    } cases[] = {
        {"Main", 1, 100, kPermanentNoAdsEndUtc},
        {"Main", 0, 100, 100},
        {"Main", kPermanentNoAdsEndUtc, kPermanentNoAdsEndUtc + 50, kPermanentNoAdsEndUtc + 50},
        {"Event7", 1, 100, 100},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", testCase.eventId, testCase.noAdsEnd, testCase.incomeEnd));
        // Has to come before StartUp, so that the load takes the files of this mode.
        events::EventsService::SetCurrentEventId(testCase.eventId);
        WriteEnteredMode(testCase.eventId);
        // The no-ads record lies in the root folder and not in a mode's, so the event row sees it
        // too and must still leave its income end at 100.
        Write(Root() / "noAds.json", fmt::format(R"({{"AdsDisabledEndTimeLocal":{}}})", testCase.noAdsEnd));
        Write(ModeFile(testCase.eventId, "persistent.json"),
              fmt::format(R"({{"AdsIncomeEndTimeLocal":{}}})", testCase.incomeEnd));
        StartUp();

        EXPECT_EQ(mode_->Persistent().ReadOnly().AdsIncomeEndTimeLocal(), testCase.expected);
    }
}

TEST_F(UserDataContainerTest, AnOldStyleConesLineUnknownToTheConfigLosesItsPrefix) {
    // The config knows the lines "3" and "line_5".
    const struct {
        // "line_5" is known to the config and stays whole, while "line_3" is not and becomes "3".
        // Only a leading prefix counts, so "xline_1" is unchanged, and a repeated one goes
        // completely: "line_line_2" becomes "2".
        const char* stored;
        const char* expected;
    } cases[] = {
        {"line_3", "3"},        {"line_5", "line_5"}, {"7", "7"},
        {"xline_1", "xline_1"}, {"line_line_2", "2"}, {"", ""},
    };
    for (const auto& testCase : cases) {
        WriteEnteredMode();
        Write(MainFile("conesData.json"),
              fmt::format(R"({{"currentLine":{{"line":"{}"}}}})", testCase.stored));
        StartUp();

        EXPECT_EQ(ConesLine(), testCase.expected) << testCase.stored;
    }
}

TEST_F(UserDataContainerTest, CardsFollowTheConfigAndAFoundCardLeavesItsId) {
    WriteEnteredMode();
    // The config knows the cards A and B. The save has B and C, so one card has to be added, one
    // kept and one removed.
    Write(MainFile("resource.json"),
          R"({"cards":[{"Key":"B","Value":{"Level":3,"value":1}},{"Key":"C","Value":{"Level":2}}]})");
    StartUp();
    mode_->ForceSave();

    const CardContainer& cards = mode_->CardReadOnly();
    // A card that is new to the save enters at level -1, not 0.
    EXPECT_EQ(cards.Cards().at("A").Level, -1);
    EXPECT_EQ(cards.Cards().at("B").Level, 3);
    EXPECT_FALSE(cards.ContainsKey("C"));
    EXPECT_EQ(mode_->Resource().ReadOnly().RemovedCards, (std::vector<std::string>{"C"}));
    const platform::json::Value saved = ReadJson(MainFile("resource.json"));
    // The file has to agree with memory: C is noted once as removed, and the two remaining cards
    // are A and B.
    EXPECT_EQ(saved.Find("RemovedCards")->Items().size(), 1u);
    EXPECT_EQ(saved.Find("cards")->Items().size(), 2u);
}

TEST_F(UserDataContainerTest, ANewEventGetsItsOwnRecordsAndTheMainGamesStayAsTheyWere) {
    StartUp();
    // Saving is locked until the scene has started, so this comes before the changes that have to
    // reach the files.
    FinishSceneStart();
    mode_->Persistent().ReadWrite().Level = 5;
    mode_->SoftResource().SetValue(7);
    mode_->ForceSave();
    // The raw text is kept, so that even a rewrite of the main file with other formatting would be
    // noticed later.
    const std::optional<std::string> mainPersistent = Read(MainFile("persistent.json"));

    SwitchMode("Event7");

    for (const char* name : {"persistent.json", "resource.json", "wheel.json", "firstEnter.json"}) {
        EXPECT_TRUE(FileSystem::FileExists(ModeFile("Event7", name))) << name;
    }
    // 0 and not the main game's 5, which shows that the event starts from fresh records. The soft
    // currency below is likewise the starting 100 and not 7.
    EXPECT_EQ(mode_->Persistent().ReadOnly().Level(), 0);
    EXPECT_EQ(mode_->Persistent().ReadOnly().ID(), test_support::DeviceId);
    EXPECT_EQ(mode_->SoftReadOnly().Value(), 100);
    EXPECT_EQ(mode_->Wheel().ReadOnly().AdsCount, 3);
    // The event's starting amounts reach the event's files once saving is unlocked.
    EXPECT_EQ(ReadJson(ModeFile("Event7", "resource.json")).Find("soft")->Find("value")->AsInt64(), 100);
    EXPECT_EQ(Read(MainFile("persistent.json")), mainPersistent);

    // Going back reads the main game's files again, so the values saved before the switch return.
    SwitchMode("Main");
    EXPECT_EQ(mode_->Persistent().ReadOnly().Level(), 5);
    EXPECT_EQ(mode_->SoftReadOnly().Value(), 7);
}

TEST_F(UserDataContainerTest, AfterAChangeOfModeNoRecordIsLeftFromTheModeBefore) {
    StartUp();
    FinishSceneStart();
    mode_->Persistent().ReadWrite().Level = 5;
    mode_->ForceSave();
    // The event's persistent record cannot be read at all; its wheel can.
    ASSERT_TRUE(FileSystem::CreateDirectories(ModeFile("Event7", "persistent.json")));
    // The value 1 differs from the 3 a first entry would give, so it can only come from this file.
    Write(ModeFile("Event7", "wheel.json"), R"({"AdsCount":1})");
    WriteEnteredMode("Event7");

    SwitchMode("Event7");

    EXPECT_TRUE(log_.Contains("\"persistent.json\" could not be loaded", platform::log::LogLevel::Error));
    // A record that fails to load falls back to defaults. If the old object were left in place,
    // the main game's level 5 would show here and could be saved into the event.
    EXPECT_EQ(mode_->Persistent().ReadOnly().Level(), 0);
    EXPECT_EQ(mode_->Wheel().ReadOnly().AdsCount, 1);
    EXPECT_EQ(ReadJson(MainFile("persistent.json")).Find("Level")->AsInt64(), 5);
}

TEST_F(UserDataContainerTest, TheMainGamesJettonsAreFollowedAcrossChangesOfMode) {
    StartUp();
    FinishSceneStart();
    // The main game's counter follows the jettons of the mode only while that mode is the main
    // game.
    mode_->JettonResource().SetValue(9);
    EXPECT_EQ(mode_->JettonsCountOfMainMode().Value(), 9);

    SwitchMode("Event7");
    mode_->JettonResource().SetValue(1);
    // The event's 1 must not reach the counter, which keeps the last main value.
    EXPECT_EQ(mode_->JettonsCountOfMainMode().Value(), 9);

    SwitchMode("Main");
    EXPECT_EQ(mode_->JettonsCountOfMainMode().Value(), 9);
    // A change after the return shows that the counter follows the main game's record again and
    // does not just remember 9.
    mode_->JettonResource().SetValue(12);
    EXPECT_EQ(mode_->JettonsCountOfMainMode().Value(), 12);
}

// The type of the pointer passed in decides which record is looked up. The result shares the live
// object and is no copy, and a type that the mode does not hold gives false.
TEST_F(UserDataContainerTest, TheModesRecordsAreFoundByType) {
    StartUp();
    std::shared_ptr<PersistentData> persistent;
    ASSERT_TRUE(mode_->TryGetData(persistent));
    EXPECT_EQ(persistent.get(), &mode_->Persistent().ReadOnly().Data());
    std::shared_ptr<StatisticsData> statistics;
    EXPECT_FALSE(mode_->TryGetData(statistics));
}

}  // namespace
}  // namespace tobrins::userdata
