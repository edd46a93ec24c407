#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SimulatedFramePacer.h"
#include "platform/engine/animation/AnimatorManager.h"
#include "platform/engine/tween/TweenManager.h"
#include "platform/input/InputBlocker.h"
#include "platform/input/InputRouter.h"
#include "platform/input/PointerDevice.h"
#include "platform/task/MainLoopScheduler.h"
#include "platform/testing/ActionResult.h"
#include "platform/testing/DriverError.h"
#include "platform/testing/Result.h"
#include "platform/time/FrameClock.h"
#include "platform/time/SimulatedWallClock.h"
#include "platform/ui/Color.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Vector2.h"
#include "platform/world/Physics.h"

namespace tobrins::platform::engine {
class MainLoop;
class Scene;
class SceneManager;
}  // namespace tobrins::platform::engine

namespace tobrins::platform::testing {

struct GameDriverOptions {
    // The fixed length of every frame.
    double frameSeconds = engine::SimulatedFramePacer::kDefaultFrameSeconds;
    device::ScreenSize screen{1080, 1920};
    // Where the simulated wall clock starts; fixed, so runs read the same dates every time.
    time::WallClock::TimePoint wallClockStart = std::chrono::sys_days{std::chrono::year{2024} / 1 / 1};
    // An empty scene the driver loads (as the active one) before its first frame.
    std::string sceneName = "Test";
};

// Plays the game headless as a player would, for tests of windows, popups and the field.
//
// The driver owns a frame loop of its own: a scene manager and main loop on a simulated pacer
// (every frame exactly frameSeconds long), the frame clock, a wall clock that follows it, the
// scheduler, the device (with a known screen), the UI event system, the tween and animator
// managers (ticked once a frame after every Update, as the game does) and the input path
// (pointer device, input blocker, router). While the driver lives they are the current ones;
// its destructor tears every object down with them still current, then restores the defaults.
// One driver at a time.
//
// The constructor runs the first frame, so the start scene is loaded and active when it returns.
//
// Paths name objects by their names from a root down, "SampleView/OkButton/Label", searched in
// the loaded scenes in load order and then in the persistent scene. A leading '/' asks for a
// root. When several objects match, one that is active in the hierarchy wins, so a test finds
// the popup that is open rather than a hidden copy.
//
// Nothing here depends on gtest: a failed find or read is a Result without a value, a failed
// action an ActionResult with ok false, each with a message naming what was missing or what got
// in the way. DriverAssertions.h turns them into gtest assertions.
class GameDriver {
public:
    static constexpr int kDefaultMaxFrames = 600;
    static constexpr int kPointerId = 0;

    explicit GameDriver(GameDriverOptions options = {});
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    engine::SceneManager& Scenes() { return *scenes_; }
    engine::MainLoop& Loop() { return *loop_; }
    // The active scene; throws DriverError when a test unloaded every scene.
    engine::Scene& ActiveScene();
    time::FrameClock& Clock() { return clock_; }
    const time::WallClock& WallClock() const { return wallClock_; }
    task::MainLoopScheduler& Scheduler() { return scheduler_; }
    device::DeviceInfo& Device() { return device_; }
    ui::EventSystem& Events() { return events_; }
    engine::tween::TweenManager& Tweens() { return tweens_; }
    engine::animation::AnimatorManager& Animators() { return animators_; }
    input::PointerDevice& Pointer() { return pointer_; }
    input::InputBlocker& Blocker() { return blocker_; }
    input::InputRouter& Router() { return *router_; }
    world::Physics& Physics() { return physics_; }
    double FrameSeconds() const { return frameSeconds_; }

    // Advancing. A negative count or time runs nothing.
    void RunFrames(int count);
    // As many frames as the time needs, rounding up (a frame's length is fixed); returns how many.
    std::int64_t RunSeconds(double seconds);
    // Runs frames until the condition holds, checking it before each frame and after the last;
    // false when it still does not hold after maxFrames frames.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = kDefaultMaxFrames);

    // Finding.
    Result<engine::GameObject*> Find(std::string_view path) const;
    // The object, or DriverError with Find's message.
    engine::GameObject& Get(std::string_view path) const;
    // The object's T, or DriverError naming the object and the component.
    template <typename T>
    T& Component(std::string_view path) const {
        engine::GameObject& object = Get(path);
        if (T* component = object.GetComponent<T>()) {
            return *component;
        }
        throw DriverError(MissingComponent(path, engine::TypeNameOf(typeid(T))));
    }

    // Acting, through the pointer device, so input goes the way a player's does: the router sends
    // it to the UI event system first (blockers, overlays, inactive objects and unusable controls
    // all count) and to the world only when the UI did not take it. Each press and release is
    // followed by a frame, as a finger's would be.
    //
    // Clicks the centre of the object's rectangle. It lands when the object's Button clicked or,
    // for an object without one, when the press hit the object or something inside it. The
    // message says what got in the way: a block, the object being inactive, another object over
    // it, nothing of the UI there, the control not being usable.
    ActionResult Click(std::string_view path);
    // Done when the press was delivered (not blocked); the message says whether the UI ('path' of
    // what was hit) or the world got it.
    ActionResult ClickAt(ui::Vector2 screenPoint);
    // A press at from, steps moves evenly on to to, and a release there. Done when the gesture
    // went to the world; the whole gesture is played in any case.
    ActionResult Drag(ui::Vector2 from, ui::Vector2 to, int steps = 5);

    // Reading. Each names the component it needs and fails without it.
    Result<std::string> TextOf(std::string_view path) const;
    // Active in the hierarchy: the object and all its parents are active.
    Result<bool> IsActive(std::string_view path) const;
    // The key of the Image's sprite; empty when it shows no sprite.
    Result<std::string> SpriteOf(std::string_view path) const;
    Result<float> FillOf(std::string_view path) const;
    // Of any graphic (an image or a text).
    Result<ui::Color> ColorOf(std::string_view path) const;
    // Whether the Selectable (button, toggle, ...) is usable now, canvas groups included.
    Result<bool> IsInteractable(std::string_view path) const;
    // The centre of the object's rectangle on the screen, where Click presses.
    Result<ui::Vector2> ScreenPointOf(std::string_view path) const;

private:
    struct Press;

    engine::GameObject* FindObject(std::string_view path, bool activeOnly) const;
    std::string Unfound(std::string_view path) const;
    std::string MissingComponent(std::string_view path, std::string_view component) const;
    // Press and release at the point, a frame after each; hooks run right after the release.
    Press Tap(ui::Vector2 screenPoint, const std::function<void()>& afterRelease = {});

    double frameSeconds_;
    time::FrameClock clock_;
    task::MainLoopScheduler scheduler_;
    device::DeviceInfo device_;
    ui::EventSystem events_;
    engine::tween::TweenManager tweens_;
    engine::animation::AnimatorManager animators_;
    time::SimulatedWallClock wallClock_;
    std::unique_ptr<engine::SceneManager> scenes_;
    std::unique_ptr<engine::MainLoop> loop_;
    input::PointerDevice pointer_;
    input::InputBlocker blocker_;
    std::unique_ptr<input::InputRouter> router_;
    world::Physics physics_;
};

}  // namespace tobrins::platform::testing
