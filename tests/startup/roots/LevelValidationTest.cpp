/*
 * Starts the game on prepared save files and checks when the start-up check replaces a saved level
 * with its authored one and when it leaves the level alone. Broken levels are made from authored
 * JSON and written to the save directory before Boot; after GameReady the tests read the saved
 * level back and compare the lengths of its lists. The levelsChecked flag in the statistics
 * records that the check has run, and a save that already has it is passed over.
 */
#include <string>

#include <gtest/gtest.h>

#include "RootsTestSupport.h"
#include "platform/device/FileSystem.h"
#include "platform/json/Json.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalUserDataContainer.h"
#include "userdata/StatisticsData.h"

namespace tobrins::startup {
namespace {

namespace json = platform::json;

class LevelValidationTest : public test_support::RootsFixture {
protected:
    // A file that cannot be read gives a default value, which Count treats as having no entries.
    static json::Value AuthoredLevel(const std::string& file) {
        const auto text = platform::device::FileSystem::ReadAllText(Content() / "levels" / file);
        return text ? json::Parse(*text) : json::Value();
    }
    // The level's lists are objects that hold their items under "$values". A missing list or a
    // level that is not an object counts as 0, so the tests print the raw file where that matters.
    static std::size_t Count(const json::Value& level, const char* list) {
        const json::Value* entry = level.IsObject() ? level.Find(list) : nullptr;
        const json::Value* values = entry != nullptr ? entry->Find("$values") : nullptr;
        return values != nullptr ? values->Size() : 0;
    }
    // A main level of the first authored one with one of the event's keys inside a rock.
    static json::Value MainLevelWithAKeyInARock() {
        json::Value level = AuthoredLevel("level_1.json");
        const json::Value event = AuthoredLevel("event_desert_1.json");
        // Taken by value, so the key can be moved into the main level while the event level stays
        // whole. The authored event level must have at least one key in a rock.
        json::Value key = (*event.Find("KeysInRocks")->Find("$values"))[0];
        level.Find("KeysInRocks")->Find("$values")->Push(std::move(key));
        return level;
    }
    void WritePlayerLevel(int level) {
        Write("Main/persistent.json", "{\"Level\": " + std::to_string(level) + "}");
    }
    // The saved level of the event, with its portal, lost its decorations: only a replacement brings
    // them back. The event runs in the calendar, so that its record outlives the start-up.
    void WriteBrokenEventLevel(const std::string& eventId) {
        // Switches the game to a content copy that lists this event, which has to happen before
        // Boot.
        UseCalendarWith(eventId);
        json::Value broken = AuthoredLevel("event_desert_1.json");
        // The portal is part of the case under test, so an authored level without one would make
        // the test meaningless.
        ASSERT_GT(Count(broken, "Portals"), 0u);
        broken.Find("Decorations")->Find("$values")->Items().clear();
        Write(eventId + "/level.json", json::Dump(broken));
        // The event's rotation was issued when the player entered it.
        Write("rotationData.json", R"({"LastIssuedVariants": {"Desert": "desert_1"}})");
        Write("event.json",
              R"({"EventId": ")" + eventId +
                  R"(", "LoadedEventType": "Desert", "Variant": {"levelConfigName": "default"}})");
    }
    // The calendar is edited in a copy of the content, so the shared files stay as they are for
    // other tests.
    void UseCalendarWith(const std::string& eventId) {
        std::filesystem::copy(Content(), contentCopy_.Path(), std::filesystem::copy_options::recursive);
        const std::filesystem::path events = contentCopy_.Path() / "configs" / "app" / "EventsConfig.json";
        std::string text = platform::device::FileSystem::ReadAllText(events).value_or("{}");
        const std::string entry = R"(")" + eventId + R"(": {"id": ")" + eventId +
                                  R"(", "resourceId": "Desert", "availabilityLevel": 1, "startDate": 0,
                                  "endDate": 4102444800})";
        // The entry goes in right after the first brace. A colon in the old text means that other
        // entries follow and a comma is needed: "{}" gets the bare entry, while {"A": {}} gets the
        // entry and a comma before "A".
        text.insert(text.find('{') + 1, entry + (text.find(':') == std::string::npos ? "" : ","));
        ASSERT_TRUE(platform::device::FileSystem::WriteAllText(events, text));
        UseContent(contentCopy_.Path());
    }
    // Kept as a member because the running game reads its content from here until the fixture goes
    // away.
    platform::device::test_support::TemporaryDirectory contentCopy_;

    // The check's own lines, for the failure messages.
    std::string ValidationLog() const {
        std::string text;
        for (const auto& message : log_.Messages()) {
            // Errors from other parts are taken in too, since they may explain why the check did
            // not finish.
            if (message.text.find("LevelValidationManager") != std::string::npos ||
                message.level >= platform::log::LogLevel::Error) {
                text += message.text + " " + message.details + "\n";
            }
        }
        return text;
    }
    bool LevelsChecked() const {
        // Needs a living project root, so it can be asked only between Boot and Quit.
        return ProjectContext::Instance()
            ->Records()
            .GlobalUserDataContainer()
            .Statistics()
            .ReadOnly()
            .LevelsChecked;
    }
};

// With no saved level there is nothing to compare: the flag is set and the check logs nothing of
// its own.
TEST_F(LevelValidationTest, AFreshInstallIsMarkedCheckedWithoutAnyChange) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    EXPECT_TRUE(LevelsChecked());
    EXPECT_FALSE(log_.Contains("LevelValidationManager", platform::log::LogLevel::Log));
}

TEST_F(LevelValidationTest, AMainLevelWithAKeyInARockIsTheAuthoredLevelAgain) {
    const json::Value broken = MainLevelWithAKeyInARock();
    // Proves that the damage is there before the start, so the 0 after it is the work of the
    // check.
    ASSERT_EQ(Count(broken, "KeysInRocks"), 1u);
    Write("Main/level.json", json::Dump(broken));
    // Level 0 in the save is the level authored as level_1.json, so that file gives the expected
    // counts below.
    WritePlayerLevel(0);
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    EXPECT_TRUE(LevelsChecked());
    EXPECT_TRUE(log_.Contains("held keys or crowns in rocks"));
    const json::Value saved = ReadJson("Main/level.json");
    EXPECT_EQ(Count(saved, "KeysInRocks"), 0u) << Read("Main/level.json").value_or("no level");
    EXPECT_EQ(Count(saved, "Rocks"), Count(AuthoredLevel("level_1.json"), "Rocks"));
    EXPECT_EQ(Count(saved, "Gates"), Count(AuthoredLevel("level_1.json"), "Gates"));
    EXPECT_FALSE(log_.Contains("LevelValidationManager", platform::log::LogLevel::Error));
}

// The same broken level as in the test before, but with the flag already set, so the message about
// keys in rocks must not appear.
TEST_F(LevelValidationTest, ACheckedInstallReadsNoLevel) {
    Write("Main/level.json", json::Dump(MainLevelWithAKeyInARock()));
    WritePlayerLevel(0);
    Write("statistics.json", R"({"levelsChecked": true})");
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    EXPECT_FALSE(log_.Contains("held keys or crowns in rocks"));
}

// The cleared decorations are the marker: the game does not add them by itself, so their full
// count shows that the whole level was replaced.
TEST_F(LevelValidationTest, TheEventLevelOfEvent98WithAPortalIsTheAuthoredLevelOfItsComplexityAgain) {
    WriteBrokenEventLevel("Event98");
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    EXPECT_TRUE(LevelsChecked()) << ValidationLog();
    const json::Value saved = ReadJson("Event98/level.json");
    EXPECT_EQ(Count(saved, "Decorations"), Count(AuthoredLevel("event_desert_1.json"), "Decorations"))
        << Read("Event98/level.json").value_or("no level");
    const json::Value* state = saved.IsObject() ? saved.Find("LevelState") : nullptr;
    ASSERT_NE(state, nullptr);
    // The replacement must also carry a level state with its gate positions. The one gate at y 9
    // is written out here, not read from the authored file.
    const json::Value* gates = state->Find("OriginalGatesPositions")->Find("$values");
    ASSERT_EQ(gates->Size(), 1u);
    EXPECT_EQ((*gates)[0].Find("y")->AsInt64(), 9);
}

// The damage is the same as for Event98 and only the id differs, so the decorations stay at 0
// while the flag is still set.
TEST_F(LevelValidationTest, TheLevelOfAnotherEventIsNotLookedAt) {
    WriteBrokenEventLevel("Event97");
    Boot();
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    EXPECT_TRUE(LevelsChecked());
    EXPECT_EQ(Count(ReadJson("Event97/level.json"), "Decorations"), 0u);
}

}  // namespace
}  // namespace tobrins::startup
