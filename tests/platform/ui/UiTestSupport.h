/*
 * Gives UI tests a world without a window: a clock, scheduler, device and event system installed
 * as the current ones, and a scene whose frames run only when a test asks for them. Tests build a
 * tree with MakeCanvas, then hang rects and images under it by a RectLayout, send input through
 * events and move time with RunFrames. The current instances are process-wide pointers to members
 * of the fixture, so the constructor sets them and the destructor clears them. Geometry is
 * compared through the two helpers with a tolerance.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SimulatedFramePacer.h"
#include "platform/task/MainLoopScheduler.h"
#include "platform/time/FrameClock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::ui::testing {

// Float geometry compared to a hundredth of a unit: what a layout or a drag computes passes
// through several scalings.
inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

inline void ExpectVectorNear(Vector2 actual, Vector2 expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// Left as it is, this puts a 100 by 100 rect on the centre of its parent.
struct RectLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position{};
    Vector2 size{100.0f, 100.0f};
};

// A headless frame loop, a device with a known screen, and an event system of the test's own.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        time::FrameClock::SetCurrent(&clock);
        task::MainLoopScheduler::SetCurrent(&scheduler);
        device::DeviceInfo::SetCurrent(&device);
        EventSystem::SetCurrent(&events);
        // Tests work out their expected pixels from this portrait screen of 1000 by 2000.
        device.SetScreenSize({1000, 2000});
    }
    ~UiTest() override {
        // The scene goes first, while the clock, scheduler, device and event system are still
        // current, so components being torn down can still reach them. The pointers are then
        // cleared in the reverse of the order they were set, and none is left pointing at a
        // destroyed fixture.
        scenes.reset();
        EventSystem::SetCurrent(nullptr);
        device::DeviceInfo::SetCurrent(nullptr);
        task::MainLoopScheduler::SetCurrent(nullptr);
        time::FrameClock::SetCurrent(nullptr);
    }

    engine::Scene& Scene() { return scenes->PersistentScene(); }

    // A root canvas (scale factor 1 unless given) that takes raycasts.
    engine::GameObject& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::GameObject& object = Scene().CreateGameObject(name);
        auto& canvas = object.AddComponent<Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        object.AddComponent<GraphicRaycaster>();
        return object;
    }

    // The layout's size goes in as the size delta, so it is the rect's real size only where both
    // anchors coincide. With anchors apart it is added to the span between them.
    engine::GameObject& MakeRect(engine::GameObject& parent, const std::string& name,
                                 const RectLayout& layout = {}) {
        engine::GameObject& object = parent.CreateChild(name);
        auto& rect = RectTransform::Of(object);
        rect.SetAnchors(layout.anchorMin, layout.anchorMax);
        rect.SetPivot(layout.pivot);
        rect.SetSizeDelta(layout.size);
        rect.SetAnchoredPosition(layout.position);
        return object;
    }

    // A raycast target covering the given rectangle of the parent.
    engine::GameObject& MakeImage(engine::GameObject& parent, const std::string& name,
                                  const RectLayout& layout = {}) {
        engine::GameObject& object = MakeRect(parent, name, layout);
        object.AddComponent<Image>();
        return object;
    }

    // Parent-relative placement from the lower-left corner: anchors and pivot at (0, 0).
    static RectLayout At(float x, float y, float width, float height) {
        return {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {x, y}, {width, height}};
    }
    // The anchors sit on the parent's opposite corners. The size must be zero here, because the
    // default 100 by 100 would make the rect that much larger than its parent.
    static RectLayout Stretch() { return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}}; }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            loop->RunFrame();
        }
    }

    // Declared ahead of scenes and loop, so these four are also destroyed after them.
    time::FrameClock clock;
    task::MainLoopScheduler scheduler;
    device::DeviceInfo device;
    EventSystem events;
    // Must stay above loop, whose initializer dereferences it.
    std::unique_ptr<engine::SceneManager> scenes = std::make_unique<engine::SceneManager>();
    std::unique_ptr<engine::MainLoop> loop =
        std::make_unique<engine::MainLoop>(*scenes, std::make_unique<engine::SimulatedFramePacer>());
};

}  // namespace tobrins::platform::ui::testing
