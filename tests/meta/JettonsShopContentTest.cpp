#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/ChestsConfig.h"
#include "config/ContentDocument.h"
#include "config/JettonsShopConfig.h"
#include "config/JettonsShopConfigExtensions.h"
#include "config/UniversalRewardType.h"
#include "meta/jettons/JettonsShopService.h"
#include "meta/rewards/UniversalRewardConfig.h"
#include "platform/device/FileSystem.h"

namespace tobrins::meta::jettons {
namespace {

// Every mode's jettons shop can be shown and bought from: each slot sits in a group of the config
// whose title the string table holds, pays a reward the reward system can pay (a chest of the
// mode's chests), and there is at least one extra reward, each further along than the last.
TEST(JettonsShopContentTest, EveryModesShopShowsAndPaysItsSlotsAndExtraRewards) {
    const std::optional<std::string> strings = platform::device::FileSystem::ReadAllText(
        std::string(TOBRINS_SOURCE_DIR) + "/content/locale/Localisation.csv");
    ASSERT_TRUE(strings.has_value());
    for (const std::string directory : {"1.0/main/", "1.0/events/Desert/"}) {
        SCOPED_TRACE(directory);
        const auto shop = config::contentdocument::ReadContentDocument<config::JettonsShopConfig>(
            directory + "JettonsShopConfig.json");
        const auto chests = config::contentdocument::ReadContentDocument<config::ChestsConfig>(
            directory + "ChestsConfig.json");
        ASSERT_NE(shop, nullptr);
        ASSERT_NE(chests, nullptr);
        EXPECT_TRUE(config::JettonsShopConfigExtensions::IsValid(shop.get()));

        auto checkReward = [&chests](const config::ContentConfig& content, const std::string& what) {
            const rewards::UniversalRewardConfig reward =
                rewards::UniversalRewardConfig::FromContent(content, JettonsShopService::RewardSource);
            EXPECT_FALSE(reward.IsCorrupted()) << what;
            if (content.RewardType == config::UniversalRewardType::Chest) {
                EXPECT_TRUE(chests->contains(reward.Id)) << what << " names chest " << reward.Id;
            }
        };
        for (const auto& [id, group] : shop->Groups) {
            EXPECT_NE(strings->find("\n" + group.TitleToken + ";"), std::string::npos) << id;
        }
        for (const auto& [id, slot] : shop->Slots) {
            EXPECT_TRUE(shop->Groups.contains(slot.Group)) << id;
            EXPECT_GE(slot.Price.Amount, 0) << id;
            if (slot.Price.Resource == config::UniversalRewardType::None) {
                EXPECT_FALSE(slot.Price.IapId.value_or("").empty()) << id;
            }
            checkReward(slot.Reward, id);
        }
        ASSERT_FALSE(shop->ExtraRewards.empty());
        int previous = 0;
        for (const config::JettonsShopExtraReward& entry : shop->ExtraRewards) {
            EXPECT_GT(entry.Jettons, previous);
            previous = entry.Jettons;
            checkReward(entry.Reward, "extra reward at " + std::to_string(entry.Jettons));
        }
    }
}

}  // namespace
}  // namespace tobrins::meta::jettons
