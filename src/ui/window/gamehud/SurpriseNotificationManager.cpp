/*
 * Decides when the surprise arrow is switched on or off and when the portal shines. A level start
 * or the opening of the middle HUD begins a look that waits for the screen to settle, stores in
 * the level record whether the portal was in view, and sets the arrow from that record. Camera
 * offsets that arrive later repeat the visibility test, and the first one to pass ends the hint.
 * Screen points, frame waits and the open HUD reach this logic through the Services functions.
 */
#include "ui/window/gamehud/SurpriseNotificationManager.h"

#include <cmath>
#include <memory>
#include <utility>

#include "common/UILocale.h"
#include "field/Field.h"
#include "field/Portal.h"
#include "field/view/CameraService.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/PortalEntityWorldView.h"
#include "platform/engine/GameObject.h"
#include "platform/task/Waits.h"
#include "platform/ui/RectTransform.h"
#include "ui/window/gamehud/MiddleHudComponentWindow.h"
#include "ui/window/gamehud/SurpriseNotificator.h"

namespace tobrins::ui::window::gamehud {

// The lambdas hold references to windows, camera and views, and the struct holds a pointer to
// cameraOffsetChanged, so these four must outlive the returned Services and the manager that takes
// it.
SurpriseNotificationManager::Services SurpriseNotificationManager::SceneServices(
    WindowController& windows, field::view::CameraService& camera,
    platform::reactive::Event<float>& cameraOffsetChanged, field::view::EntityWorldViewSpawner& views,
    platform::reactive::Observable<std::int32_t> levelStart) {
    Services services;
    services.LevelStart = std::move(levelStart);
    services.WindowOpened = windows.WindowOpenStreamObject();
    services.OpenMiddleHud = [&windows]() -> MiddleHudComponentWindow* {
        MiddleHudComponentWindow* window = nullptr;
        return windows.TryGetOpenedWindowOfType(window) ? window : nullptr;
    };
    services.CameraOffsetChanged = &cameraOffsetChanged;
    services.WorldToScreen = [&camera](const platform::engine::Vector3& world) {
        const platform::engine::Vector3 screen = camera.WorldPositionToScreenPoint(world);
        return platform::ui::Vector2{screen.x, screen.y};
    };
    services.LevelLabelOnScreen =
        [](const MiddleHudComponentWindow& window) -> std::optional<platform::ui::Vector2> {
        const tobrins::common::UILocale* label = window.CurrentLevel();
        if (label == nullptr) {
            return std::nullopt;
        }
        const platform::ui::Rect rect = platform::ui::RectTransform::Of(label->Owner()).ScreenRect();
        // The centre of the label's rectangle: x 100 with width 200 gives 200. The visibility test
        // uses only the y.
        return platform::ui::Vector2{rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
    };
    services.NextFrame = [] { return platform::task::NextFrame(); };
    services.ShowPortalShine = [&views](const field::Portal& portal) {
        std::shared_ptr<field::view::PortalEntityWorldView> view;
        if (views.TryGet(portal, view)) {
            view->ShowShineEffect();
        }
    };
    return services;
}

SurpriseNotificationManager::SurpriseNotificationManager(userdata::IUserDataProxy<field::LevelData>& level,
                                                         field::Field& field, Services services)
    : level_(level), field_(field), services_(std::move(services)) {}

SurpriseNotificationManager::~SurpriseNotificationManager() {
    Dispose();
}

// The level start is replayed to a new subscriber, so with a level already running the
// subscription itself can begin the first look.
void SurpriseNotificationManager::Initialize() {
    subscriptions_.Add(
        services_.WindowOpened.Subscribe([this](const WindowController::SourceAndWindow& opened) {
            if (dynamic_cast<MiddleHudComponentWindow*>(opened.second) != nullptr) {
                TryStartNotification();
            }
        }));
    subscriptions_.Add(services_.LevelStart.Subscribe([this](std::int32_t) { TryStartNotification(); }));
    if (services_.CameraOffsetChanged != nullptr) {
        offsetToken_ = services_.CameraOffsetChanged->Add(
            [this](float offset) { UpdateCalculatingPortalFullyVisible(offset); });
    }
}

// Resetting the token and the flag lets this run twice, as it does when the owner disposes the
// manager before its destructor runs.
void SurpriseNotificationManager::Dispose() {
    if (services_.CameraOffsetChanged != nullptr &&
        offsetToken_ != platform::reactive::Event<float>::kNoToken) {
        services_.CameraOffsetChanged->Remove(offsetToken_);
    }
    offsetToken_ = platform::reactive::Event<float>::kNoToken;
    subscriptions_.Clear();
    settling_ = {};
    isSettling_ = false;
}

bool SurpriseNotificationManager::CanShowNotification() const {
    const field::LevelData& data = level_.ReadOnly().Data();
    // Reads without creating the state; a record that has none gets no hint.
    if (!data.LevelState) {
        return false;
    }
    const field::LevelState& state = *data.LevelState;
    return state.WasSurpriseActivedOnLevelStart && !state.IsSurpriseNotificationShowed &&
           !state.IsPortalWasFullyVisibleOnLevelStart;
}

std::optional<platform::ui::Vector2> SurpriseNotificationManager::PortalAndLabelHeights() const {
    std::shared_ptr<field::Portal> portal;
    MiddleHudComponentWindow* hud = services_.OpenMiddleHud ? services_.OpenMiddleHud() : nullptr;
    if (!field_.TryGet(portal) || hud == nullptr || !services_.WorldToScreen ||
        !services_.LevelLabelOnScreen) {
        return std::nullopt;
    }
    const std::optional<platform::ui::Vector2> label = services_.LevelLabelOnScreen(*hud);
    if (!label.has_value()) {
        return std::nullopt;
    }
    // Not a point but two heights in one pair: x is the portal's screen height, y the label's.
    return platform::ui::Vector2{services_.WorldToScreen(portal->WorldPosition()).y, label->y};
}

bool SurpriseNotificationManager::CalculatingPortalFullyVisible() const {
    const std::optional<platform::ui::Vector2> heights = PortalAndLabelHeights();
    // With the label at 800 a portal at 600 is in view and one at 601 is not. Missing heights
    // count as out of view.
    return heights.has_value() && heights->y >= heights->x + PortalInViewMargin;
}

void SurpriseNotificationManager::TryStartNotification() {
    if (!services_.NextFrame) {
        LookAtTheStart();
        return;
    }
    // Raised before the coroutine is made, because the coroutine itself lowers it; until then
    // camera offsets are ignored.
    isSettling_ = true;
    settling_ = LookAtTheStartWhenSettled();
}

// Waits at least one frame, as a sample is compared only with the one before it. Portal heights of
// 600, 640, 640 under a resting label end the wait at the second frame. A missing sample never
// counts as still, so without a portal or an open HUD the frame limit ends the wait.
platform::task::Task<> SurpriseNotificationManager::LookAtTheStartWhenSettled() {
    std::optional<platform::ui::Vector2> last = PortalAndLabelHeights();
    for (int frame = 0; frame < MaxSettleFrames; ++frame) {
        co_await services_.NextFrame();
        const std::optional<platform::ui::Vector2> now = PortalAndLabelHeights();
        const bool still = now.has_value() && last.has_value() &&
                           std::abs(now->x - last->x) < SettledPixels &&
                           std::abs(now->y - last->y) < SettledPixels;
        last = now;
        if (still) {
            break;
        }
    }
    // Lowered before the look, so that the next camera offset can already end the hint.
    isSettling_ = false;
    LookAtTheStart();
}

void SurpriseNotificationManager::LookAtTheStart() {
    // Each look overwrites the last result: a look with the HUD closed stores false, and the HUD's
    // opening then measures again.
    level_.ReadWrite().EnsureState().IsPortalWasFullyVisibleOnLevelStart = CalculatingPortalFullyVisible();
    level_.RequestSave();
    ProcessUINotification();
}

void SurpriseNotificationManager::ProcessUINotification() {
    MiddleHudComponentWindow* hud = services_.OpenMiddleHud ? services_.OpenMiddleHud() : nullptr;
    SurpriseNotificator* notificator = hud != nullptr ? hud->SurpriseNotificator() : nullptr;
    // With no HUD open nothing is switched; its opening leads back here through a new look.
    if (notificator == nullptr) {
        return;
    }
    if (CanShowNotification()) {
        notificator->Activate();
    } else {
        notificator->Deactivate();
    }
}

// The offset only signals that the camera moved; the heights are measured anew from the screen.
void SurpriseNotificationManager::UpdateCalculatingPortalFullyVisible(float /*offset*/) {
    if (isSettling_ || !CanShowNotification() || !CalculatingPortalFullyVisible()) {
        return;
    }
    std::shared_ptr<field::Portal> portal;
    if (field_.TryGet(portal) && services_.ShowPortalShine) {
        services_.ShowPortalShine(*portal);
    }
    // Must be set before ProcessUINotification, which then finds the hint used up and hides the
    // arrow. Later offsets stop at the guard above, so the shine is not asked for again.
    level_.ReadWrite().EnsureState().IsSurpriseNotificationShowed = true;
    level_.RequestSave();
    ProcessUINotification();
}

}  // namespace tobrins::ui::window::gamehud
