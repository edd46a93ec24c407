/*
 * Turns cells into scroll offsets and scroll offsets into camera targets. A move writes an offset
 * to cameraScroll_, whose OffsetChanged event comes back to OnOffsetChanged, where the camera's
 * target is set; dragging and programmed moves thus share one path. Initialize makes that
 * connection, so before it a move changes the scroll but not the camera. When no smithy exists
 * yet, needToMoveCameraAfterSmithyAdded_ carries the request over to the stream of added entities.
 */
#include "field/view/CameraController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <typeinfo>
#include <utility>

#include "ads/BannerUiResizer.h"
#include "common/CancellationTokenSourceExtensions.h"
#include "common/Constants.h"
#include "common/ExceptionExtensions.h"
#include "common/ShaftType.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/Gate.h"
#include "field/Portal.h"
#include "field/Shaft.h"
#include "field/view/CameraRectInfo.h"
#include "field/view/CameraScroll.h"
#include "field/view/CameraService.h"
#include "field/view/CameraServiceExtensions.h"
#include "field/view/IInputEvents.h"
#include "platform/engine/tween/AwaitCompletion.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/log/Logger.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Waits.h"
#include "platform/ui/PointerEventData.h"

namespace tobrins::field::view {

namespace task = platform::task;
namespace tween = platform::engine::tween;

namespace {

const platform::log::FeatureLog& CameraControllerLog() {
    static const platform::log::FeatureLog log("CameraController");
    return log;
}

bool IsSmithy(const Entity& entity) {
    // The exact type is compared, so a class derived from Shaft is no smithy; the match is also
    // what makes the static_cast valid.
    return typeid(entity) == typeid(Shaft) &&
           static_cast<const Shaft&>(entity).Type() == common::ShaftType::Smithy;
}

// A fill that the camera marks with a shake: a shaft ready to be activated, a gate or the portal.
bool ShakesOnFill(const Entity& entity) {
    if (typeid(entity) == typeid(Shaft)) {
        const auto& shaft = static_cast<const Shaft&>(entity);
        return shaft.IsFilled() && !shaft.IsActivated() && !shaft.IsAutomated();
    }
    if (typeid(entity) == typeid(Gate)) {
        return static_cast<const Gate&>(entity).IsFilled();
    }
    if (typeid(entity) == typeid(Portal)) {
        return static_cast<const Portal&>(entity).IsFilled();
    }
    return false;
}

}  // namespace

CameraController::CameraController(Field& field, CameraService& cameraService, CameraScroll& cameraScroll,
                                   EntityStateChanged& entityStateChanged, CameraRectInfo& cameraRect,
                                   ads::BannerUiResizer& resizer,
                                   platform::reactive::ReadOnlyReactiveProperty<bool> isFirstLoad,
                                   IInputEvents& scrollEvents)
    : field_(field),
      cameraService_(cameraService),
      cameraScroll_(cameraScroll),
      entityStateChanged_(entityStateChanged),
      cameraRect_(cameraRect),
      resizer_(resizer),
      isFirstLoad_(std::move(isFirstLoad)),
      inputEvents_(scrollEvents),
      moveCameraLinkedCts_(std::make_unique<task::CancellationTokenSource>()) {}

CameraController::~CameraController() {
    // The tween's setter and the frame countdown both use this object, so their tokens are
    // cancelled before its members go.
    CancelMove();
    if (firstLoadTimerCts_ != nullptr) {
        common::CancellationTokenSourceExtensions::CancelAndDisposeSafe(firstLoadTimerCts_.get());
    }
}

void CameraController::Initialize() {
    offsetToken_ = cameraScroll_.OffsetChanged().Add([this](float offset) { OnOffsetChanged(offset); });
    // A new screen shows more or less of the level: the same scroll offset places the camera anew.
    refitToken_ = cameraService_.ScreenRefitted().Add(
        [this] { OnOffsetChanged(cameraScroll_.VerticalNormalizedOffset()); });
    // A touch cancels the source but leaves it in place; a cancelled source stays cancelled, so
    // the next animated move makes a new one.
    touchToken_ = inputEvents_.InitializePotentialDrag().Add([this](const platform::ui::PointerEventData&) {
        if (moveCameraLinkedCts_ != nullptr) {
            moveCameraLinkedCts_->Cancel();
        }
    });
    disposable_.Add(entityStateChanged_.EntityChangeStream()
                        .Where([](const std::shared_ptr<Entity>& entity) {
                            return entity != nullptr && ShakesOnFill(*entity);
                        })
                        .Subscribe([this](const std::shared_ptr<Entity>&) { cameraService_.Shake(); }));
    // Read once, here: a controller set up after the first load does not follow the banner.
    // Skip(1) drops the first rectangle delivered, so it takes a later one to re-frame the smithy.
    if (isFirstLoad_.Value()) {
        firstLoadDisposable_.Add(resizer_.BannerRect().Skip(1).Subscribe(
            [this](const platform::device::ScreenRect&) { MoveCameraToSmithy(); }));
    }
    // Serves a level whose smithy arrives after OnLevelLoaded. The flag keeps smithies added at
    // other times from moving the camera.
    disposable_.Add(field_.EntityAddStream().Subscribe([this](const std::shared_ptr<Entity>& entity) {
        if (entity != nullptr && needToMoveCameraAfterSmithyAdded_ && IsSmithy(*entity)) {
            MoveCameraToSmithy();
        }
    }));
}

void CameraController::Dispose() {
    cameraScroll_.OffsetChanged().Remove(offsetToken_);
    cameraService_.ScreenRefitted().Remove(refitToken_);
    inputEvents_.InitializePotentialDrag().Remove(touchToken_);
    disposable_.Clear();
    firstLoadDisposable_.Clear();
    if (firstLoadTimerCts_ != nullptr) {
        firstLoadTimerCts_->Cancel();
    }
}

// A repeated call drops the running countdown and starts the full kFirstLoadFrames again.
void CameraController::AfterFirstLoad() {
    if (firstLoadTimerCts_ != nullptr) {
        common::CancellationTokenSourceExtensions::CancelAndDisposeSafe(firstLoadTimerCts_.get());
    }
    firstLoadTimerCts_ = std::make_unique<task::CancellationTokenSource>();
    ClearFirstLoadAfterFrames(firstLoadTimerCts_->Token()).Forget();
}

task::Task<> CameraController::ClearFirstLoadAfterFrames(task::CancellationToken token) {
    co_await task::DelayFrame(kFirstLoadFrames, token);
    firstLoadDisposable_.Clear();
}

void CameraController::MoveCameraToSmithy() {
    try {
        const auto smithies = field_.GetAll<Shaft>([](const Shaft& shaft) { return IsSmithy(shaft); });
        if (smithies.empty()) {
            needToMoveCameraAfterSmithyAdded_ = true;
            return;
        }
        // Two smithies give no single place to frame, so the camera stays where it is and a
        // pending request stays pending.
        if (smithies.size() > 1) {
            CameraControllerLog().Error("More than one smithy found on field!");
            return;
        }
        needToMoveCameraAfterSmithyAdded_ = false;
        cameraScroll_.SetVerticalNormalizedOffset(
            GetCameraOffsetForGridPosition(smithies.front()->GridPosition()));
    } catch (...) {
        common::ExceptionExtensions::LogTobrinsException(std::current_exception(), "MoveCameraToSmithy");
    }
}

float CameraController::GetCameraOffsetForGridPosition(common::Int2 gridPosition) const {
    const auto& cell = common::Constants::Cell::Size;
    // The lower edge of the row three below: the safe area's lower edge lands there.
    const float z = static_cast<float>(gridPosition.y - 3) * cell.y + cell.y / 2.0f - cell.z / 2.0f;
    const float inset = CameraServiceExtensions::GetSafeAreaToLevelSpaceProjectionLength(cameraService_);
    const platform::ui::Rect rect = cameraRect_.CameraRect();
    // The view's lower edge belongs the inset below z, and t is its height as a share of the
    // camera rectangle. That rectangle itself starts at minus the inset, so the two cancel: z 30
    // in a height of 100 gives t 0.3.
    const float t =
        rect.height == 0.0f ? 0.0f : std::clamp((z - inset - rect.YMin()) / rect.height, 0.0f, 1.0f);
    const float visibleHeight = cameraService_.VisibleRect().height;
    const float content = std::max(visibleHeight, rect.height);
    // The offset names the view's centre, so half a view is added to t. A view of 20 in content of
    // 100 gives q 0.1 and turns t 0.3 into 0.4. The result is held between q and 1 - q, here 0.1
    // and 0.9, to keep the view within the content; a view that fills the content leaves just 0.5.
    const float q = content == 0.0f ? 0.0f : std::clamp((visibleHeight / 2.0f) / content, 0.0f, 1.0f);
    const float offset = t + q;
    return offset < q ? q : std::min(offset, 1.0f - q);
}

void CameraController::MoveCameraToGridPosition(common::Int2 gridPosition) {
    cameraScroll_.SetVerticalNormalizedOffset(GetCameraOffsetForGridPosition(gridPosition));
}

void CameraController::CancelMove() {
    common::CancellationTokenSourceExtensions::CancelAndDisposeSafe(moveCameraLinkedCts_.get());
}

task::Task<> CameraController::MoveCameraToGridPositionAsync(common::Int2 gridPosition,
                                                             task::CancellationToken cancellationToken) {
    // The running move is stopped first, or two tweens would write the scroll in turn. The new
    // source is linked to the caller's token, so the caller can stop the tween as well as a touch
    // or CancelMove.
    CancelMove();
    moveCameraLinkedCts_ = std::make_unique<task::CancellationTokenSource>(
        task::CancellationTokenSource::CreateLinkedTokenSource(cancellationToken,
                                                               task::CancellationToken::None()));
    const task::CancellationToken token = moveCameraLinkedCts_->Token();
    const float target = GetCameraOffsetForGridPosition(gridPosition);
    const float current = cameraScroll_.VerticalNormalizedOffset();
    // Getter and setter share this number. It lives on the heap because they are still called
    // after this method, which is no coroutine, has returned its task.
    auto value = std::make_shared<float>(current);
    // The duration grows with the distance: from 0.4 to 0.9 takes 0.5 * 1.2 = 0.6 seconds.
    tween::Tween move =
        tween::Tweens::To(tween::TweenTarget<float>{[value] { return *value; },
                                                    [this, value](const float& next) {
                                                        *value = next;
                                                        cameraScroll_.SetVerticalNormalizedOffset(next);
                                                    }},
                          target, std::abs(current - target) * MoveSpeedMultiplier);
    // Linked here too: a caller that never awaits the task still has a touch stop the move.
    move.SetEase(tween::Ease::OutSine).SetLink(token);
    return tween::AwaitCompletion(std::move(move), token);
}

void CameraController::SwitchToAdventureMode(common::Int2 gridPosition) {
    // Both switches come first, because the offset is computed from the camera rectangle and the
    // camera service as they stand.
    cameraRect_.SetIsAdventure(true);
    cameraService_.SetAdventureMode();
    MoveCameraToGridPosition(gridPosition);
}

void CameraController::SwitchToMainMode() {
    cameraRect_.SetIsAdventure(false);
    cameraService_.SetMainMode();
    MoveCameraToSmithy();
}

void CameraController::OnOffsetChanged(float normalizedYOffset) {
    const platform::ui::Rect rect = cameraRect_.CameraRect();
    const platform::ui::Rect& visible = cameraService_.VisibleRect();
    // The larger of view and camera rectangle, the same rule by which CameraScroll::UpdateBounds
    // sizes its content; with another one the offset would mean a different place. At height 100,
    // lower edge -3 and offset 0.4 the target is at 37.
    const float width = std::max(visible.width, rect.width);
    const float height = std::max(visible.height, rect.height);
    cameraService_.SetTarget({width * 0.5f + rect.XMin(), height * normalizedYOffset + rect.YMin()});
}

}  // namespace tobrins::field::view
