#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/GlobalConfigContainer.h"
#include "state/SpecificConfigContainer.h"
#include "meta/rewards/PortalRewardsService.h"
#include "platform/json/Json.h"
#include "state/GlobalUserDataContainer.h"
#include "userdata/MysteryPageResource.h"
#include "userdata/SaverTestSupport.h"
#include "state/UserDataContainer.h"

namespace tobrins::meta::rewards {
namespace {

using state::GlobalConfigContainer;
using config::PortalRewardConfig;
using state::SpecificConfigContainer;

using platform::log::LogLevel;
using Cards = std::vector<std::string>;

// The portals of levels 1 to 3 (level indexes 0 to 2), listed out of order, and a key 0 that no
// portal has but that the unlocked cards still count.
constexpr const char* kPortals = R"({
  "0": {"chestIds": [], "cardIds": ["starter"]},
  "2": {"chestIds": ["iron_chest"], "cardIds": ["drill", "twice"]},
  "1": {"chestIds": ["wooden_chest", "iron_chest"], "cardIds": ["pick"]},
  "3": {"chestIds": [], "cardIds": ["twice", "lamp"]}
})";

class PortalRewardsServiceTest : public userdata::test_support::SaverFixture {
protected:
    PortalRewardsServiceTest() {
        configs.PortalReward = *platform::json::FromJson<PortalRewardConfig>(kPortals);
        configs.Parameters.MinLevelForBookInRewardBetweenLevels = 5;
        log_.Clear();
    }

    std::int32_t RememberedLevel() { return mode.Persistent().ReadOnly().LastLevelWithMisterypage(); }

    SpecificConfigContainer configs;
    GlobalConfigContainer globalConfigs;
    state::GlobalUserDataContainer global{saver_, "1.0.0"};
    state::UserDataContainer mode{configs, saver_, global, globalConfigs};
    PortalRewardsService portals{configs.PortalReward, configs.Parameters, mode.Persistent(), mode};
};

TEST_F(PortalRewardsServiceTest, CardsAreUnlockedByThePortalsBeforeTheLevel) {
    EXPECT_EQ(portals.GetUnlockCardsByLevel(0), (Cards{"pick"}));
    EXPECT_EQ(portals.GetUnlockCardsByLevel(1), (Cards{"drill", "twice"}));
    EXPECT_EQ(portals.GetUnlockCardsByLevel(7), Cards{});
    EXPECT_EQ(portals.GetAllUnlockedCardsByLevel(0), (Cards{"starter"}));
    EXPECT_EQ(portals.GetAllUnlockedCardsByLevel(2), (Cards{"starter", "pick", "drill", "twice"}));

    // The level a card unlocks at is the first the config lists it for.
    EXPECT_EQ(portals.GetCardUnlockLevel("twice"), 2);
    EXPECT_EQ(portals.GetCardUnlockLevel("pick"), 1);
    EXPECT_EQ(portals.GetCardUnlockLevel("unknown"), 0);
    EXPECT_TRUE(log_.Contains("Couldn't get unlock level for card CardId:unknown", LogLevel::Error));
}

TEST_F(PortalRewardsServiceTest, TheChestIsTheFirstOfTheLevelsPortal) {
    EXPECT_EQ(portals.GetRewardChestId(0), "wooden_chest");
    EXPECT_EQ(portals.GetRewardChestId(1), "iron_chest");
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
    EXPECT_EQ(portals.GetRewardChestId(2), "");
    EXPECT_EQ(portals.GetRewardChestId(10), "");
    EXPECT_EQ(log_.Count(LogLevel::Error), 2u);
}

// The page between levels is granted once per level, from the minimum level on; remembering marks
// the level at once, even one too low for a page.
TEST_F(PortalRewardsServiceTest, AMysteryPageIsGivenOncePerLevelFromTheMinimumOn) {
    EXPECT_TRUE(portals.GetRegularRewards(3, true).empty());
    EXPECT_EQ(RememberedLevel(), 3);
    const auto saved = Read(MainFile("persistent.json"));
    ASSERT_TRUE(saved.has_value());
    const platform::json::Value record = platform::json::Parse(*saved);
    const platform::json::Value* remembered = record.Find("lastLevelWithMisteryBook");
    ASSERT_NE(remembered, nullptr);
    EXPECT_EQ(remembered->AsInt64(), 3);

    EXPECT_TRUE(portals.GetRegularRewards(3, false).empty());
    EXPECT_TRUE(portals.GetRegularRewards(3, true).empty());

    // Shown without being granted: the level is not marked.
    const auto shown = portals.GetRegularRewards(4, false);
    ASSERT_EQ(shown.size(), 1u);
    const auto* page = dynamic_cast<const userdata::MysteryPageResource*>(shown.front().get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Value(), platform::numeric::BigInteger(1));
    EXPECT_EQ(RememberedLevel(), 3);

    EXPECT_EQ(portals.GetRegularRewards(4, true).size(), 1u);
    EXPECT_EQ(RememberedLevel(), 4);
    EXPECT_TRUE(portals.GetRegularRewards(4, false).empty());
}

}  // namespace
}  // namespace tobrins::meta::rewards
