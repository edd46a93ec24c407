/*
 * Tests how a player's coolness selects rotations, in the older weight table and in the newer
 * banded one. The older table is looked up by coolness and then event type, and a miss on either
 * step logs an error and yields no weights. In the newer config each band holds a set of coolness
 * values as text, which a rotation compares with the number asked for. Both configs are parsed
 * from inline JSON, so key names and entry order are covered as well.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>

#include "config/CoolnessConfig.h"
#include "config/OldCoolnessConfig.h"
#include "config/Rotation.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::config::coolnessandrotationtest {

using common::EventType;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

// Coolness 1 is absent and coolness 0 has no Zombie table, which the tests for missing entries
// rely on. If parsing fails, an empty config is returned, so the callers' expectations fail
// instead of an empty optional being dereferenced.
OldCoolnessConfig OldConfig() {
    const std::optional<OldCoolnessConfig> config = platform::json::FromJson<OldCoolnessConfig>(R"({
        "weights": {
            "0": {"Desert": {"desert_1": 1.0}},
            "2": {"Desert": {"desert_1": 0.25, "desert_2": 0.75}, "Zombie": {"zombie_1": 1.0}}
        }})");
    return config ? *config : OldCoolnessConfig{};
}

TEST(OldCoolnessConfigTest, GetWeightsAnswersTheTableOfTheCoolnessAndEventType) {
    const OldCoolnessConfig config = OldConfig();
    ScopedLogCapture log;
    const OldCoolnessConfig::RotationWeights weights = config.GetWeights(2, EventType::Desert);
    ASSERT_EQ(weights.size(), 2u);
    EXPECT_EQ(weights.begin()->first, "desert_1");  // in the config's order: the first is the fallback
    EXPECT_FLOAT_EQ(weights.at("desert_2"), 0.75F);
    EXPECT_EQ(config.GetWeights(0, EventType::Desert).size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

struct MissingCase {
    std::int32_t coolness;
    EventType eventType;
    const char* message;
};

// The coolness is judged before the event type, so each miss gives one message: 1, 50 and -1 fail
// on the coolness, while 0 with Zombie and 2 with Main pass that step and fail on the type.
TEST(OldCoolnessConfigTest, AnUnlistedCoolnessOrEventTypeIsLoggedWithTheTableAndGivesNoWeights) {
    const MissingCase cases[] = {
        {1, EventType::Desert, "Coolness> Unexpected coolness provided 1"},
        {50, EventType::Desert, "Coolness> Unexpected coolness provided 50"},
        {-1, EventType::Desert, "Coolness> Unexpected coolness provided -1"},
        {0, EventType::Zombie, "Coolness> Unexpected event type provided Zombie"},
        {2, EventType::Main, "Coolness> Unexpected event type provided Main"},
    };
    const OldCoolnessConfig config = OldConfig();
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.message);
        // A new capture for each case keeps the count of exactly one error from including earlier
        // cases.
        ScopedLogCapture log;
        EXPECT_TRUE(config.GetWeights(c.coolness, c.eventType).empty());
        ASSERT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(c.message, LogLevel::Error));
        EXPECT_TRUE(log.Contains("\"zombie_1\"", LogLevel::Error));  // the whole table goes with it
    }
}

TEST(RotationTest, MatchWithCoolnessComparesTheDecimalText) {
    struct Case {
        std::set<std::string> values;
        std::int32_t coolness;
        bool matches;
    };
    // Matching is on exact text, not on numeric value: 3 matches "3" but neither "03" nor "3 "
    // with its trailing space. An empty set matches no coolness, not every one.
    const Case cases[] = {
        {{"3", "4"}, 3, true},
        {{"3", "4"}, 4, true},
        {{"3", "4"}, 5, false},
        {{"03"}, 3, false},
        {{"3 "}, 3, false},
        {{"-1"}, -1, true},
        {{"2147483647"}, std::numeric_limits<std::int32_t>::max(), true},
        {{}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coolness);
        Rotation rotation;
        rotation.CoolnessValues = c.values;
        EXPECT_EQ(rotation.MatchWithCoolness(c.coolness), c.matches);
    }
}

TEST(CoolnessConfigTest, ReadsTheRotationTableByEventTypeAndComplexity) {
    const std::optional<CoolnessConfig> config = platform::json::FromJson<CoolnessConfig>(R"({
        "gemDollarExchangeRate": 0.01,
        "adCoolness": {"1": {"5": 2}},
        "rotation": {"Desert": {"1": [
            {"coolness": ["0", "1"], "weights": {"desert_b": 0, "desert_a": 5}},
            {"coolness": [2, "3"], "weights": {"desert_a": 1}}]}}})");
    ASSERT_TRUE(config.has_value());
    EXPECT_FLOAT_EQ(config->GemDollarExchangeRate, 0.01F);
    EXPECT_EQ(config->AdCoolness.at(1).at(5), 2);
    const auto& bands = config->Rotation.at(EventType::Desert).at("1");
    ASSERT_EQ(bands.size(), 2u);
    // desert_b stays first because the document lists it first, although it sorts after desert_a
    // and its weight is 0.
    EXPECT_EQ(bands[0].Weights.begin()->first, "desert_b");
    EXPECT_TRUE(bands[1].MatchWithCoolness(2));  // a number in the set is read as its text
    EXPECT_FALSE(bands[0].MatchWithCoolness(2));
}

}  // namespace tobrins::config::coolnessandrotationtest
