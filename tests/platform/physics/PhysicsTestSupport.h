/*
 * Gives physics tests a ready world and short ways to fill it. The constructor loads an empty
 * scene and puts the world in it, the Add helpers create an object with a body and one shape, and
 * Step() then drives the world through fixed steps of kStep. Helpers return references, so a test
 * can go on configuring the body.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"

namespace tobrins::platform::physics::testing {

// A loaded scene with a physics world on its root object "Physics", stepped by hand unless a
// test switches automatic simulation on.
class PhysicsTest : public engine::testing::EngineTest {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    explicit PhysicsTest(const engine::Vector3& gravity = engine::Vector3::Zero()) {
        // The load is asked for and a frame is run before Scene(), which dereferences the active
        // scene without a check.
        scenes->RegisterScene("Drive", [](engine::Scene&) {});
        scenes->LoadScene("Drive");
        RunFrames(1);
        world = &Scene().CreateGameObject("Physics").AddComponent<PhysicsWorld>(gravity);
        world->SetAutoSimulation(false);
    }

    engine::Scene& Scene() { return *scenes->ActiveScene(); }

    Body& AddBody(const std::string& name, BodyType type, const engine::Vector3& position) {
        engine::GameObject& object = Scene().CreateGameObject(name);
        // Placed before the body is added, so the body reads the right position as soon as it
        // exists.
        object.GetTransform().localPosition = position;
        return object.AddComponent<Body>(type);
    }

    Body& AddBox(const std::string& name, BodyType type, const engine::Vector3& position,
                 const engine::Vector3& halfExtents, const ShapeOptions& options = {}) {
        Body& body = AddBody(name, type, position);
        body.AddBox(halfExtents, options);
        return body;
    }

    Body& AddCircle(const std::string& name, BodyType type, const engine::Vector3& position, float radius,
                    const ShapeOptions& options = {}) {
        Body& body = AddBody(name, type, position);
        body.AddCircle(radius, options);
        return body;
    }

    void Step(int count) {
        for (int i = 0; i < count; ++i) {
            world->Simulate(kStep);
        }
    }

    static ShapeOptions Sensor(std::string tag = {}) {
        ShapeOptions options;
        options.sensor = true;
        options.tag = std::move(tag);
        return options;
    }

    // Not owned: the component lives and dies with the "Physics" object.
    PhysicsWorld* world = nullptr;
};

}  // namespace tobrins::platform::physics::testing
