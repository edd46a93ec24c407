/*
 * Runs the config and level services over the content folder of the source tree, so that a broken
 * or missing authored file fails a test. The fixture chains them: an asset loader set as current,
 * the config versions, the balance and group services, the level sets, and at the end the level
 * container that the test queries. The test loads the main levels, then changes the event type and
 * the mode, reloads the container and loads the desert levels. The barrel test uses none of these
 * services: it walks the config folder on disk and puts the reward kinds it finds to the spawner.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "state/AddressablesConfigsService.h"
#include "state/AddressablesService.h"
#include "common/EventType.h"
#include "state/GlobalAddressablesPack.h"
#include "state/BalanceVersionService.h"
#include "state/ConfigGroupProvider.h"
#include "state/GlobalAppConfigsContainer.h"
#include "field/LevelDataContainer.h"
#include "field/MysteryBarrelSpawner.h"
#include "platform/assets/AssetLoader.h"
#include "platform/device/FileSystem.h"
#include "platform/json/Json.h"
#include "startup/roots/ContentLevelSets.h"
#include "userdata/ContainerTestSupport.h"

namespace tobrins::field {
namespace {

// The catalogue over the game's own content: every authored level is reachable where the game looks
// for it, for the main game and for the desert event.
class DefaultContentLevelsTest : public userdata::test_support::ContainerFixture {
protected:
    DefaultContentLevelsTest() {
        // The services below are not handed a loader, so the current one is set before the first
        // of them is initialised.
        platform::assets::AssetLoader::SetCurrent(&loader_);
        Finish(versions_.Initialize());
        StartUp();
        // The saved state is filled in before the services that take it are built: balance version
        // 1.0 for the main game and the event, and desert_1 as the last variant issued for the
        // desert. insert_or_assign replaces an entry that is already there, where a plain insert
        // would keep it.
        auto& versions = global_->BalanceVersionData().ReadWrite();
        versions.CurrentMainBalanceVersion.CurrentVersion = "1.0";
        versions.CurrentEventBalanceVersion.CurrentVersion = "1.0";
        global_->RotationData().ReadWrite().LastIssuedVariants.insert_or_assign(common::EventType::Desert,
                                                                                "desert_1");
        balanceVersions_ =
            std::make_unique<state::BalanceVersionService>(versions_, *global_, saver_, appConfigs_);
        groups_ = std::make_unique<state::ConfigGroupProvider>(*global_, appConfigs_);
        levelSets_ = std::make_unique<startup::ContentLevelSets>(addressables_, *balanceVersions_);
        levels_ = std::make_unique<LevelDataContainer>(*levelSets_, global_->BalanceVersionData(), *global_,
                                                       *groups_);
    }
    ~DefaultContentLevelsTest() override {
        // The container goes first, while the loader is still current. The pointer is then cleared
        // because loader_ is a member and dies after this body, which would leave the current
        // loader dangling for later tests.
        levels_.reset();
        platform::assets::AssetLoader::SetCurrent(nullptr);
    }

    // Runs frames until the task is done, 30 at most, so a task that hangs fails the test instead
    // of blocking it. A task that is complete on arrival costs no frame.
    template <typename T>
    T Finish(platform::task::Task<T>&& task) {
        for (int frame = 0; frame < 30 && !task.IsCompleted(); ++frame) {
            RunFrame();
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    // The order of these members matters: addressables_ is built from versions_ and appConfigs_
    // from addressables_. The pointers after them are filled in the constructor body, once the
    // saved state is ready, and are destroyed before what they refer to.
    platform::assets::AssetLoader loader_{std::filesystem::path(TOBRINS_SOURCE_DIR) / "content"};
    state::AddressablesConfigsService versions_;
    state::AddressablesService addressables_{std::make_shared<state::GlobalAddressablesPack>(), versions_};
    state::GlobalAppConfigsContainer appConfigs_{addressables_};
    std::unique_ptr<state::BalanceVersionService> balanceVersions_;
    std::unique_ptr<state::ConfigGroupProvider> groups_;
    std::unique_ptr<startup::ContentLevelSets> levelSets_;
    std::unique_ptr<LevelDataContainer> levels_;
};

TEST_F(DefaultContentLevelsTest, EveryMainAndDesertLevelLoads) {
    Finish(levels_->Initialize(nullptr));
    // The lower bound keeps the loop from passing without having loaded a level.
    ASSERT_GE(levels_->GetMainLevelsCount(), 3);
    for (std::int32_t index = 0; index < levels_->GetMainLevelsCount(); ++index) {
        SCOPED_TRACE(index);
        const LevelData level = Finish(levels_->LoadLevelData(index));
        // The portal count shows that the level has content, beyond the task having completed:
        // exactly one is required.
        EXPECT_EQ(level.Portals.size(), 1u);
    }

    // The event type and the mode are both switched before the reload, so that the reload already
    // runs under the desert event.
    addressables_.SetCurrentEventType(common::EventType::Desert);
    SwitchMode("desert_event");
    Finish(levels_->Reload());
    ASSERT_GE(levels_->GetEventLevelsCount("default"), 1);
    for (std::int32_t index = 0; index < levels_->GetEventLevelsCount("default"); ++index) {
        SCOPED_TRACE(index);
        const LevelData level = Finish(levels_->LoadLevelData(index, "default"));
        EXPECT_EQ(level.Portals.size(), 1u);
    }
}

// A reward the spawner cannot put on the field is drawn all the same, and the barrel is lost with an
// error: the pack's barrels, main and event, offer only kinds that it places.
TEST(DefaultContentMysteryBarrelsTest, OfferOnlyRewardsTheSpawnerPlaces) {
    const std::filesystem::path configs = std::filesystem::path(TOBRINS_SOURCE_DIR) / "content" / "configs";
    int documents = 0;
    // The search is recursive, so a barrel config counts at whatever depth its pack keeps it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(configs)) {
        if (entry.path().filename() != "MysteryBarrelConfigs.json") {
            continue;
        }
        ++documents;
        const platform::json::Value document =
            platform::json::Parse(platform::device::FileSystem::ReadAllText(entry.path()).value_or(""));
        const platform::json::Value* levels = document.Find("mysteryBarrel");
        ASSERT_NE(levels, nullptr) << entry.path();
        for (const auto& [level, barrel] : levels->Members()) {
            for (const char* list : {"instantRewards", "adsRewards"}) {
                const platform::json::Value* rewards = barrel.Find(list);
                // A missing list or type ends the test here, since the code below dereferences it.
                // A kind that cannot be placed is only recorded further down, so one run names all
                // such rewards in the documents it reads.
                ASSERT_NE(rewards, nullptr) << entry.path() << " " << level << " " << list;
                for (const platform::json::Value& reward : rewards->Items()) {
                    const platform::json::Value* type = reward.Find("type");
                    ASSERT_NE(type, nullptr);
                    // A type that does not convert becomes None and still goes through CanPlace,
                    // so it is judged with the others and not skipped.
                    const auto kind = platform::json::FromDom<config::UniversalRewardType>(*type);
                    EXPECT_TRUE(
                        MysteryBarrelSpawner::CanPlace(kind.value_or(config::UniversalRewardType::None)))
                        << entry.path() << " " << level << " " << list << ": " << platform::json::Dump(*type);
                }
            }
        }
    }
    // Without this count the test would pass on a folder where the file was renamed or moved and
    // nothing was read.
    EXPECT_GE(documents, 2);
}

}  // namespace
}  // namespace tobrins::field
