/*
 * Checks how a cell's reward is fixed, looked up and paid, and how zones are described from map
 * gates and zone configs. The rewards manager runs against in-memory configs, a reward system that
 * records payments and a progress record on a test saver. Pre-generation stores an evaluated
 * amount under the cell's position; payment uses that entry if its kind still fits, or else asks
 * the configs. The zone provider joins the gate states held by the level controller with the
 * themes and unlock requirements from the configs.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdventureTestSupport.h"
#include "adventure/AdventureEntityInfo.h"
#include "adventure/AdventureLevelDataController.h"
#include "adventure/AdventurePremiumPassesConfig.h"
#include "adventure/AdventureProgressData.h"
#include "adventure/AdventureRewardsConfig.h"
#include "adventure/AdventureRewardsManager.h"
#include "adventure/AdventureUtils.h"
#include "adventure/AdventureZoneConfigs.h"
#include "adventure/AdventureZoneInfoProvider.h"
#include "adventure/IAdventureConfigs.h"
#include "adventure/IAdventureMapSource.h"
#include "adventure/IAdventureProgressProvider.h"
#include "adventure/IAdventureRewardSystem.h"
#include "platform/log/ScopedLogCapture.h"
#include "userdata/RecordTestSupport.h"

namespace tobrins::adventure {
namespace {

using common::EntityType;
using config::UniversalRewardType;
using meta::rewards::UniversalRewardConfig;
using platform::task::Task;
using State = AdventureEntityState;

// Every formula is worth 3 times the number it is; the payment is recorded and credited at once.
class RecordingRewardSystem final : public IAdventureRewardSystem {
public:
    // A config without a formula is worth 0. Changing worth between fixing and paying a reward
    // tells a stored amount from one evaluated anew.
    platform::numeric::BigInteger GetValue(const UniversalRewardConfig& config, bool) const override {
        return platform::numeric::BigInteger::Parse(config.ValueFormula.value_or("0")) * worth;
    }
    platform::numeric::BigInteger GetLevel(const UniversalRewardConfig&) const override { return 1; }
    // The callback runs before the coroutine ends, so a caller that waits for the result can read
    // what the callback set.
    Task<> GiveRewardAsync(UniversalRewardConfig reward, std::function<void()> onRewardIssued) override {
        paid.push_back(std::move(reward));
        onRewardIssued();
        co_return;
    }
    std::int32_t worth = 3;
    std::vector<UniversalRewardConfig> paid;
};

class ProgressRecords final : public IAdventureProgressProvider {
public:
    explicit ProgressRecords(userdata::UserDataSaver& saver) : proxy(saver) {}
    userdata::IUserDataProxy<AdventureProgressData>& AdventureProgress() override { return proxy; }
    userdata::UserDataProxy<AdventureProgressData> proxy;
};

AdventureRewardConfig CellRewardEntry(UniversalRewardType type, std::string amount, bool premium = false) {
    AdventureRewardConfig entry;
    entry.Zone = 1;
    entry.Type = type;
    entry.Amount = std::move(amount);
    entry.IsPremium = premium;
    return entry;
}

// Position {4, 17} is what makes the stored reward's key 4_17.
AdventureEntityInfo ExcavatedCell(EntityType type, bool premium = false, std::int32_t zone = 1) {
    AdventureEntity cell;
    cell.EntityType = type;
    cell.GridPosition = {4, 17};
    cell.IsPremium = premium;
    cell.State = State::Excavated;
    return AdventureEntityInfo{zone, cell};
}

class AdventureRewardsManagerTest : public userdata::test_support::RecordFixture {
protected:
    AdventureRewardsManagerTest() {
        configs_.rewards.insert_or_assign(1, std::vector<AdventureRewardConfig>{
                                                 CellRewardEntry(UniversalRewardType::Gem, "10"),
                                                 CellRewardEntry(UniversalRewardType::Chest, "2"),
                                                 CellRewardEntry(UniversalRewardType::Gem, "50", true),
                                             });
    }

    // Pays the cell's reward; whether the reward system credited it.
    bool Pay(const AdventureEntityInfo& info) {
        bool issued = false;
        // The callback holds issued by reference, so the task has to finish before this method
        // returns; GetResult sees to that.
        rewards_.GiveReward(info, [&issued] { issued = true; }).GetResult();
        return issued;
    }

    // Declaration order matters: the manager is built from the three members before it, and
    // progress_ needs saver_ from the base fixture. The manager must also see config changes made
    // after it was built, which the tests rely on.
    test_support::HeldConfigs configs_;
    RecordingRewardSystem system_;
    ProgressRecords progress_{saver_};
    AdventureRewardsManager rewards_{system_, configs_, progress_};
};

// At excavation the amount is 2 times 3, stored as 6. The later entry of 9 and worth of 100 must
// not touch it; reading the configs again at payment would bring in the 9.
TEST_F(AdventureRewardsManagerTest, ARewardFixedAtExcavationIsPaidWhateverTheConfigsSayLater) {
    const AdventureEntityInfo chest = ExcavatedCell(EntityType::AdventureIronChest);
    rewards_.PreGenerateReward(chest);
    configs_.rewards.insert_or_assign(
        1, std::vector<AdventureRewardConfig>{CellRewardEntry(UniversalRewardType::Chest, "9")});
    system_.worth = 100;

    EXPECT_TRUE(Pay(chest));

    ASSERT_EQ(system_.paid.size(), 1U);
    EXPECT_EQ(system_.paid[0].Type, UniversalRewardType::Chest);
    EXPECT_EQ(system_.paid[0].Id, "Iron_chest_main");
    EXPECT_EQ(system_.paid[0].ValueFormula, "6");
    EXPECT_EQ(system_.paid[0].Source, "adventureStandard");
    // The entry stays after payment.
    EXPECT_TRUE(progress_.proxy.ReadOnly().Data().CalculatedRewards.contains("4_17"));
}

// Both cells share position {4, 17}, so the chest meets the gem's stored entry and must refuse it
// by kind.
TEST_F(AdventureRewardsManagerTest, AStoredRewardOfAnotherKindIsIgnoredAndTheConfigAskedAgain) {
    rewards_.PreGenerateReward(ExcavatedCell(EntityType::AdventureGem));
    // The map changed: the same cell now holds a chest.
    EXPECT_TRUE(Pay(ExcavatedCell(EntityType::AdventureWoodenChest)));

    ASSERT_EQ(system_.paid.size(), 1U);
    EXPECT_EQ(system_.paid[0].Type, UniversalRewardType::Chest);
    // Left as the config's formula, for the reward system to evaluate now.
    EXPECT_EQ(system_.paid[0].ValueFormula, "2");
}

// Zone 1 has gem entries of 10 and 50. The premium flag selects 50, stored as 50 times 3 = 150;
// the ordinary entry would have given 30.
TEST_F(AdventureRewardsManagerTest, APremiumCellTakesThePremiumEntryAndItsSource) {
    const AdventureEntityInfo premium = ExcavatedCell(EntityType::AdventureGem, true);
    rewards_.PreGenerateReward(premium);
    EXPECT_TRUE(Pay(premium));
    ASSERT_EQ(system_.paid.size(), 1U);
    EXPECT_EQ(system_.paid[0].ValueFormula, "150");
    EXPECT_EQ(system_.paid[0].Source, "adventurePremium");
}

// Zone 1 lists no crystal, and a crystal gets no default. Payment then ends without running the
// callback, so Pay returns false.
TEST_F(AdventureRewardsManagerTest, ACellWithoutARewardIsLoggedStoresNothingAndIsNeverCredited) {
    const AdventureEntityInfo crystal = ExcavatedCell(EntityType::AdventureCrystal);
    rewards_.PreGenerateReward(crystal);
    EXPECT_TRUE(progress_.proxy.ReadOnly().Data().CalculatedRewards.empty());
    EXPECT_TRUE(
        log_.Contains("Adventure> Reward config NOT FOUND for data:\nZone: 1; EntityType: AdventureCrystal;"
                      "Entity Premium Status: False;Entity Lock Status: Excavated.",
                      platform::log::LogLevel::Error));

    EXPECT_FALSE(Pay(crystal));
    EXPECT_TRUE(system_.paid.empty());
}

class AdventureZoneInfoProviderTest : public userdata::test_support::RecordFixture {
protected:
    AdventureZoneInfoProviderTest() {
        AdventureLevelData map;
        // Zones 1 and 2 are open, 3 to 5 locked. The requirement starts at 0 and grows by 10 per
        // zone, so zone 3 needs 10 * (3 - 1) = 20. Casting the zone number to a theme gives each
        // zone a different one, so mixed-up zones show.
        for (std::int32_t zone = 1; zone <= 5; ++zone) {
            BaseAdventureEntity gate;
            gate.GridPosition = {5, 4 * zone};
            gate.State = zone <= 2 ? State::Unlocked : State::Locked;
            map.ZoneGates.insert_or_assign(zone, gate);
            AdventureZoneVisualConfig config;
            config.ZoneNumber = zone;
            config.VisualType = static_cast<common::AdventureVisualTypes>(zone);
            config.ObstaclesCountRequirement = 10 * (zone - 1);
            configs_.zones.insert_or_assign(zone, config);
        }
        // The map is handed over by move, so it has to be complete here; the provider gets its
        // gates through the controller.
        controller_.SetLevelData(std::move(map));
    }

    test_support::HeldConfigs configs_;
    test_support::NoAuthoredMaps maps_;
    ProgressRecords progress_{saver_};
    AdventureLevelDataController controller_{maps_, saver_, progress_};
    AdventureZoneInfoProvider provider_{configs_, controller_};
};

TEST_F(AdventureZoneInfoProviderTest, TheZonesAreListedInGateOrderWithTheirStatesAndThemes) {
    const platform::json::OrderedMap<std::int32_t, AdventureZoneInfo> zones = provider_.GetZonesInfo();
    std::vector<std::int32_t> order;
    for (const auto& [zone, info] : zones) {
        order.push_back(zone);
        EXPECT_EQ(info.State, zone <= 2 ? State::Unlocked : State::Locked);
        EXPECT_EQ(info.VisualType, static_cast<common::AdventureVisualTypes>(zone));
    }
    EXPECT_EQ(order, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(provider_.GetZoneUnlockValue(3), 20U);
}

// Zone 4 has no config and zone 5 a negative requirement. Both give an empty unlock value rather
// than 0, which is the real requirement of zone 1.
TEST_F(AdventureZoneInfoProviderTest, AZoneWithoutAUsableConfigStaysClosedShowsMayaAndIsLoggedOnce) {
    configs_.zones.erase(configs_.zones.find(4));
    configs_.zones.find(5)->second.ObstaclesCountRequirement = -3;

    EXPECT_EQ(provider_.GetZoneUnlockValue(4), std::nullopt);
    // The repeated call is what puts the once-only logging to the test.
    EXPECT_EQ(provider_.GetZoneUnlockValue(4), std::nullopt);
    EXPECT_EQ(provider_.GetZoneUnlockValue(5), std::nullopt);
    EXPECT_EQ(provider_.GetVisualType(4), common::AdventureVisualTypes::Maya);

    // The search text names the requirement as well as region 4, so the theme's own log line for
    // that region is not counted.
    std::size_t requirementLines = 0;
    for (const platform::log::LogMessage& message : log_.Messages()) {
        if (message.text.find("ObstaclesCountRequirement config not found for region: 4") !=
            std::string::npos) {
            ++requirementLines;
        }
    }
    EXPECT_EQ(requirementLines, 1U);
    EXPECT_TRUE(log_.Contains("region 5 is negative", platform::log::LogLevel::Error));
    EXPECT_TRUE(log_.Contains("Adventure> VisualType config for region: 4", platform::log::LogLevel::Error));
}

}  // namespace
}  // namespace tobrins::adventure
