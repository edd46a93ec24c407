#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "field/LevelData.h"
#include "platform/engine/Vector3.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/Observable.h"
#include "platform/task/Task.h"
#include "platform/ui/Vector2.h"
#include "ui/window/WindowController.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::field {
class Field;
class Portal;
}  // namespace tobrins::field
namespace tobrins::field::view {
class CameraService;
class EntityWorldViewSpawner;
}  // namespace tobrins::field::view

namespace tobrins::ui::window::gamehud {

class MiddleHudComponentWindow;

// Points the player once per surprise level to its portal: an arrow on the middle HUD while the
// portal is out of view, and the portal's shine the first time the camera brings it into view.
// What was shown is kept in the level record, so a restart does not show it again.
class SurpriseNotificationManager {
public:
    // The portal counts as in view when the HUD's level label stands at least this many pixels
    // above it on the screen.
    static constexpr float PortalInViewMargin = 200.0f;
    // At a level's start and at the HUD's opening the camera is still being framed and the HUD laid
    // out: the portal is looked at once both have held still from one frame to the next, or after
    // this many frames at most. Scrolling meanwhile ends no hint.
    static constexpr int MaxSettleFrames = 30;
    static constexpr float SettledPixels = 0.5f;

    struct Services {
        // The level index at each level start (replayed to a new subscriber).
        platform::reactive::Observable<std::int32_t> LevelStart;
        platform::reactive::Observable<WindowController::SourceAndWindow> WindowOpened;
        // The middle HUD while it is open; none otherwise.
        std::function<MiddleHudComponentWindow*()> OpenMiddleHud;
        // Announces the camera scroll's normalised offset on every change.
        platform::reactive::Event<float>* CameraOffsetChanged = nullptr;
        // A world position as a screen point (pixels, origin at the lower left) of the world camera.
        std::function<platform::ui::Vector2(const platform::engine::Vector3&)> WorldToScreen;
        // The screen point of the middle HUD's level label; none when it has none.
        std::function<std::optional<platform::ui::Vector2>(const MiddleHudComponentWindow&)>
            LevelLabelOnScreen;
        // Plays the shine of the portal's world view.
        std::function<void(const field::Portal&)> ShowPortalShine;
        // Waits for the next frame; none: the start is looked at on the spot.
        std::function<platform::task::Task<>()> NextFrame;
    };

    // The screen and view services of the game scene, as the manager reads them.
    static Services SceneServices(WindowController& windows, field::view::CameraService& camera,
                                  platform::reactive::Event<float>& cameraOffsetChanged,
                                  field::view::EntityWorldViewSpawner& views,
                                  platform::reactive::Observable<std::int32_t> levelStart);

    SurpriseNotificationManager(userdata::IUserDataProxy<field::LevelData>& level, field::Field& field,
                                Services services);
    ~SurpriseNotificationManager();
    SurpriseNotificationManager(const SurpriseNotificationManager&) = delete;
    SurpriseNotificationManager& operator=(const SurpriseNotificationManager&) = delete;

    void Initialize();
    void Dispose();

    // A surprise level whose hint was not shown and whose portal was out of view at the last look.
    bool CanShowNotification() const;
    // The portal is on the field, the middle HUD is open and the label stands the margin above it.
    bool CalculatingPortalFullyVisible() const;

private:
    void TryStartNotification();
    platform::task::Task<> LookAtTheStartWhenSettled();
    void LookAtTheStart();
    // The portal's and the level label's screen heights; none without a portal or an open HUD.
    std::optional<platform::ui::Vector2> PortalAndLabelHeights() const;
    void ProcessUINotification();
    void UpdateCalculatingPortalFullyVisible(float offset);

    userdata::IUserDataProxy<field::LevelData>& level_;
    field::Field& field_;
    Services services_;
    platform::reactive::Event<float>::Token offsetToken_ = platform::reactive::Event<float>::kNoToken;
    platform::reactive::CompositeDisposable subscriptions_;
    // The look at the start that waits for the screen to settle; replaced by a newer one.
    platform::task::Task<> settling_;
    bool isSettling_ = false;
};

}  // namespace tobrins::ui::window::gamehud
