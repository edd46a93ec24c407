// One physics step of the drive at its busiest: track walls, a full vault (a static container
// of 400 frozen kinematic items behind its trigger), a collector, and a heap of 400 dynamic
// coins that the vehicle drives circles through, pushing them about. The goal is a step under
// 2 ms on one core (Box2D steps on the calling thread).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Logger.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/VehicleController.h"

namespace {

using namespace tobrins::platform;
using engine::Vector3;

constexpr int kSide = 20;  // 20 x 20 = 400 items in the heap and as many in the vault
constexpr float kCell = 0.25f;
constexpr float kItemRadius = 0.1f;
constexpr float kStep = 0.032f;

struct Drive {
    std::unique_ptr<engine::SceneManager> scenes = std::make_unique<engine::SceneManager>();
    physics::PhysicsWorld* world = nullptr;
    physics::VehicleController* vehicle = nullptr;

    engine::Scene& Scene() { return scenes->PersistentScene(); }

    physics::Body& Add(const std::string& name, physics::BodyType type, const Vector3& position) {
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().localPosition = position;
        return object.AddComponent<physics::Body>(type);
    }

    void Wall(const Vector3& centre, const Vector3& halfExtents) {
        Add("Wall", physics::BodyType::Static, centre).AddBox(halfExtents);
    }

    // A grid of items with its lower-left cell at `corner`.
    void Items(const Vector3& corner, physics::BodyType type, bool restless = false) {
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column) {
                physics::Body& item =
                    Add("Item", type,
                        corner + Vector3{kCell * static_cast<float>(column) + kCell / 2.0f,
                                         kCell * static_cast<float>(row) + kCell / 2.0f, 0.0f});
                item.SetLinearDamping(2.0f);
                item.SetAngularDamping(2.0f);
                item.SetSleepingAllowed(!restless);
                physics::ShapeOptions options;
                options.density = 0.5f;
                item.AddCircle(kItemRadius, options);
            }
        }
    }

    // Restless heap items never fall asleep: the worst case, every coin simulated every step.
    explicit Drive(bool restless) {
        world = &Scene().CreateGameObject("Physics").AddComponent<physics::PhysicsWorld>();
        world->SetAutoSimulation(false);
        // The track, 6 wide and 40 long, running up the y axis.
        Wall({-3.2f, 20.0f, 0.0f}, {0.2f, 20.0f, 0.0f});
        Wall({3.2f, 20.0f, 0.0f}, {0.2f, 20.0f, 0.0f});
        Wall({0.0f, -0.2f, 0.0f}, {3.4f, 0.2f, 0.0f});

        // The heap, 5 x 5, with the vehicle in its middle.
        Items({-2.5f, 2.5f, 0.0f}, physics::BodyType::Dynamic, restless);
        physics::Body& car = Add("Vehicle", physics::BodyType::Dynamic, {0.0f, 5.0f, 0.0f});
        car.AddBox({0.3f, 0.5f, 0.0f});
        physics::ShapeOptions reach;
        reach.sensor = true;
        reach.tag = "magnet";
        car.AddCircle(1.5f, reach);
        vehicle = &car.Owner().AddComponent<physics::VehicleController>();

        // A collector beside the heap.
        physics::ShapeOptions trigger;
        trigger.sensor = true;
        Add("Collector", physics::BodyType::Static, {0.0f, 11.0f, 0.0f}).AddBox({1.5f, 0.5f, 0.0f}, trigger);

        // The full vault: a box of walls holding frozen items, its trigger in front.
        Wall({-2.7f, 17.5f, 0.0f}, {0.1f, 2.6f, 0.0f});
        Wall({2.7f, 17.5f, 0.0f}, {0.1f, 2.6f, 0.0f});
        Wall({0.0f, 14.85f, 0.0f}, {2.8f, 0.1f, 0.0f});
        Wall({0.0f, 20.15f, 0.0f}, {2.8f, 0.1f, 0.0f});
        Items({-2.5f, 15.0f, 0.0f}, physics::BodyType::Kinematic);
        Add("VaultTrigger", physics::BodyType::Static, {0.0f, 14.2f, 0.0f})
            .AddBox({2.8f, 0.5f, 0.0f}, trigger);

        // Circles through the heap, pushing coins about.
        vehicle->SetMotor(1.0f);
        vehicle->SetSteering(0.6f);
    }
};

void BM_DriveStepWithFullVaultAnd400Items(benchmark::State& state) {
    log::Logger::SetFilter(log::LogLevel::Error);
    Drive drive(state.range(0) != 0);
    // The level's settling before the player sees it.
    for (int i = 0; i < 150; ++i) {
        drive.world->Simulate(kStep);
    }
    double awake = 0.0;
    for (auto _ : state) {
        drive.world->Simulate(kStep);
        awake += static_cast<double>(drive.world->AwakeBodyCount());
    }
    state.counters["bodies"] = static_cast<double>(drive.world->BodyCount());
    // Awake bodies per step, on average.
    state.counters["awake"] = benchmark::Counter(awake, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DriveStepWithFullVaultAnd400Items)
    ->ArgName("restless")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
