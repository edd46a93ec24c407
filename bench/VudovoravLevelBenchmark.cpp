// One frame of the vudovorav drive at its busiest, on the level the game builds: a heap of 400
// coins the vudovorav circles through with its magnet pulling, and a full vault of 400 frozen
// rubies ahead. A frame is the behaviours' updates and one physics step; the goal is under 2 ms
// on one core.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "config/VudovoravGlobalConfig.h"
#include "config/VudovoravObjectConfig.h"
#include "config/VudovoravObjectSequence.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SimulatedFramePacer.h"
#include "platform/log/Logger.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/task/MainLoopScheduler.h"
#include "platform/time/FrameClock.h"
#include "vudovorav/VudovoravLevel.h"
#include "vudovorav/VudovoravMagnetBoost.h"
#include "vudovorav/VudovoravMainFragment.h"
#include "vudovorav/VudovoravSceneTemplates.h"
#include "vudovorav/VudovoravTrack.h"

namespace {

using namespace tobrins;
using config::VudovoravCollectorResourceType;

// Describes the level as five objects in order, each with one kind of content filled in: an empty
// stretch, the heap, a collector, the vault and an upgrade. The heap and the vault hold 400 items
// each, which sets the load of the benchmark.
std::vector<config::VudovoravObjectConfig> BusiestLevel() {
    std::vector<config::VudovoravObjectConfig> level(5);
    level[0].Empty.emplace().Size = 1;
    auto& heap = level[1].Heap.emplace();
    heap.Size = 3;
    heap.Resources[VudovoravCollectorResourceType::Coins] = 400;
    level[2].Collector.emplace().Coins = 1000;
    auto& vault = level[3].Vault.emplace();
    vault.Size = 3;
    vault.Resources[VudovoravCollectorResourceType::Rubies] = 400;
    level[4].Upgrade.emplace().UpgradeCoins = {1000};
    return level;
}

// Owns everything the level runs on and brings it to the state to be measured. The constructor
// publishes pointers to its own members as the current clock and scheduler, so a Drive must stay
// where it was built, and two must not be alive at once.
struct Drive {
    platform::time::FrameClock clock;
    platform::task::MainLoopScheduler scheduler;
    std::unique_ptr<platform::engine::SceneManager> scenes =
        std::make_unique<platform::engine::SceneManager>();
    std::unique_ptr<platform::engine::MainLoop> loop;
    std::vector<config::VudovoravObjectConfig> config = BusiestLevel();
    std::unique_ptr<vudovorav::VudovoravLevel> level;

    Drive() {
        // Both are made current before the loop, the scene and the level are created, and stay so
        // until those are taken down.
        platform::time::FrameClock::SetCurrent(&clock);
        platform::task::MainLoopScheduler::SetCurrent(&scheduler);
        loop = std::make_unique<platform::engine::MainLoop>(
            *scenes, std::make_unique<platform::engine::SimulatedFramePacer>(0.02));
        // Registered with a builder that does nothing; the content is added by
        // CreateVudovoravScene once the scene is active. A frame runs between the load and the
        // first use of ActiveScene, whose result is dereferenced without a check.
        scenes->RegisterScene("2.Vudovorav", [](platform::engine::Scene&) {});
        scenes->LoadScene("2.Vudovorav");
        loop->RunFrame();
        vudovorav::CreateVudovoravScene(*scenes->ActiveScene());
        level = std::make_unique<vudovorav::VudovoravLevel>(*scenes);
        level->Build(config::VudovoravObjectSequence(config), config::VudovoravGlobalConfig{});
        // The vault fills five rubies every ten frames and freezes two seconds after the last.
        for (int frame = 0; frame < 1000; ++frame) {
            loop->RunFrame();
        }
        // Into the heap, circling.
        platform::physics::Body* body =
            level->Built()->VudovoravView->Owner().GetComponentInChildren<platform::physics::Body>();
        // Moved only after the warm-up, so the vehicle does not stir the heap while the vault
        // fills. The controls are set once and nothing in the timed loop changes them.
        body->Teleport(vudovorav::FragmentPosition(2));
        level->SetControls(0.6f, 1.0f);
    }
    ~Drive() {
        // The level goes before the scenes it was built on, and both go while the clock and
        // scheduler are still current. The current pointers are cleared last, before the members
        // they point to are destroyed.
        level.reset();
        scenes.reset();
        platform::time::FrameClock::SetCurrent(nullptr);
        platform::task::MainLoopScheduler::SetCurrent(nullptr);
    }
};

void BM_DriveFrameOnTheBuiltLevel(benchmark::State& state) {
    platform::log::Logger::SetFilter(platform::log::LogLevel::Error);
    Drive drive;
    vudovorav::VudovoravMagnetBoost& magnet = *drive.level->Built()->VudovoravView->MagnetBoost();
    platform::physics::PhysicsWorld& world =
        *platform::physics::PhysicsWorld::FindIn(*drive.scenes->ActiveScene());
    double pulled = 0.0;
    for (auto _ : state) {
        // Tops the boost up before it runs out, so the magnet stays active through the timed
        // frames however many there are.
        if (magnet.Remaining() < 1.0f) {
            magnet.Boost(5.0f);
        }
        drive.loop->RunFrame();
        pulled += static_cast<double>(magnet.MagnetizedCount());
    }
    // The body and awake counts are taken once, after the last frame, while the pulled count is
    // summed over the frames and averaged per iteration.
    state.counters["bodies"] = static_cast<double>(world.BodyCount());
    state.counters["awake"] = static_cast<double>(world.AwakeBodyCount());
    state.counters["pulled"] = benchmark::Counter(pulled, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DriveFrameOnTheBuiltLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
