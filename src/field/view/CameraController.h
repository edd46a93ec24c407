#pragma once

#include <memory>

#include "common/IInitializable.h"
#include "common/Int2.h"
#include "field/view/IAdventureCamera.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace tobrins::ads {
class BannerUiResizer;
}

namespace tobrins::platform::task {
class CancellationTokenSource;
}

namespace tobrins::field {
class EntityStateChanged;
class Field;
}  // namespace tobrins::field

namespace tobrins::field::view {

class CameraRectInfo;
class CameraScroll;
class CameraService;
class IInputEvents;

// Decides where the camera looks: it follows the scroll, frames the smithy when a level loads,
// moves to cells at once or animated, switches between the main and the adventure framing, and
// shakes the camera when a shaft, a gate or the portal becomes filled.
class CameraController final : public common::IInitializable<>,
                               public platform::reactive::IDisposable,
                               public IAdventureCamera {
public:
    // Seconds of animated move per unit of normalised offset.
    static constexpr float MoveSpeedMultiplier = 1.2f;
    // Frames after the first load during which a banner change re-frames the smithy.
    static constexpr int kFirstLoadFrames = 30;

    // scrollEvents: the scroll hub of the input service; isFirstLoad: true until the first game
    // scene of the run is ready.
    CameraController(Field& field, CameraService& cameraService, CameraScroll& cameraScroll,
                     EntityStateChanged& entityStateChanged, CameraRectInfo& cameraRect,
                     ads::BannerUiResizer& resizer,
                     platform::reactive::ReadOnlyReactiveProperty<bool> isFirstLoad,
                     IInputEvents& scrollEvents);
    ~CameraController() override;
    CameraController(const CameraController&) = delete;
    CameraController& operator=(const CameraController&) = delete;

    void Initialize() override;
    void Dispose() override;

    void OnLevelLoaded() { MoveCameraToSmithy(); }
    void AfterFirstLoad();
    void MoveCameraToSmithy();
    float GetCameraOffsetForGridPosition(common::Int2 gridPosition) const;
    void MoveCameraToGridPosition(common::Int2 gridPosition);
    // Ends when the move is done; ends canceled when a touch, a newer move or the token stops it
    // where it is.
    platform::task::Task<> MoveCameraToGridPositionAsync(
        common::Int2 gridPosition, platform::task::CancellationToken cancellationToken = {}) override;
    void SwitchToAdventureMode(common::Int2 gridPosition) override;
    void SwitchToMainMode() override;

    bool IsWaitingForSmithy() const { return needToMoveCameraAfterSmithyAdded_; }

private:
    void OnOffsetChanged(float normalizedYOffset);
    void CancelMove();
    platform::task::Task<> ClearFirstLoadAfterFrames(platform::task::CancellationToken token);

    platform::reactive::CompositeDisposable disposable_;
    platform::reactive::CompositeDisposable firstLoadDisposable_;
    Field& field_;
    CameraService& cameraService_;
    CameraScroll& cameraScroll_;
    EntityStateChanged& entityStateChanged_;
    CameraRectInfo& cameraRect_;
    ads::BannerUiResizer& resizer_;
    platform::reactive::ReadOnlyReactiveProperty<bool> isFirstLoad_;
    IInputEvents& inputEvents_;
    bool needToMoveCameraAfterSmithyAdded_ = false;
    std::unique_ptr<platform::task::CancellationTokenSource> moveCameraLinkedCts_;
    std::unique_ptr<platform::task::CancellationTokenSource> firstLoadTimerCts_;
    std::uint64_t offsetToken_ = 0;
    std::uint64_t refitToken_ = 0;
    std::uint64_t touchToken_ = 0;
};

}  // namespace tobrins::field::view
