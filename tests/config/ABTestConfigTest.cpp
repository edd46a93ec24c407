/*
 * Checks how A/B test settings turn from raw text fields into usable ones. Initialize on a single
 * test parses the group weights, the tested config names and the start version, and throws
 * ABTestConfigError when one cannot be used. Initialize on the whole collection logs such a test
 * and removes it, so the others still work. The time window is judged against the clock shared
 * through ServerTime, which a test replaces and must put back before it ends.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "config/ABTestConfigs.h"
#include "config/ConfigUtility.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::config {
namespace {

using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using Distribution = std::vector<std::pair<AbTestGroup, std::int32_t>>;

// Copies the entries into a list, so that a comparison covers their order as well as their
// weights.
Distribution DistributionOf(const ABTestConfig& test) {
    return Distribution(test.GroupDistribution.begin(), test.GroupDistribution.end());
}

// Fills the other needed fields with usable values, so that a refusal can be traced to the field a
// case changes. Calling Initialize is left to the test.
ABTestConfig TestWithGroups(std::string groups) {
    ABTestConfig test;
    test.Id = "test";
    test.Groups = std::move(groups);
    test.TestedConfigsString = "shop";
    return test;
}

TEST(ABTestConfigTest, GroupWeightsAreReadInTheirWrittenOrder) {
    struct Case {
        const char* groups;
        Distribution expected;
        std::int32_t sum;
    };
    // The second row shows that spaces around names and numbers are ignored and that H stays
    // before B because it is written first. In the third a weight of 0 is accepted, since the sum
    // is still above 0.
    const Case cases[] = {
        {"A:50,B:30,C:20", {{AbTestGroup::A, 50}, {AbTestGroup::B, 30}, {AbTestGroup::C, 20}}, 100},
        {"H:1, B : 3", {{AbTestGroup::H, 1}, {AbTestGroup::B, 3}}, 4},
        {"A:0,B:100", {{AbTestGroup::A, 0}, {AbTestGroup::B, 100}}, 100},
    };
    for (const Case& c : cases) {
        ABTestConfig test = TestWithGroups(c.groups);
        test.Initialize();
        EXPECT_EQ(DistributionOf(test), c.expected) << c.groups;
        EXPECT_EQ(test.WeightsSum(), c.sum) << c.groups;
    }
}

TEST(ABTestConfigTest, UnusableGroupWeightsAreRefusedAndLeaveNothingBehind) {
    const char* cases[] = {
        "",                  // no groups at all
        "A50",               // no weight
        "X:10",              // no such group
        "a:10",              // names are written as in the enumeration
        "A:ten",             // no number
        "A:1.5",             // no integer
        "A:-1,B:5",          // a negative weight
        "A:10,A:20",         // a group twice
        "A:0,B:0",           // nobody could be drawn
        "A:10,",             // an empty part
        "A:2147483647,B:1",  // beyond a 32-bit sum
    };
    for (const char* groups : cases) {
        ABTestConfig test = TestWithGroups(groups);
        EXPECT_THROW(test.Initialize(), ABTestConfigError) << groups;
        // Both containers must be empty after the throw, even though the tested config text "shop"
        // is usable by itself, so no half-read test is left.
        EXPECT_TRUE(test.GroupDistribution.empty()) << groups;
        EXPECT_TRUE(test.TestedConfigs.empty()) << groups;
    }
}

TEST(ABTestConfigTest, TestedConfigNamesAreTrimmedAndUpperCase) {
    struct Case {
        std::optional<std::string> text;
        std::vector<std::string> expected;  // empty: refused
    };
    const Case cases[] = {
        {" cones , eventChests", {"CONES", "EVENTCHESTS"}},
        {"shop", {"SHOP"}},
        {"", {""}},  // matches no config
        {std::nullopt, {}},
    };
    for (const Case& c : cases) {
        ABTestConfig test = TestWithGroups("A:1");
        test.TestedConfigsString = c.text;
        // An empty expectation stands for a refusal. The row with an empty text is not one of
        // these: it expects a list of one name, the empty one, whereas an absent text is refused.
        if (c.expected.empty()) {
            EXPECT_THROW(test.Initialize(), ABTestConfigError);
        } else {
            test.Initialize();
            EXPECT_EQ(test.TestedConfigs, c.expected);
        }
    }
}

TEST(ABTestConfigTest, AnIdAndAStartVersionThatIsAVersionAreNeeded) {
    struct Case {
        const char* id;
        const char* startVersion;
        bool usable;
    };
    // The start version may be left empty, but a given one must parse as a version, which takes at
    // least two numbers; "1" is therefore refused. An empty id is refused even when everything
    // else is usable.
    const Case cases[] = {
        {"test", "", true}, {"test", "1.2", true}, {"test", "1.2.3.4", true},
        {"", "", false},    {"test", "1", false},  {"test", "1.x", false},
    };
    for (const Case& c : cases) {
        ABTestConfig test = TestWithGroups("A:1");
        test.Id = c.id;
        test.StartBalanceVersion = c.startVersion;
        if (c.usable) {
            EXPECT_NO_THROW(test.Initialize()) << c.id << " " << c.startVersion;
        } else {
            EXPECT_THROW(test.Initialize(), ABTestConfigError) << c.id << " " << c.startVersion;
        }
    }
}

TEST(ABTestConfigTest, TheTimeWindowIsReadAgainstTheServerClockAtEachCall) {
    ABTestConfig test;
    test.StartTime = 100;
    test.EndTime = 200;
    struct Case {
        std::int64_t now;
        bool started, ended, active;
    };
    // Neither bound counts as passed when the clock equals it: at 100 the test has not started and
    // at 200 it has not ended, so it is active from 101 up to and including 200.
    const Case cases[] = {
        {99, false, false, false}, {100, false, false, false}, {101, true, false, true},
        {200, true, false, true},  {201, true, true, false},
    };
    std::int64_t now = 0;
    // The source captures now by reference, so assigning now in the loop moves the clock without
    // setting a new source.
    common::ServerTime::SetCurrentUtcSource([&now] { return now; });
    for (const Case& c : cases) {
        now = c.now;
        EXPECT_EQ(test.IsStarted(), c.started) << c.now;
        EXPECT_EQ(test.IsEnded(), c.ended) << c.now;
        EXPECT_EQ(test.IsActive(), c.active) << c.now;
    }
    // The source refers to a local variable, so it must be replaced before this function returns;
    // otherwise a later test could read the clock through a dead reference.
    common::ServerTime::SetCurrentUtcSource({});
}

TEST(ABTestConfigTest, OnlyTestsForAnyPlatformOrAndroidRunHere) {
    ABTestConfig test;
    for (const auto& [platform, ok] :
         {std::pair{ABTestPlatform::Any, true}, std::pair{ABTestPlatform::Android, true},
          std::pair{ABTestPlatform::iOS, false}}) {
        test.Platform = platform;
        EXPECT_EQ(ABTestConfig::IsPlatformOk(test), ok);
    }
}

TEST(ABTestConfigsTest, TheDocumentIsReadByItsKeysAndBrokenTestsAreLeftOut) {
    const auto tests = ConfigUtility::Parse<ABTestConfigs>(R"({
        "cones_test": {"id": "cones_test", "isForNewUsersOnly": true, "startTime": 1700000000,
                       "endTime": 1800000000, "startBalanceVersion": "1.2", "defaultOrWonGroup": "B",
                       "groups": "A:50,B:50", "testedConfigs": "cones", "isOnlyForMainGame": true,
                       "campaigns": {"spring_ads": "C", "summer": 3}, "platform": "Android"},
        "broken": {"id": "broken", "groups": "A:0", "testedConfigs": "shop"},
        "shop_test": {"id": "shop_test", "groups": "C:1,D:2", "testedConfigs": "shop", "platform": 2}})");
    ASSERT_NE(tests, nullptr);
    // Capturing starts after parsing, so the one error counted comes from Initialize: the weights
    // "A:0" are read as plain text at first and refused only there, because they sum to 0.
    ScopedLogCapture log;
    tests->Initialize();
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("ABTEST => Test with key broken is left out of the AB tests", LogLevel::Error));

    std::vector<std::string> keys;
    for (const auto& [key, test] : *tests) {
        keys.push_back(key);
    }
    // The broken test stands between the other two in the document, so its removal must neither
    // skip nor drop a neighbour.
    EXPECT_EQ(keys, (std::vector<std::string>{"cones_test", "shop_test"}));

    const ABTestConfig& cones = tests->at("cones_test");
    EXPECT_EQ(cones.Id, "cones_test");
    EXPECT_TRUE(cones.IsForNewUsersOnly);
    EXPECT_EQ(cones.StartTime, 1700000000);
    EXPECT_EQ(cones.EndTime, 1800000000);
    EXPECT_EQ(cones.StartBalanceVersion, "1.2");
    // This member is filled from the key defaultOrWonGroup, so the names in the document and in
    // the code differ here.
    EXPECT_EQ(cones.DefaultGroup, AbTestGroup::B);
    EXPECT_TRUE(cones.IsOnlyForMainGame);
    EXPECT_EQ(cones.Campaigns.at("spring_ads"), AbTestGroup::C);
    // Groups may be written by name or by number: the document has 3 here, which counts from A as
    // 0 and gives D.
    EXPECT_EQ(cones.Campaigns.at("summer"), AbTestGroup::D);
    EXPECT_EQ(cones.Platform, ABTestPlatform::Android);
    EXPECT_EQ(cones.TestedConfigs, (std::vector<std::string>{"CONES"}));
    EXPECT_EQ(DistributionOf(cones), (Distribution{{AbTestGroup::A, 50}, {AbTestGroup::B, 50}}));

    const ABTestConfig& shop = tests->at("shop_test");
    // Written as the number 2, while the other test gives its platform by name.
    EXPECT_EQ(shop.Platform, ABTestPlatform::iOS);
    EXPECT_EQ(shop.DefaultGroup, AbTestGroup::A);  // the constructor's
    EXPECT_FALSE(shop.IsOnlyForMainGame);
}

}  // namespace
}  // namespace tobrins::config
