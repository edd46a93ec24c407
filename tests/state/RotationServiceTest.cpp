/*
 * Draws event rotations from two weight tables and checks which id is stored, what is recorded
 * beside it and what is logged. The fixture puts both tables into one config container and lets
 * the newer and the older rotation service write to the same rotation data, so the result of
 * either can be read in one place. One counter takes the announcements of both. The parameterized
 * cases run a single draw on a fresh fixture, while the later tests chain draws to see what a
 * failed or an older draw leaves behind.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "config/CoolnessConfig.h"
#include "config/OldCoolnessConfig.h"
#include "events/OldCoolnessService.h"
#include "platform/json/Json.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalConfigSet.h"
#include "state/GlobalUserDataContainer.h"
#include "state/OldRotationService.h"
#include "state/RotationService.h"
#include "userdata/SaverTestSupport.h"

namespace tobrins::config {
namespace {

using common::EventType;
using platform::log::LogLevel;

// The rotation table of the Desert: complexity "0" with two coolness bands, complexity "1" with
// one band whose weights are all zero, complexity "2" with a band of weights 0 and 5, complexity
// "3" with no band at all; the Candy has an empty table.
constexpr const char* kRotationTable = R"({
  "rotation": {
    "Desert": {
      "0": [
        {"coolness": ["0", "1"], "weights": {"low": 1.0}},
        {"coolness": ["2", "3"], "weights": {"high": 1.0}}
      ],
      "1": [{"coolness": ["0"], "weights": {"first": 0.0, "second": 0.0}}],
      "2": [{"coolness": ["0"], "weights": {"never": 0.0, "always": 5.0}}],
      "3": []
    },
    "Candy": {}
  }
})";

// Keyed by coolness first and event second, with no complexity level. Coolness 1 leaves one id to
// draw, coolness 2 has nothing but zero weights, and any other coolness is not listed.
constexpr const char* kOldWeights = R"({
  "weights": {
    "1": {"Desert": {"old_low": 1.0}},
    "2": {"Desert": {"zero_a": 0.0, "zero_b": 0.0}}
  }
})";

// The using declaration makes SetCoolness public here, so a test can choose the coolness that the
// older draw looks up.
class SettableOldCoolness final : public events::OldCoolnessService {
public:
    using OldCoolnessService::SetCoolness;
};

class RotationServiceTest : public userdata::test_support::SaverFixture {
protected:
    // The members are built before this body runs, so both services start over a container that
    // has not been given these configs yet. The draws work because the configs are replaced before
    // a test calls them.
    RotationServiceTest() {
        state::GlobalConfigSet set;
        set.CoolnessConfig =
            std::make_shared<CoolnessConfig>(*platform::json::FromJson<CoolnessConfig>(kRotationTable));
        set.OldCoolnessConfig =
            std::make_shared<OldCoolnessConfig>(*platform::json::FromJson<OldCoolnessConfig>(kOldWeights));
        configs.ReplaceConfigs(std::move(set));
        rotations.OnRotationSet().Subscribe([this](platform::reactive::Unit) { ++rotationsSet; });
        oldRotations.OnRotationSet().Subscribe([this](platform::reactive::Unit) { ++rotationsSet; });
        // Drops what the setup logged, so that the check for zero errors covers the draw alone.
        log_.Clear();
    }

    // Reads through the newer service even after an older draw, which works because both were
    // given the same rotation data. Folding the bool and the out-parameter into one optional lets
    // a single comparison cover whether an id is stored and which.
    std::optional<std::string> Stored(EventType eventType) const {
        std::string id;
        if (!rotations.TryGetRotation(eventType, id)) {
            return std::nullopt;
        }
        return id;
    }

    // The order of these members matters: the two services are built from the three above them,
    // which must exist first and go last.
    state::GlobalConfigContainer configs;
    state::GlobalUserDataContainer global{saver_, "1.0.0"};
    SettableOldCoolness oldCoolness;
    state::RotationService rotations{configs, global.RotationData()};
    state::OldRotationService oldRotations{configs, global.RotationData(), oldCoolness};
    int rotationsSet = 0;
};

struct DrawCase {
    // Becomes the end of the test's name, so it has to be unique among the cases and hold only
    // letters and digits.
    const char* name;
    EventType eventType;
    const char* complexity;
    std::int32_t coolness;
    const char* stored;  // nullptr: nothing is stored
    const char* log;     // the error the draw logs; empty for none
};

class RotationDrawTest : public RotationServiceTest, public testing::WithParamInterface<DrawCase> {};

TEST_P(RotationDrawTest, DrawsStoresAndAnnouncesTheRotation) {
    const DrawCase& draw = GetParam();
    rotations.SetRotation(draw.eventType, draw.complexity, draw.coolness);

    if (draw.stored == nullptr) {
        EXPECT_EQ(Stored(draw.eventType), std::nullopt);
        EXPECT_EQ(rotationsSet, 0);
    } else {
        EXPECT_EQ(Stored(draw.eventType), std::optional<std::string>(draw.stored));
        EXPECT_EQ(rotationsSet, 1);
        // The record keeps what was asked for, not what the fallback used: coolness 50 stores
        // "low" but is recorded as 50, and complexity "9" is recorded as "9" although its id comes
        // from "0".
        const auto& record = global.RotationData().ReadOnly();
        EXPECT_EQ(record.GetCoolnessOnLastRotationSet(draw.eventType), draw.coolness);
        EXPECT_EQ(record.GetComplexityIdOnLastRotationSet(draw.eventType), draw.complexity);
        EXPECT_TRUE(
            log_.Contains(std::string("Event Configs Rotation> New rotation is set!: ") + draw.stored));
    }
    if (*draw.log == '\0') {
        EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
    } else {
        EXPECT_TRUE(log_.Contains(draw.log, LogLevel::Error)) << draw.log;
    }
}

// The fallbacks go step by step. Coolness 50 fits no band and gives "low" from the first one.
// Complexity "9" takes the bands of "0", where coolness 2 still picks the second band, hence
// "high". Weights that are all zero give the first id. Where there is no band at all, nothing is
// left to fall back to.
INSTANTIATE_TEST_SUITE_P(
    Cases, RotationDrawTest,
    testing::Values(
        DrawCase{"FirstBand", EventType::Desert, "0", 1, "low", ""},
        DrawCase{"SecondBand", EventType::Desert, "0", 3, "high", ""},
        DrawCase{
            "CoolnessOutOfEveryBand", EventType::Desert, "0", 50, "low",
            "RotationService Event: Desert ComplexityId: 0 Coolness Not In Range: 50. Take default value."},
        DrawCase{"UnknownComplexity", EventType::Desert, "9", 2, "high",
                 "RotationService Complexity Id:9 Not Found for event: Desert. Take default value."},
        DrawCase{"AllWeightsZero", EventType::Desert, "1", 0, "first",
                 "RotationService Event: Desert ComplexityId: 1 Coolness: 0 "
                 "Can't Calculate Bag. Take default value."},
        DrawCase{"AZeroWeightIsNeverDrawn", EventType::Desert, "2", 0, "always", ""},
        DrawCase{"NoBandToDrawFrom", EventType::Desert, "3", 0, nullptr, "has no rotations to draw from"},
        DrawCase{"EmptyTableOfTheEvent", EventType::Candy, "0", 0, nullptr,
                 "RotationService Complexity Id:0 Not Found for event: Candy"},
        DrawCase{"EventWithoutTable", EventType::Zombie, "0", 0, nullptr,
                 "RotationService FATAL Issue rotation config Not Found for event: Zombie"}),
    [](const testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

TEST_F(RotationServiceTest, AFailedDrawLeavesTheRotationBefore) {
    rotations.SetRotation(EventType::Desert, "0", 1);
    // Complexity "3" has an empty list of bands, so this draw ends without an id and must neither
    // clear "low" nor announce anything.
    rotations.SetRotation(EventType::Desert, "3", 0);
    EXPECT_EQ(Stored(EventType::Desert), std::optional<std::string>("low"));
    EXPECT_EQ(rotationsSet, 1);
}

TEST_F(RotationServiceTest, TheOlderDrawFollowsTheOldCoolnessWeights) {
    oldCoolness.SetCoolness(1);
    // The coolness 3 belongs to this draw alone. The older one takes no coolness argument and uses
    // the 1 set above, so the record goes from 3 to 1.
    rotations.SetRotation(EventType::Desert, "0", 3);
    oldRotations.SetRotation(EventType::Desert);
    EXPECT_EQ(Stored(EventType::Desert), std::optional<std::string>("old_low"));
    const auto& record = global.RotationData().ReadOnly();
    EXPECT_EQ(record.GetCoolnessOnLastRotationSet(EventType::Desert), 1);
    // The older draw knows no complexity: the one stored before stays.
    EXPECT_EQ(record.GetComplexityIdOnLastRotationSet(EventType::Desert), "0");

    // Weights that cannot be drawn from give their first id.
    oldCoolness.SetCoolness(2);
    oldRotations.SetRotation(EventType::Desert);
    EXPECT_EQ(Stored(EventType::Desert), std::optional<std::string>("zero_a"));

    // A coolness the config does not list stores no rotation at all.
    oldCoolness.SetCoolness(7);
    oldRotations.SetRotation(EventType::Desert);
    std::string id = "unchanged";
    EXPECT_FALSE(oldRotations.TryGetRotation(EventType::Desert, id));
    EXPECT_EQ(global.RotationData().ReadOnly().GetCoolnessOnLastRotationSet(EventType::Desert), 7);
    // One newer draw and three older ones: the older service announces even the draw that left no
    // id, unlike the newer one.
    EXPECT_EQ(rotationsSet, 4);
}

}  // namespace
}  // namespace tobrins::config
