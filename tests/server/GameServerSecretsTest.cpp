#include "server/GameServerSecrets.h"

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "config/AppConfig.h"
#include "platform/device/FileSystem.h"
#include "platform/json/Json.h"

namespace tobrins::server {
namespace {

// The shared texts are settings: the default pack gives them, and a document without them (an
// older pack) still reads, leaving them empty rather than failing the start.
TEST(GameServerSecretsTest, TheDefaultPackGivesTheSharedSettings) {
    const std::optional<std::string> text = platform::device::FileSystem::ReadAllText(
        std::filesystem::path(TOBRINS_SOURCE_DIR) / "content/configs/app/AppConfig.json");
    ASSERT_TRUE(text.has_value());
    const std::optional<config::AppConfig> app = platform::json::FromJson<config::AppConfig>(*text);
    ASSERT_TRUE(app.has_value());
    const GameServerSecrets secrets = GameServerSecrets::From(*app);
    EXPECT_EQ(secrets.AuthKeySalt.size(), 41U);
    EXPECT_NE(secrets.SignCrownsFactor, 0);
    EXPECT_NE(secrets.SignUserIdFactor, 0);

    platform::json::Value older = platform::json::Parse(*text);
    for (const char* key :
         {"gameServerAuthKeySalt", "gameServerSignCrownsFactor", "gameServerSignUserIdFactor"}) {
        older.Erase(key);
    }
    const std::optional<config::AppConfig> withoutThem = platform::json::FromDom<config::AppConfig>(older);
    ASSERT_TRUE(withoutThem.has_value());
    EXPECT_TRUE(GameServerSecrets::From(*withoutThem).AuthKeySalt.empty());
}

}  // namespace
}  // namespace tobrins::server
