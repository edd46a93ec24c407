/*
 * Times how long a barrel has gone without a tap and asks for its idle animation once that passes
 * a threshold. The pointer subscription only notes where a touch began; Update turns the note into
 * a ray cast and, on a hit, moves the tap time forward. Awake starts the clock, so the first wait
 * counts from there.
 */
#include "field/view/BarrelInactionAnimationController.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/PointerDevice.h"
#include "platform/time/FrameClock.h"
#include "platform/world/Camera.h"
#include "platform/world/Collider.h"
#include "platform/world/Physics.h"

namespace tobrins::field::view {

void BarrelInactionAnimationController::SetInput(platform::input::PointerDevice* pointer,
                                                 const platform::world::Camera* camera) {
    // Dropped before the null check, so a second call does not leave two subscriptions and a null
    // pointer detaches the input.
    touches_.Dispose();
    pointer_ = pointer;
    camera_ = camera;
    if (pointer_ == nullptr) {
        return;
    }
    touches_ = pointer_->Samples().Subscribe([this](const platform::input::PointerSample& sample) {
        // Only the first touch, and only as it begins: a finger moving onto the barrel is no tap.
        if (sample.phase == platform::input::PointerPhase::Down && sample.pointerId == 0) {
            touchBegan_ = true;
            touchX_ = sample.position.x;
            touchY_ = sample.position.y;
        }
    });
}

void BarrelInactionAnimationController::Awake() {
    tapTime_ = platform::time::FrameClock::Current().Time();
}

void BarrelInactionAnimationController::Update() {
    const double now = platform::time::FrameClock::Current().Time();
    if (touchBegan_) {
        touchBegan_ = false;
        if (IsHitByTouch()) {
            tapTime_ = now;
        }
    }
    // With the default threshold of 10 and a tap at 5.0, a frame at 15.0 stays silent and one at
    // 15.1 asks.
    if (now - tapTime_ > tapTimeThreshold) {
        idleRequested_.OnNext();
    }
}

bool BarrelInactionAnimationController::IsHitByTouch() const {
    if (camera_ == nullptr) {
        return false;
    }
    const platform::world::Ray ray = camera_->ScreenPointToRay({touchX_, touchY_, 0.0f});
    const platform::world::Physics physics(Owner().GetScene().Manager());
    const std::vector<platform::world::RaycastHit> hits = physics.Raycast(ray);
    if (hits.empty() || hits.front().collider == nullptr) {
        return false;
    }
    // The collider may belong to a child of the barrel, so the walk climbs through the parents
    // until it meets the owner.
    for (const platform::engine::GameObject* object = &hits.front().collider->Owner(); object != nullptr;
         object = object->Parent()) {
        if (object == &Owner()) {
            return true;
        }
    }
    return false;
}

void BarrelInactionAnimationController::OnDestroy() {
    touches_.Dispose();
}

}  // namespace tobrins::field::view
