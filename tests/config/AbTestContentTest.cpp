#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "config/ABTestConfigs.h"
#include "config/ConfigUtility.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::config {
namespace {

std::string ReadContent(const std::string& path) {
    std::ifstream file(std::string(TOBRINS_SOURCE_DIR) + "/content/configs/" + path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The default pack's shop test is over, so every player gets its winning group; the piggy bank's
// test runs and puts every player in group B, the group that has the piggy bank; the event jettons'
// test puts new players in group B, which earns event jettons in the main game, and leaves the
// players from before it in group A; the vudovorav's does the same, group B being offered the drive.
TEST(AbTestContentTest, TheDefaultAbTestsReadWithTheirGroups) {
    const std::string text = ReadContent("app/ABTestConfigs.json");
    ASSERT_FALSE(text.empty());
    platform::log::ScopedLogCapture log;
    const auto tests = ConfigUtility::Parse<ABTestConfigs>(text);
    ASSERT_NE(tests, nullptr);
    tests->Initialize();
    EXPECT_EQ(log.Count(platform::log::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(platform::log::LogLevel::Warning), 0u);
    ASSERT_FALSE(tests->empty());

    struct Expected {
        const char* key;
        bool ended;
        AbTestGroup defaultGroup;
    };
    const std::vector<Expected> expected{{"shop_prices_2024", true, AbTestGroup::A},
                                         {"piggybank", false, AbTestGroup::B},
                                         {"jettons_from_main_test", false, AbTestGroup::A},
                                         {"vudovorav", false, AbTestGroup::A}};
    EXPECT_EQ(tests->size(), expected.size());
    common::ServerTime::SetCurrentUtcSource([] { return std::int64_t{1'750'000'000}; });
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.key);
        ASSERT_TRUE(tests->contains(e.key));
        const ABTestConfig& test = tests->at(e.key);
        EXPECT_EQ(test.Id, e.key);
        EXPECT_EQ(test.IsEnded(), e.ended);
        EXPECT_EQ(test.DefaultGroup, e.defaultGroup);
        EXPECT_FALSE(test.GroupDistribution.empty());
    }
    common::ServerTime::SetCurrentUtcSource({});
    const ABTestConfig& shop = tests->at("shop_prices_2024");
    EXPECT_EQ(shop.TestedConfigs, (std::vector<std::string>{"SHOP"}));
    EXPECT_EQ(shop.WeightsSum(), 100);
    const ABTestConfig& piggyBank = tests->at("piggybank");
    EXPECT_EQ(piggyBank.GroupDistribution.size(), 1u);
    EXPECT_TRUE(piggyBank.GroupDistribution.contains(AbTestGroup::B));
    const ABTestConfig& eventJettons = tests->at("jettons_from_main_test");
    EXPECT_TRUE(eventJettons.IsForNewUsersOnly);
    EXPECT_EQ(eventJettons.GroupDistribution.size(), 1u);
    EXPECT_TRUE(eventJettons.GroupDistribution.contains(AbTestGroup::B));
    const ABTestConfig& vudovorav = tests->at("vudovorav");
    EXPECT_TRUE(vudovorav.IsForNewUsersOnly);
    EXPECT_EQ(vudovorav.GroupDistribution.size(), 1u);
    EXPECT_TRUE(vudovorav.GroupDistribution.contains(AbTestGroup::B));
}

}  // namespace
}  // namespace tobrins::config
