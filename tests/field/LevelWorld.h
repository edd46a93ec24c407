#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/Int2.h"
#include "config/AbTestGroup.h"
#include "field/LevelDataContainer.h"
#include "platform/assets/TestContentPack.h"
#include "platform/task/Task.h"
#include "state/AddressablesConfigsService.h"
#include "state/AddressablesService.h"
#include "state/GlobalAppConfigsContainer.h"
#include "userdata/ContainerTestSupport.h"

namespace tobrins::startup {
class ContentLevelSets;
}
namespace tobrins::state {
class BalanceVersionService;
class ConfigGroupProvider;
}  // namespace tobrins::state

namespace tobrins::field::test_support {

// An authored level in the level format. The coin's value tells which level it is; the gates stand
// where given, in the given order.
std::string LevelText(std::int32_t marker, const std::vector<common::Int2>& gates = {});

// Which authored level a record was made from; -1 for none.
std::int32_t MarkerOf(const LevelData& level);

// The player's records on a fresh save directory, and a content pack of two balance versions:
//   1.0: main group A levels 100, 101 (with gates at (4, 9), (2, 5), (6, 9)); group B 110; desert rotation
//   "desert_1" with the level list
//        "default" 500, 501 and "hard" 510; rotation "desert_2" "default" 520; two adventure maps.
//   2.0: main group A 200, 201, 202; group B 210, 211; "desert_1" "default" 600, 601, 602.
// The player plays 1.0 in both modes while 2.0 is the latest version.
// The bodies are in LevelWorld.cpp, so that each test unit compiles only what its own tests use.
class LevelWorld : public userdata::test_support::ContainerFixture {
protected:
    LevelWorld();
    ~LevelWorld() override;

    // A new start of the game over the player's files: whatever the records hold now is written
    // first, then both containers and the catalogue are made anew and read.
    void RestartGame();

    // Runs frames until the task is over; then its result, or its failure thrown.
    template <typename T>
    T Await(platform::task::Task<T>& task) {
        for (int frame = 0; frame < 30 && !task.IsCompleted(); ++frame) {
            RunFrame();
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }
    template <typename T>
    T Await(platform::task::Task<T>&& task) {
        return Await(task);
    }

    void SetVersions(const std::string& main, const std::string& event);
    void SetGroup(config::AbTestGroup group);
    void SetRotation(const std::string& rotation);
    // Enters the desert event: its mode records, and the catalogue of the event.
    void EnterDesert(const std::string& rotation = "desert_1");

    void BuildCatalogue();
    void DropCatalogue();

    platform::assets::test_support::TestContentPack pack_;
    state::AddressablesConfigsService versions_;
    state::AddressablesService addressables_;
    state::GlobalAppConfigsContainer appConfigs_;
    std::unique_ptr<state::BalanceVersionService> balanceVersions_;
    std::unique_ptr<state::ConfigGroupProvider> groups_;
    std::unique_ptr<startup::ContentLevelSets> levelSets_;
    std::unique_ptr<LevelDataContainer> levels_;
};

}  // namespace tobrins::field::test_support
