/*
 * Builds and runs a headless frame loop, plays pointer gestures into it and turns the outcome into
 * results that explain themselves. Paths are resolved through Find, which the reads and Click
 * share, and a failed lookup gets its message from Unfound. Click and ClickAt both go through Tap,
 * while Drag plays its own press, moves and release with the same pointer id. The constructor
 * installs the driver's members as the current services, and they stay installed until the
 * destructor has shut the scenes down.
 */
#include "platform/testing/GameDriver.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/MainLoop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/testing/FrameServicesTicker.h"
#include "platform/testing/ObjectPath.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycaster.h"

namespace tobrins::platform::testing {
namespace {

using engine::GameObject;

const log::FeatureLog kGameDriverLog{"TestDriver"};

// A frame count is rounded up unless the time is within this of a whole number of frames, so a
// time written as a sum of frame lengths does not gain a frame from rounding.
constexpr double kFrameRoundingTolerance = 1e-6;

std::string Point(ui::Vector2 point) {
    return fmt::format("({:g}, {:g})", point.x, point.y);
}

// Walks up the parent chain starting at the object itself, so an object counts as within itself. A
// press on a button's label is therefore a press on the button.
bool IsWithin(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

// The top-most UI object under the point, as the event system will see the press.
GameObject* TopHit(ui::Vector2 screenPoint) {
    const std::vector<ui::RaycastResult> hits = ui::UiRaycaster::RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

std::string MissingComponentMessage(std::string_view path, std::string_view component) {
    return fmt::format("'{}' has no {}", path, component);
}

std::string Names(const std::vector<GameObject*>& objects) {
    std::string names;
    for (const GameObject* object : objects) {
        // Destroyed children may still be in the list, and naming them would suggest a path that
        // cannot be found.
        if (object->IsDestroyed()) {
            continue;
        }
        names += names.empty() ? "" : ", ";
        names += object->Name();
    }
    return names.empty() ? std::string("none") : names;
}

// What the read gives from the found object's T, or why there is nothing to read.
template <typename T, typename Read>
auto ReadComponent(const Result<GameObject*>& found, std::string_view path, std::string_view component,
                   Read read) -> Result<decltype(read(std::declval<const T&>()))> {
    using Value = decltype(read(std::declval<const T&>()));
    // The lookup's own error is passed on unchanged, so a wrong path is reported by its missing
    // step and not as a missing component.
    if (!found.HasValue()) {
        return Result<Value>::Failure(found.Error());
    }
    const T* part = found.Value()->GetComponent<T>();
    if (part == nullptr) {
        return Result<Value>::Failure(MissingComponentMessage(path, component));
    }
    return Result<Value>::Of(read(*part));
}

}  // namespace

struct GameDriver::Press {
    // Read from the router straight after the press, before a frame can change anything.
    std::optional<input::PointerRoute> route;
    // What the UI raycast hit at the press, while the gesture still belonged to no one.
    std::weak_ptr<GameObject> hit;
    // Kept as text because the click may destroy the object, and the message still has to name it.
    // Empty when the raycast hit nothing.
    std::string hitPath;
};

// The frame length is read back from a pacer instead of taken from the options, so RunSeconds
// divides by the same length the loop's own pacer is built with. The wall clock and the router
// take other members as arguments, so those must stay declared ahead of them in the class.
GameDriver::GameDriver(GameDriverOptions options)
    : frameSeconds_(engine::SimulatedFramePacer(options.frameSeconds).FrameSeconds()),
      wallClock_(options.wallClockStart, clock_),
      scenes_(std::make_unique<engine::SceneManager>()),
      loop_(std::make_unique<engine::MainLoop>(*scenes_,
                                               std::make_unique<engine::SimulatedFramePacer>(frameSeconds_))),
      router_(std::make_unique<input::InputRouter>(pointer_, blocker_, &events_)),
      physics_(*scenes_) {
    // Installed before the scenes get their first object, so code that asks for a current service
    // while objects are created or the first frame runs gets the driver's own.
    time::FrameClock::SetCurrent(&clock_);
    time::WallClock::SetCurrent(&wallClock_);
    task::MainLoopScheduler::SetCurrent(&scheduler_);
    device::DeviceInfo::SetCurrent(&device_);
    ui::EventSystem::SetCurrent(&events_);
    engine::tween::TweenManager::SetCurrent(&tweens_);
    engine::animation::AnimatorManager::SetCurrent(&animators_);
    device_.SetScreenSize(options.screen);

    scenes_->PersistentScene().CreateGameObject("FrameServices").AddComponent<FrameServicesTicker>();
    // The scene's setup function does nothing, so a test starts from an empty scene and adds its
    // own objects.
    scenes_->RegisterScene(options.sceneName, [](engine::Scene&) {});
    scenes_->LoadScene(options.sceneName);
    RunFrames(1);
}

GameDriver::~GameDriver() {
    // A gesture left open would reach its listeners while they are torn down.
    if (pointer_.IsDown(kPointerId)) {
        // Released where the pointer last was, so closing the gesture adds no movement to it.
        pointer_.Up(*pointer_.Position(kPointerId), kPointerId);
    }
    // Objects go first, while the services are still current; then the router, which was built on
    // the pointer, the blocker and the event system. The services are then unset in the reverse of
    // the order in which the constructor set them.
    scenes_->Shutdown();
    router_.reset();
    engine::animation::AnimatorManager::SetCurrent(nullptr);
    engine::tween::TweenManager::SetCurrent(nullptr);
    ui::EventSystem::SetCurrent(nullptr);
    device::DeviceInfo::SetCurrent(nullptr);
    task::MainLoopScheduler::SetCurrent(nullptr);
    time::WallClock::SetCurrent(nullptr);
    time::FrameClock::SetCurrent(nullptr);
}

engine::Scene& GameDriver::ActiveScene() {
    engine::Scene* scene = scenes_->ActiveScene();
    if (scene == nullptr) {
        throw DriverError("no scene is loaded");
    }
    return *scene;
}

void GameDriver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        loop_->RunFrame();
    }
}

std::int64_t GameDriver::RunSeconds(double seconds) {
    // This has to come before the sign check: NaN compares false with everything and would pass
    // it, and neither NaN nor infinity can be converted to a frame count.
    if (!std::isfinite(seconds)) {
        kGameDriverLog.Warning("RunSeconds({}) is not a finite time; no frame run", seconds);
        return 0;
    }
    if (seconds <= 0.0) {
        return 0;
    }
    // With frames of 0.02 s, 0.1 s gives 4.99995 and rounds up to 5 frames, while 0.11 s gives
    // 5.49995 and rounds up to 6. A positive time below the tolerance rounds to zero frames.
    const auto frames =
        static_cast<std::int64_t>(std::ceil((seconds - kFrameRoundingTolerance) / frameSeconds_));
    for (std::int64_t i = 0; i < frames; ++i) {
        loop_->RunFrame();
    }
    return frames;
}

// With maxFrames at 3 the condition is checked up to four times around three frames. At zero or
// below, no frame runs and the single check at the end decides.
bool GameDriver::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) {
            return true;
        }
        loop_->RunFrame();
    }
    return condition();
}

// The first match in load order wins, and the persistent scene is asked only when no loaded scene
// has one. Gives null when nothing matches.
GameObject* GameDriver::FindObject(std::string_view path, bool activeOnly) const {
    for (const engine::Scene* scene : scenes_->LoadedScenes()) {
        if (GameObject* found = scene->Find(path, activeOnly)) {
            return found;
        }
    }
    return scenes_->PersistentScene().Find(path, activeOnly);
}

// The active-only pass covers all scenes before inactive objects are considered at all. An open
// popup in the second scene, or in the persistent one, is thus preferred to a hidden one of the
// same path in the first.
Result<GameObject*> GameDriver::Find(std::string_view path) const {
    if (GameObject* active = FindObject(path, true)) {
        return Result<GameObject*>::Of(active);
    }
    if (GameObject* any = FindObject(path, false)) {
        return Result<GameObject*>::Of(any);
    }
    return Result<GameObject*>::Failure(Unfound(path));
}

GameObject& GameDriver::Get(std::string_view path) const {
    return *Find(path).Value();
}

// Names the first step of the path that is not there, below the longest prefix that is.
std::string GameDriver::Unfound(std::string_view path) const {
    const std::vector<std::string_view> steps = StepsOf(path);
    // An empty step, as in 'A//B', names no object, so it is reported as a malformed path before
    // any prefix is looked up.
    if (std::ranges::any_of(steps, [](std::string_view step) { return step.empty(); })) {
        return fmt::format("'{}' is not a path of object names (it has an empty step)", path);
    }
    const std::string_view lead = path.starts_with('/') ? "/" : "";
    std::string prefix(lead);
    const GameObject* reached = nullptr;
    std::size_t reachedSteps = 0;
    // Grows the prefix one step at a time and stops short of the full path, which Find has already
    // failed to find. For 'A/B/C' with only 'A/B' present, it tries 'A' and 'A/B', leaves
    // reachedSteps at 2, and steps[2] is the missing 'C'. Inactive objects count as present, as
    // they do in Find.
    for (std::size_t count = 1; count < steps.size(); ++count) {
        prefix += std::string(count > 1 ? "/" : "") + std::string(steps[count - 1]);
        const GameObject* found = FindObject(prefix, false);
        if (found == nullptr) {
            break;
        }
        reached = found;
        reachedSteps = count;
    }
    // Reached when the first step is missing, and also for a path of a single step, where the loop
    // does not run. The scenes are listed in the order they were searched, with the persistent one
    // last.
    if (reached == nullptr) {
        std::string sceneNames;
        for (const engine::Scene* scene : scenes_->LoadedScenes()) {
            sceneNames += scene->Name() + ", ";
        }
        sceneNames += scenes_->PersistentScene().Name();
        return fmt::format("no object '{}': nothing named '{}'{} in the scenes {}", path, steps.front(),
                           lead.empty() ? "" : " among the roots", sceneNames);
    }
    return fmt::format("no object '{}': '{}' has no child '{}' (its children: {})", path, PathOf(*reached),
                       steps[reachedSteps], Names(reached->Children()));
}

std::string GameDriver::MissingComponent(std::string_view path, std::string_view component) const {
    return MissingComponentMessage(path, component);
}

Result<std::string> GameDriver::TextOf(std::string_view path) const {
    return ReadComponent<ui::Text>(Find(path), path, "Text",
                                   [](const ui::Text& text) { return text.GetText(); });
}

Result<bool> GameDriver::IsActive(std::string_view path) const {
    const Result<GameObject*> found = Find(path);
    if (!found.HasValue()) {
        return Result<bool>::Failure(found.Error());
    }
    // An inactive object is a successful read of false, because Find falls back to inactive
    // objects. Failure means only that the path was not found.
    return Result<bool>::Of(found.Value()->ActiveInHierarchy());
}

Result<std::string> GameDriver::SpriteOf(std::string_view path) const {
    return ReadComponent<ui::Image>(Find(path), path, "Image",
                                    [](const ui::Image& image) { return image.SpriteKey(); });
}

Result<float> GameDriver::FillOf(std::string_view path) const {
    return ReadComponent<ui::Image>(Find(path), path, "Image",
                                    [](const ui::Image& image) { return image.FillAmount(); });
}

Result<ui::Color> GameDriver::ColorOf(std::string_view path) const {
    return ReadComponent<ui::Graphic>(Find(path), path, "Graphic (image or text)",
                                      [](const ui::Graphic& graphic) { return graphic.GetColor(); });
}

Result<bool> GameDriver::IsInteractable(std::string_view path) const {
    return ReadComponent<ui::Selectable>(
        Find(path), path, "Selectable (button, toggle, ...)",
        [](const ui::Selectable& control) { return control.IsInteractable(); });
}

Result<ui::Vector2> GameDriver::ScreenPointOf(std::string_view path) const {
    const Result<GameObject*> found = Find(path);
    if (!found.HasValue()) {
        return Result<ui::Vector2>::Failure(found.Error());
    }
    const ui::RectTransform* rect = ui::RectTransform::Find(*found.Value());
    if (rect == nullptr) {
        return Result<ui::Vector2>::Failure(
            fmt::format("'{}' is not a UI object (it has no RectTransform)", path));
    }
    // Computed from the layout at the time of the call; if the object moves in a later frame, the
    // point does not follow it.
    return Result<ui::Vector2>::Of(rect->ScreenRect().Center());
}

GameDriver::Press GameDriver::Tap(ui::Vector2 screenPoint, const std::function<void()>& afterRelease) {
    Press press;
    // The raycast comes before the press because handling the press may move, hide or destroy what
    // was under the pointer. Only a weak handle and the path are kept across the frames below.
    if (GameObject* hit = TopHit(screenPoint)) {
        press.hit = hit->Weak();
        press.hitPath = PathOf(*hit);
    }
    pointer_.Down(screenPoint, kPointerId);
    press.route = router_->RouteOf(kPointerId);
    RunFrames(1);
    pointer_.Up(screenPoint, kPointerId);
    // Runs between the release and its frame, so the caller's hook sees what the release itself
    // caused and nothing that the following frame adds.
    if (afterRelease) {
        afterRelease();
    }
    RunFrames(1);
    return press;
}

ActionResult GameDriver::Click(std::string_view path) {
    const Result<GameObject*> found = Find(path);
    if (!found.HasValue()) {
        return ActionResult::Failed(fmt::format("click on '{}': {}", path, found.Error()));
    }
    const Result<ui::Vector2> point = ScreenPointOf(path);
    if (!point.HasValue()) {
        return ActionResult::Failed(fmt::format("click on '{}': {}", path, point.Error()));
    }
    GameObject& target = *found.Value();
    // The reference above may dangle once Tap has run frames, so this handle is checked before the
    // target is used again.
    const std::weak_ptr<GameObject> targetAlive = target.Weak();
    // Activity and usability are taken before the press, since the click may well change them, for
    // example by closing its own popup. The failure reason should describe what the press met.
    const bool wasActive = target.ActiveInHierarchy();
    ui::Button* button = target.GetComponent<ui::Button>();
    // An object without a Button has nothing to be unusable, so it passes here and is judged by
    // the hit alone.
    const bool wasUsable = button == nullptr || button->IsInteractable();

    // The button's own stream says whether it clicked; the subscription ends with the release, so
    // nothing here outlives the call even when the click destroys the button.
    auto clicked = std::make_shared<bool>(false);
    reactive::Disposable subscription;
    if (button != nullptr) {
        subscription = button->OnClick().Subscribe([clicked] { *clicked = true; });
    }
    const Press press = Tap(point.Value(), [&] { subscription.Dispose(); });

    const GameObject* hit = press.hit.lock().get();
    // The expiry check must stand before IsWithin, which needs the address of a target that still
    // exists.
    const bool hitTarget = hit != nullptr && !targetAlive.expired() && IsWithin(*hit, target);
    // For a button only its own click event counts, so a press that hit it without clicking is not
    // a landing, while a click that destroyed the button still is. Without a Button, the press
    // must have gone to the UI and hit the target or one of its descendants.
    const bool landed = button != nullptr ? *clicked : press.route == input::PointerRoute::Ui && hitTarget;
    const std::string where = Point(point.Value());
    if (landed) {
        return ActionResult::Done(fmt::format("click on '{}' at {} landed", path, where));
    }
    std::string reason;
    // The first cause that applies is reported, so the order matters. A block stops input wherever
    // it lands, and an inactive object cannot be hit, so both come before the raycast's findings;
    // otherwise a hidden button would be reported as covered by whatever was behind it. The last
    // branch is left for a press that reached a usable button which still raised no click.
    if (press.route == input::PointerRoute::Blocked) {
        reason = fmt::format("input is blocked ({} block(s) held)", blocker_.Count());
    } else if (!wasActive) {
        reason = "it is not active in the hierarchy";
    } else if (press.hitPath.empty()) {
        reason = "nothing of the UI is there";
    } else if (!hitTarget) {
        reason = fmt::format("'{}' lies over it", press.hitPath);
    } else if (!wasUsable) {
        reason = "it is not interactable";
    } else {
        reason = fmt::format("the press on '{}' did not click it", press.hitPath);
    }
    return ActionResult::Failed(fmt::format("click on '{}' at {} did not land: {}", path, where, reason));
}

ActionResult GameDriver::ClickAt(ui::Vector2 screenPoint) {
    const Press press = Tap(screenPoint);
    const std::string where = Point(screenPoint);
    if (press.route == input::PointerRoute::Blocked) {
        return ActionResult::Failed(fmt::format("click at {}: input is blocked", where));
    }
    // Unlike Click, there is no target to miss here, so whatever UI object took the press counts
    // as done and is named in the message.
    if (press.route == input::PointerRoute::Ui) {
        return ActionResult::Done(fmt::format("click at {} went to the UI ('{}')", where, press.hitPath));
    }
    return ActionResult::Done(fmt::format("click at {} went to the world", where));
}

ActionResult GameDriver::Drag(ui::Vector2 from, ui::Vector2 to, int steps) {
    const std::string what = fmt::format("drag from {} to {}", Point(from), Point(to));
    // Refused before the pointer is touched, so a bad step count leaves no gesture half played and
    // runs no frame.
    if (steps < 1) {
        return ActionResult::Failed(fmt::format("{}: {} steps; a drag needs at least one", what, steps));
    }
    const GameObject* hit = TopHit(from);
    // Taken as text before the press, since the frames of the drag may destroy the object that the
    // final message names.
    const std::string hitPath = hit != nullptr ? PathOf(*hit) : std::string{};
    pointer_.Down(from, kPointerId);
    // The route at the press decides the result for the whole gesture; it is not asked for again
    // during the moves.
    const std::optional<input::PointerRoute> route = router_->RouteOf(kPointerId);
    RunFrames(1);
    for (int step = 1; step <= steps; ++step) {
        // With 5 steps, t runs through 0.2, 0.4, 0.6 and 0.8, and the last move uses the end point
        // itself so that rounding cannot shift it. Each move gets its own frame, so such a drag
        // takes 7 frames with those of the press and the release.
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        pointer_.Move(step == steps ? to : ui::Vector2::Lerp(from, to, t), kPointerId);
        RunFrames(1);
    }
    pointer_.Up(to, kPointerId);
    RunFrames(1);

    // Judged only after the release, so a blocked drag or one the UI took also leaves the pointer
    // up for the next action.
    if (route == input::PointerRoute::World) {
        return ActionResult::Done(fmt::format("{} went to the world", what));
    }
    if (route == input::PointerRoute::Blocked) {
        return ActionResult::Failed(fmt::format("{}: input is blocked", what));
    }
    return ActionResult::Failed(fmt::format("{}: the UI took it ('{}' is under the press)", what, hitPath));
}

}  // namespace tobrins::platform::testing
