/*
 * Checks how an event id becomes a number, how that number selects the segmentation logic, and how
 * a magic-points value becomes a complexity id. The first two tests run tables of ids through
 * static functions of EventComplexityService. The third writes JSON assets into a TestContentPack,
 * loads them as EventGlobalConfig and queries the result, so it also depends on how the config is
 * read from text. The fallback answers look like ordinary ones, so the captured error lines tell
 * them apart.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/EventGlobalConfig.h"
#include "events/EventComplexityService.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/TestContentPack.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::events {
namespace {

using platform::assets::test_support::TestContentPack;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using platform::numeric::BigInteger;

struct EventNumberCase {
    const char* Id;
    std::int32_t Number;
    bool LogsError;
};

TEST(EventComplexityServiceTest, ReadsTheEventNumberWithoutRegardToCase) {
    // The word may stand anywhere in the id, and the first one decides: xEvent5Event6 gives 5.
    // Without the word the answer is a silent 0, as for Main; with it but without a clean number
    // after it, as in Event12a, it is 0 plus an error.
    const EventNumberCase cases[] = {
        {"Event131", 131, false}, {"EVENT150", 150, false}, {"event7", 7, false},
        {"Main", 0, false},       {"desert_1", 0, false},   {"", 0, false},
        {"Event12a", 0, true},    {"Event", 0, true},       {"xEvent5Event6", 5, false},
    };
    for (const auto& entry : cases) {
        ScopedLogCapture logs;
        EXPECT_EQ(EventComplexityService::GetEventId(entry.Id), entry.Number) << entry.Id;
        EXPECT_EQ(logs.Contains("Can't parse EventId: " + std::string(entry.Id), LogLevel::Error),
                  entry.LogsError)
            << entry.Id;
    }
}

TEST(EventComplexityServiceTest, ChoosesTheNewLogicFromTheFirstNewEventOnAndForIdsWithoutANumber) {
    struct Case {
        const char* Id;
        std::int32_t FirstNewLogicEvent;
        bool NewLogic;
    };
    // The bound is inclusive: 150 against 150 is new, 149 is not. desert_1 against the largest
    // int32 shows that an id without a number skips the comparison, since its 0 would fail it.
    const Case cases[] = {
        {"Event150", 150, true},
        {"Event149", 150, false},
        {"EVENT150", 150, true},
        {"Main", 150, true},
        {"desert_1", std::numeric_limits<std::int32_t>::max(), true},
        {"EventX", 150, true},
        {"Event10", 0, true},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(EventComplexityService::CanUseNewSegmentationLogic(entry.Id, entry.FirstNewLogicEvent),
                  entry.NewLogic)
            << entry.Id << " against " << entry.FirstNewLogicEvent;
    }
}

// Two rotations whose bands give other complexity ids: the id always comes from the first.
TEST(EventComplexityServiceTest, TakesTheComplexityIdFromTheFirstRotation) {
    TestContentPack pack;
    // In r1, 50 falls in the band 0 to 99 and 100 opens the next; r2 would answer 7 for both.
    pack.Add("variants_r1.json", "TextAsset",
             R"({"variants": [{"complexityId": "0", "magicPointsMin": 0, "magicPointsMax": 99},
                              {"complexityId": "1", "magicPointsMin": 100, "magicPointsMax": 1000}]})")
        .Add("variants_r2.json", "TextAsset",
             R"({"variants": [{"complexityId": "7", "magicPointsMin": 0, "magicPointsMax": 1000}]})")
        .Add("EventGlobalConfig.Desert.asset", "EventGlobalConfig", R"({
                "_eventRotationsDificultiesConfigs": {"r1": {}, "r2": {}},
                "_difficultyConfigsAssets": {"r1": "variants_r1.json", "r2": "variants_r2.json"}})",
             {}, "EventGlobalConfig.Desert.json");
    const auto config = pack.Loader().ReadAsset<config::EventGlobalConfig>("EventGlobalConfig.Desert.asset");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(EventComplexityService::GetComplexityId(*config, BigInteger(50)), "0");
    EXPECT_EQ(EventComplexityService::GetComplexityId(*config, BigInteger(100)), "1");

    // Both configs below also answer 0, the same id a real band gave above, so only the log line
    // proves the fallback.
    ScopedLogCapture logs;
    pack.Add("EventGlobalConfig.Empty.asset", "EventGlobalConfig", "{}", {}, "EventGlobalConfig.Empty.json");
    const auto empty = pack.Loader().ReadAsset<config::EventGlobalConfig>("EventGlobalConfig.Empty.asset");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(EventComplexityService::GetComplexityId(*empty, BigInteger(50)), "0");
    EXPECT_TRUE(logs.Contains("lists no rotation", LogLevel::Error));

    // A first rotation without a variants text.
    pack.Add("EventGlobalConfig.Bare.asset", "EventGlobalConfig",
             R"({"_eventRotationsDificultiesConfigs": {"r3": {}}})", {}, "EventGlobalConfig.Bare.json");
    const auto bare = pack.Loader().ReadAsset<config::EventGlobalConfig>("EventGlobalConfig.Bare.asset");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(EventComplexityService::GetComplexityId(*bare, BigInteger(50)), "0");
    EXPECT_TRUE(logs.Contains("No variants for rotation r3", LogLevel::Error));
}

}  // namespace
}  // namespace tobrins::events
