/*
 * Checks the files of MiscData, GdprData and CheatsData: their names, the text of a new record,
 * and the values seen after loading. Text turns a record into its JSON, while Write puts a file in
 * place for Load to read through a proxy. The misc record gets two further tests, one for the
 * values its view derives from the offerwall history and one that fills its members, writes them
 * and loads them again. Keys are compared exactly, including their mixed upper and lower case.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "userdata/CheatsData.h"
#include "userdata/GdprData.h"
#include "userdata/MiscData.h"

namespace tobrins::userdata {
namespace {

class MiscRecordsTest : public test_support::RecordFixture {};

TEST_F(MiscRecordsTest, FreshFilesHoldEveryKeyWithItsDefault) {
    const struct {
        std::string fileName;
        std::string written;
        const char* expected;
    } rows[] = {
        {MiscData{}.FileName(), Text(MiscData{}),
         R"({"tutorialFlags":[],"playableAdsBetweenLevels":false,"offerwallPointsHistory":{"values":[]},)"
         R"("offerwallEndTime":0,"isBitLabsActive":false,"levelCompletionCounters":{},)"
         R"("AdventureIntroCompassesClaimed":false,"hudButtons":[],"eventJettonsCache":[]})"},
        {GdprData{}.FileName(), Text(GdprData{}), R"({"IsGdprAccepted":false,"TCFv2FlowAccepted":false})"},
        {CheatsData{}.FileName(), Text(CheatsData{}),
         R"({"LastVisitGameTimeUtc":0,"LastVisitLocalTimeUtc":0,"IsFastForwardCheatActive":false})"},
    };
    for (const auto& row : rows) {
        // The file name tells which row failed, as the loop reports the same line for each.
        EXPECT_EQ(row.written, row.expected) << row.fileName;
    }
    EXPECT_EQ(MiscData{}.FileName(), "misc.json");
    EXPECT_EQ(GdprData{}.FileName(), "gdpr.json");
    EXPECT_EQ(CheatsData{}.FileName(), "cheats.json");
    // The cheats file lies in the root directory itself, where the last test also writes it.
    EXPECT_EQ(CheatsData{}.DirectoryPath(), Root());
}

// The largest and the newest score are separate: for {3, 1} they are 3 and 1, for {1, 3} both are
// 3. The newest is the last element, and an empty history gives 0 for both.
TEST_F(MiscRecordsTest, OfferwallScoresGiveTheLargestAndTheNewest) {
    const struct {
        std::vector<std::int32_t> scores;
        std::int32_t length;
        std::int32_t largest;
        std::int32_t newest;
    } rows[] = {
        {{3, 1}, 2, 3, 1},
        {{}, 0, 0, 0},
        {{1, 3}, 2, 3, 3},
        {{2}, 1, 2, 2},
    };
    for (const auto& row : rows) {
        auto record = std::make_shared<MiscData>();
        // The list is set directly instead of through Add, so the rows check only what the view
        // makes of a given list.
        record->OfferwallPointsHistory.Values = row.scores;
        const MiscData::ReadOnly view(record);
        EXPECT_EQ(view.OfferwallPointsHistoryLength(), row.length) << row.scores.size();
        EXPECT_EQ(view.OfferwallPointsValue(), row.largest) << row.scores.size();
        EXPECT_EQ(view.LastAddedOfferwallPointsValue(), row.newest) << row.scores.size();
    }
}

TEST_F(MiscRecordsTest, ButtonsAndJettonsAreWrittenWithTheirNamesAndPositions) {
    MiscData record;
    // Given out of alphabetical order on purpose of the check: the text below has "intro_done"
    // first, so the flags are written sorted and not in the order they were added.
    record.TutorialFlags = {"shaft_shown", "intro_done"};
    record.PlayableAdsBetweenLevels = true;
    record.OfferwallPointsHistory.Add(2, 2);
    // The fixture's clock stands at 1700000000, which gives the 1700003600 in the text.
    record.OfferwallEndTime = now_ + 3600;
    record.IsBitLabsActive = true;
    // The level is a string key, so the counters become a JSON object, {"3":2}, and not a list.
    record.LevelCompletionCounters.insert_or_assign("3", 2);
    record.AdventureIntroCompassesClaimed = true;
    // Enums are written by name here, both the game mode and the containers. The containers of the
    // config keep the order given, unlike the tutorial flags.
    record.HudButtons.push_back(
        HudButtonData{"wheel", common::GameMode::Main, "left",
                      config::SidebarButtonConfig{
                          4, {config::ButtonsContainerType::TopLeft, config::ButtonsContainerType::DownLeft}},
                      config::ButtonsContainerType::TopLeft});
    // These coordinates have exact binary values, so the text has no rounding digits. A whole
    // number still keeps its decimal part, as in -2.0.
    record.EventJettonsCache.push_back(EventJettonsData{{1.5f, -2.0f, 0.25f}, 40});
    // Set to something other than 0 so that the loss after loading can be seen; the text below has
    // no key for it.
    record.DelayedPromotionCloseConfirmationShownCount = 1;

    const std::string text = Text(record);
    EXPECT_EQ(
        text,
        R"({"tutorialFlags":["intro_done","shaft_shown"],"playableAdsBetweenLevels":true,)"
        R"("offerwallPointsHistory":{"values":[2]},"offerwallEndTime":1700003600,"isBitLabsActive":true,)"
        R"("levelCompletionCounters":{"3":2},"AdventureIntroCompassesClaimed":true,)"
        R"("hudButtons":[{"id":"wheel","gameMode":"Main","group":"left",)"
        R"("config":{"priority":4,"containers":["TopLeft","DownLeft"]},"container":"TopLeft"}],)"
        R"("eventJettonsCache":[{"worldPosition":{"x":1.5,"y":-2.0,"z":0.25},"eventJettons":40}]})");

    // The run's count of close confirmations is not saved: every load starts it at 0.
    Write(Root() / "misc.json", text);
    const auto proxy = Load<MiscData>();
    EXPECT_EQ(proxy->ReadOnly().DelayedPromotionCloseConfirmationShownCount(), 0);
    // The rest of the record must come back unchanged, so the loaded data is compared with a copy
    // that differs from the written record in this count alone.
    MiscData expected = record;
    expected.DelayedPromotionCloseConfirmationShownCount = 0;
    EXPECT_TRUE(proxy->ReadOnly().Data() == expected);
    EXPECT_EQ(proxy->ReadOnly().HudButtons().at(0).Container, config::ButtonsContainerType::TopLeft);
    EXPECT_EQ(proxy->ReadOnly().EventJettonsCache().at(0).WorldPosition.y, -2.0f);
}

TEST_F(MiscRecordsTest, ConsentAndDeveloperFilesAreLoadedAsTheyAre) {
    // The two flags differ, so reading one under the other's key would be noticed.
    Write(Root() / "gdpr.json", R"({"IsGdprAccepted":true,"TCFv2FlowAccepted":false})");
    Write(
        Root() / "cheats.json",
        R"({"LastVisitGameTimeUtc":1699990000,"LastVisitLocalTimeUtc":1699993600,"IsFastForwardCheatActive":true})");

    const auto gdpr = Load<GdprData>();
    EXPECT_TRUE(gdpr->ReadOnly().IsGdprAccepted());
    EXPECT_FALSE(gdpr->ReadOnly().TCFv2FlowAccepted());
    const auto cheats = Load<CheatsData>();
    // The game time and the local time lie 3600 seconds apart, which keeps a mix-up of the two
    // from passing.
    EXPECT_EQ(cheats->ReadOnly().LastVisitGameTimeUtc(), 1'699'990'000);
    EXPECT_EQ(cheats->ReadOnly().LastVisitLocalTimeUtc(), 1'699'993'600);
    EXPECT_TRUE(cheats->ReadOnly().IsFastForwardCheatActive());
    // Loading must leave the developer file as it was, with neither the times nor the flag reset.
    EXPECT_EQ(
        Read(Root() / "cheats.json"),
        R"({"LastVisitGameTimeUtc":1699990000,"LastVisitLocalTimeUtc":1699993600,"IsFastForwardCheatActive":true})");
}

}  // namespace
}  // namespace tobrins::userdata
