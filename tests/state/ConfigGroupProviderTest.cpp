/*
 * Checks which AB-test group the provider gives a player for a config name. Each test fills a
 * world with AB tests and the player's assignments, asks for names and compares both the group and
 * the log. Group A is the answer whenever no test applies, and the log tells the reasons apart:
 * silence if no test lists the name, a warning if the player has no group, a plain line if the
 * test is for the main game only. The current event is static state that outlives a test, so the
 * fixture resets it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfigTestSupport.h"
#include "events/EventsService.h"
#include "platform/log/ScopedLogCapture.h"
#include "state/ConfigGroupProvider.h"

namespace tobrins::config {
namespace {

using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using test_support::MakeTest;

// Runs the main game unless a case enters an event; always back in the main game afterwards.
class ConfigGroupProviderTest : public ::testing::Test {
protected:
    // Done in the destructor so that it also happens when an ASSERT leaves a test early. Otherwise
    // a later test would still run inside "desert_2024".
    ~ConfigGroupProviderTest() override { events::EventsService::SetCurrentEventId("Main"); }

    test_support::AbTestWorld world;
};

TEST_F(ConfigGroupProviderTest, WithoutTestsEveryConfigIsInGroupA) {
    ScopedLogCapture log;
    EXPECT_EQ(world.Groups().GetAbTestGroupForConfig("shop"), AbTestGroup::A);  // no AB-test config at all
    world.Tests();
    EXPECT_EQ(world.Groups().GetAbTestGroupForConfig("shop"), AbTestGroup::A);  // an empty one
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(ConfigGroupProviderTest, TheLastTestThatListsTheConfigOnThisPlatformDecides) {
    // Names are split at commas, blanks around them are dropped and case is ignored, so " chests
    // ,SHOP" lists both chests and shop.
    world.AddTest(MakeTest("first", "Shop, cones"));
    world.AddTest(MakeTest("second", " chests ,SHOP"));
    world.AddTest(MakeTest("ios_only", "shop,chests", false, ABTestPlatform::iOS));
    world.AddTest(MakeTest("android", "wheel", false, ABTestPlatform::Android));
    world.Player().Assign("first", AbTestGroup::B);
    world.Player().Assign("second", AbTestGroup::C);
    // The iOS test comes after both others that list shop and has a group of its own. If the
    // platform were not checked, shop and chests would give H instead of C.
    world.Player().Assign("ios_only", AbTestGroup::H);
    world.Player().Assign("android", AbTestGroup::D);

    struct Case {
        const char* configName;
        AbTestGroup expected;
    };
    const Case cases[] = {
        {"shop", AbTestGroup::C},   // listed by both: the later test wins; the iOS test does not count
        {"cones", AbTestGroup::B},  // listed by the first only
        {"CONES", AbTestGroup::B},  // names compare in upper case
        {"chests", AbTestGroup::C}, {"wheel", AbTestGroup::D}, {"cards", AbTestGroup::A},  // listed by none
        {"", AbTestGroup::A},
    };
    ScopedLogCapture log;
    for (const Case& c : cases) {
        EXPECT_EQ(world.Groups().GetAbTestGroupForConfig(c.configName), c.expected) << c.configName;
    }
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(ConfigGroupProviderTest, ATestWithoutThePlayersGroupGivesAWithAWarning) {
    // The test lists shop but the player is never assigned to it. The result is the same A as for
    // an unlisted name, so the warning is what sets the two apart.
    world.AddTest(MakeTest("unassigned", "shop"));
    ScopedLogCapture log;
    EXPECT_EQ(world.Groups().GetAbTestGroupForConfig("shop"), AbTestGroup::A);
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(log.Messages()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Messages()[0].text, "ABTEST => Has abTest config unassigned, but group not assigned!");
}

TEST_F(ConfigGroupProviderTest, AMainGameTestGivesAInAnEventExceptForTheEventRewardNames) {
    // The last argument limits the test to the main game. It lists eventChests next to the two
    // reward names to show that the exception covers just those two and not every name that begins
    // with "event".
    world.AddTest(MakeTest("main_only", "shop,eventKeyRewards,eventCrownRewards,eventChests", true));
    world.AddTest(MakeTest("everywhere", "cones"));
    world.Player().Assign("main_only", AbTestGroup::B);
    world.Player().Assign("everywhere", AbTestGroup::E);

    struct Case {
        const char* configName;
        AbTestGroup inMainGame;
        AbTestGroup inEvent;
    };
    const Case cases[] = {
        {"shop", AbTestGroup::B, AbTestGroup::A},
        {"eventChests", AbTestGroup::B, AbTestGroup::A},
        {"eventKeyRewards", AbTestGroup::B, AbTestGroup::B},
        {"eventCrownRewards", AbTestGroup::B, AbTestGroup::B},
        {"cones", AbTestGroup::E, AbTestGroup::E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.configName);
        events::EventsService::SetCurrentEventId("Main");
        EXPECT_EQ(world.Groups().GetAbTestGroupForConfig(c.configName), c.inMainGame);
        events::EventsService::SetCurrentEventId("desert_2024");
        // The capture starts after the main game query, so the count below belongs to the event
        // query alone.
        ScopedLogCapture log;
        EXPECT_EQ(world.Groups().GetAbTestGroupForConfig(c.configName), c.inEvent);
        // A row is restricted when the event changes its group. shop goes from B to A and logs one
        // line; eventKeyRewards stays B and logs none. The line names the test, main_only, and not
        // the config asked for.
        const bool restricted = c.inEvent != c.inMainGame;
        ASSERT_EQ(log.Messages().size(), restricted ? 1u : 0u);
        if (restricted) {
            EXPECT_EQ(log.Messages()[0].level, LogLevel::Log);
            EXPECT_EQ(log.Messages()[0].text,
                      "ABTEST => Found abTest for config: main_only, but test only for Main Game.");
        }
    }
}

TEST_F(ConfigGroupProviderTest, TheAnswerFollowsTheRecordWithoutCaching) {
    world.AddTest(MakeTest("shop_test", "shop"));
    world.Player().Assign("shop_test", AbTestGroup::B);
    EXPECT_EQ(world.Groups().GetAbTestGroupForConfig("shop"), AbTestGroup::B);
    // Only the assignment changes between the two queries. An answer kept from the first would
    // give B again instead of G.
    world.Player().Assign("shop_test", AbTestGroup::G);
    EXPECT_EQ(world.Groups().GetAbTestGroupForConfig("shop"), AbTestGroup::G);
}

}  // namespace
}  // namespace tobrins::config
