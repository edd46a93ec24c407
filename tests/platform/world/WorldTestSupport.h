/*
 * Gives world tests a fixture whose scene is loaded before the test body starts, a helper that
 * places objects in it, and a vector comparison with tolerance.
 */
#pragma once

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/device/DeviceInfo.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Vector3.h"

namespace tobrins::platform::world::testing {

// A loaded empty scene on the engine test loop, and a device with a known portrait screen.
class WorldTest : public engine::testing::EngineTest {
protected:
    static constexpr int kScreenWidth = 1000;
    static constexpr int kScreenHeight = 2000;

    // The scene is registered before it is loaded by the same name, and a frame runs before a test
    // asks for the active scene.
    WorldTest() {
        device.SetScreenSize({kScreenWidth, kScreenHeight});
        scenes->RegisterScene("World", [](engine::Scene&) {});
        scenes->LoadScene("World");
        RunFrames(1);
    }

    // Dereferences the active scene, so one must be loaded.
    engine::Scene& Scene() { return *scenes->ActiveScene(); }

    // Position and rotation are local; a test that reparents the object later changes what they
    // are relative to.
    engine::GameObject& CreateAt(const std::string& name, const engine::Vector3& position,
                                 const engine::Vector3& rotation = engine::Vector3::Zero()) {
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().localPosition = position;
        object.GetTransform().localRotation = rotation;
        return object;
    }

    device::DeviceInfo device;
};

// The tolerance applies to each axis by itself, not to the distance between the points.
inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance,
                       const std::string& what = {}) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace tobrins::platform::world::testing
