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

// The default pack's AB tests are over, so every player gets the winning group and no config of
// the pack needs a second variant.
TEST(AbTestContentTest, TheDefaultAbTestsReadAndAreAllOver) {
    const std::string text = ReadContent("app/ABTestConfigs.json");
    ASSERT_FALSE(text.empty());
    platform::log::ScopedLogCapture log;
    const auto tests = ConfigUtility::Parse<ABTestConfigs>(text);
    ASSERT_NE(tests, nullptr);
    tests->Initialize();
    EXPECT_EQ(log.Count(platform::log::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(platform::log::LogLevel::Warning), 0u);
    ASSERT_FALSE(tests->empty());

    common::ServerTime::SetCurrentUtcSource([] { return std::int64_t{1'750'000'000}; });
    for (const auto& [key, test] : *tests) {
        EXPECT_EQ(key, test.Id);
        EXPECT_TRUE(test.IsEnded()) << key;
        EXPECT_EQ(test.DefaultGroup, AbTestGroup::A) << key;
        EXPECT_FALSE(test.GroupDistribution.empty()) << key;
    }
    common::ServerTime::SetCurrentUtcSource({});
    const ABTestConfig& shop = tests->at("shop_prices_2024");
    EXPECT_EQ(shop.TestedConfigs, (std::vector<std::string>{"SHOP"}));
    EXPECT_EQ(shop.WeightsSum(), 100);
}

}  // namespace
}  // namespace tobrins::config
