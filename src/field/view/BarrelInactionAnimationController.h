#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::platform::input {
class PointerDevice;
}
namespace tobrins::platform::world {
class Camera;
}

namespace tobrins::field::view {

// The idle animation of a barrel nobody touches: a barrel not tapped for tapTimeThreshold seconds
// of game time asks for its idle animation, every frame until it is tapped. A tap counts when the
// first touch begins on the barrel (the first thing the camera's ray through it hits).
class BarrelInactionAnimationController : public platform::engine::Behaviour {
public:
    float tapTimeThreshold = 10.0f;

    // The touches and the camera they are cast from; without them only the time counts.
    void SetInput(platform::input::PointerDevice* pointer, const platform::world::Camera* camera);

    // The game time of the last tap (of the creation before any).
    double TapTime() const { return tapTime_; }
    // One request per frame while the barrel stays untouched too long.
    platform::reactive::Observable<platform::reactive::Unit> IdleAnimationRequested() const {
        return idleRequested_.AsObservable();
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool IsHitByTouch() const;

    platform::input::PointerDevice* pointer_ = nullptr;
    const platform::world::Camera* camera_ = nullptr;
    platform::reactive::Disposable touches_;
    bool touchBegan_ = false;
    float touchX_ = 0.0f;
    float touchY_ = 0.0f;
    double tapTime_ = 0.0;
    platform::reactive::Subject<platform::reactive::Unit> idleRequested_;
};

}  // namespace tobrins::field::view
