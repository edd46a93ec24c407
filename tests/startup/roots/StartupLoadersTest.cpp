#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "common/RareItemType.h"
#include "platform/numeric/BigInteger.h"
#include "startup/roots/HardResourceValueLoader.h"
#include "startup/roots/MigrateRareItems.h"
#include "userdata/ContainerTestSupport.h"

namespace tobrins::startup {
namespace {

using common::RareItemType;
using platform::numeric::BigInteger;

class StartupLoadersTest : public userdata::test_support::ContainerFixture {
protected:
    void RunHardResourceLoader() {
        HardResourceValueLoader loader(*global_, configs_);
        loader.Initialize(nullptr).GetResult();
    }

    // The main game's balance moves from one version to another, as the balance-version service does.
    void UpgradeMainBalance(const std::string& from, const std::string& to) {
        auto& version = global_->BalanceVersionData().ReadWrite().CurrentMainBalanceVersion;
        version.CurrentVersion = from;
        version.UpgradeVersion(to);
    }

    userdata::RareItemResource& Item(RareItemType type) {
        return global_->GlobalResources().ReadWrite().RareItems.GetItemSafe(type);
    }
};

TEST_F(StartupLoadersTest, ANewPlayerGetsTheStartingGemsAndAReturningOneKeepsTheSavedCount) {
    configs_.Parameters.InitialGemCount = 25;
    StartUp();
    RunHardResourceLoader();
    EXPECT_EQ(global_->HardResource().ReadOnly().Value(), BigInteger(25));
    saver_.ForceSave();
    EXPECT_NE(Read(Root() / "hard.json").value_or("").find("\"value\":25"), std::string::npos);

    global_->HardResource().ReadWrite().SetValue(BigInteger(40));
    FinishSceneStart();
    StartUp();
    RunHardResourceLoader();
    EXPECT_EQ(global_->HardResource().ReadOnly().Value(), BigInteger(40));
}

struct RenumberCase {
    std::int32_t level;
    std::int32_t expected;
};

class RareItemsRenumberTest : public StartupLoadersTest,
                              public ::testing::WithParamInterface<RenumberCase> {};

TEST_P(RareItemsRenumberTest, AFoundItemTakesTheLevelOfTheNewNumbering) {
    StartUp();
    MigrateRareItems migration(*global_);
    migration.Initialize(nullptr).GetResult();
    Item(RareItemType::ObstacleReward).Level = GetParam().level;
    Item(RareItemType::WorkerLimit).Level = 7;

    UpgradeMainBalance("2.10.0", "2.11.0");

    EXPECT_EQ(Item(RareItemType::ObstacleReward).Level.Get(), GetParam().expected);
    EXPECT_EQ(Item(RareItemType::WorkerLimit).Level.Get(), 9);
    migration.Dispose();
}

INSTANTIATE_TEST_SUITE_P(Levels, RareItemsRenumberTest,
                         ::testing::Values(RenumberCase{-1, -1}, RenumberCase{0, 0}, RenumberCase{1, 1},
                                           RenumberCase{3, 3}, RenumberCase{4, 5}, RenumberCase{5, 6},
                                           RenumberCase{6, 7}, RenumberCase{7, 9}, RenumberCase{8, 10},
                                           RenumberCase{9, 10}, RenumberCase{10, 10}),
                         [](const auto& info) {
                             const std::int32_t level = info.param.level;
                             return level < 0 ? std::string("Locked") : "Level" + std::to_string(level);
                         });

TEST_F(StartupLoadersTest, OnlyARealUpgradeToTheRenumberedVersionChangesLevelsAndIsSaved) {
    StartUp();
    saver_.ForceSave();
    MigrateRareItems migration(*global_);
    migration.Initialize(nullptr).GetResult();
    Item(RareItemType::CriticalHitChance).Level = 7;

    UpgradeMainBalance("", "2.11.0");
    UpgradeMainBalance("2.11.0", "2.12.0");
    UpgradeMainBalance("2.9.0", "2.10.0");
    EXPECT_EQ(Item(RareItemType::CriticalHitChance).Level.Get(), 7);

    UpgradeMainBalance("2.10.0", "2.11.0");
    EXPECT_EQ(Item(RareItemType::CriticalHitChance).Level.Get(), 9);
    saver_.ForceSave();
    EXPECT_NE(Read(Root() / "resources.json").value_or("").find("\"Level\":9"), std::string::npos);

    // Disposed, it no longer listens.
    migration.Dispose();
    UpgradeMainBalance("2.10.0", "2.11.0");
    EXPECT_EQ(Item(RareItemType::CriticalHitChance).Level.Get(), 9);
}

}  // namespace
}  // namespace tobrins::startup
